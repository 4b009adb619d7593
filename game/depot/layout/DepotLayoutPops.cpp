/*
 * Builds the depot's popups as object trees under one layer and connects them to the scene. A
 * builder typically creates a root with its controller component, hangs texts, pictures and
 * buttons below it, stores the pieces the controller needs as references in its fields, and
 * finally puts the controller into a field of the scene. popRoot and buildKakunin supply the
 * skeletons that several popups share, while the completion show and the white-out assemble their
 * own roots. Roots assembled here are left inactive, so building them shows nothing.
 * DepotLayout::buildPops is the entry point and runs the builders one after another.
 */
#include "depot/layout/DepotLayout.h"

#include <string>

#include "board/events/DougaMissPop.h"
#include "board/events/WhiteOutEnsyutsu.h"
#include "board/hud/Tutorial.h"
#include "board/hud/TutorialPop.h"
#include "board/layout/BoardLayout.h"
#include "board/layout/HudParts.h"
#include "depot/NejiBinPop.h"
#include "depot/NejiDougaRewardPop.h"
#include "depot/NejiSeibiPop.h"
#include "depot/PartsKanseiKanryouEnsyutsu.h"
#include "depot/PartsPop.h"
#include "depot/PartsSeibiPop.h"
#include "depot/SyaryoukichiScene.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/SharePop.h"

// The depot's popups. Positions are stage units from the centre, y up, inside each popup's frame.

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
namespace ui = engine::ui;

namespace {

using Img = engine::Ref<engine::Image>;
using Txt = engine::Ref<engine::Text>;
using Obj = engine::Ref<GameObject>;

// The unqualified kInk is this brown, meant for the light frames. Captions on buttons and on the
// dark waiting panel ask for HudParts::kInk by its full name, so dropping the qualifier there
// still compiles but changes the colour.
const Color kInk = Color::rgb255(70, 50, 30);
const Color kMoney = Color::rgb255(200, 70, 20);
const Color kWhite(1, 1, 1);

// Wrapping is switched on for these labels, so the box width decides where a long string breaks
// and the box height has to leave room for the extra lines. Single-line captions and figures call
// HudParts::label directly instead.
engine::Text* text(GameObject* parent, const std::string& name, const std::string& s, float size, glm::vec2 at,
                   glm::vec2 box, Color c = kInk, TextAnchor align = TextAnchor::MiddleCenter) {
  engine::Text* t = HudParts::label(parent, name, s, size, at, box, c, align);
  t->setWrap(true);
  return t;
}

// The size is a bounding box, since the aspect ratio of the sprite is kept inside it. With no
// sprite name the plate stays plain white until somebody assigns a sprite, as happens for the part
// pictures, whose content depends on the part being shown.
engine::Image* picture(GameObject* parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                       const char* sprite = nullptr) {
  engine::Image* i = HudParts::plate(parent, name, kWhite, at, size);
  i->setPreserveAspect(true);
  if (sprite) i->setSprite(HudParts::sprite(sprite));
  return i;
}

// A button drawn by its sprite, with a caption.
engine::Image* spriteButton(GameObject* parent, const std::string& name, const char* sprite, const std::string& caption,
                            glm::vec2 at, glm::vec2 size, float fontSize = 28) {
  // The button is made with an empty caption and a stock colour, then gets its sprite and a white
  // tint. Without the white tint the stock colour would be multiplied into the artwork.
  engine::Image* b = HudParts::button(parent, name, "", HudParts::kButton, at, size);
  b->setSprite(HudParts::sprite(sprite));
  b->setColor(kWhite);
  // The caption leaves the left end of the sprite free: its box moves right by a quarter of the
  // button's height and loses half a height in width. For a 240 by 96 button that is a shift of 24
  // and a width of 192, so the box runs from -72 to the right edge at 120 and keeps 48 units clear
  // on the left.
  if (!caption.empty())
    HudParts::label(&b->gameObject(), "caption", caption, fontSize, {size.y * 0.25f, 2}, {size.x - size.y * 0.5f, size.y},
                    HudParts::kInk, TextAnchor::MiddleCenter, true);
  return b;
}

// A standard popup's root: the dimmed background (clickable when `bg` is given) and the frame.
template <class T>
T* popRoot(GameObject* layer, const std::string& name, glm::vec2 frameSize, engine::Ref<GameObject>* bg = nullptr) {
  // T has to offer addButton and a waku field. The canvas group goes on before T, so it is already
  // present when the controller is added. The caller receives the controller with the frame filled
  // in and adds its own content under waku.
  GameObject* root = ui::fill(layer, name);
  root->addComponent<engine::CanvasGroup>();
  T* p = root->addComponent<T>();
  // The dimming is far larger than the frames, so it reaches past the screen edges whatever the
  // aspect ratio.
  engine::Image* dim = ui::image(root, "bg", Color(0, 0, 0, 0.5f), {0, 0}, {4000, 4000});
  if (bg) {
    *bg = Obj(&dim->gameObject());
    // Without `bg` the dimming is not registered as a button, so that popup gets no tap-outside
    // route from here. nejiBinPop, nejiSeibiPop and the reward-received popup are built that way.
    p->addButton(&dim->gameObject(), 1);
  }
  // The frame sits 20 above the root's centre, and content positions count from the frame: a
  // button at y -80 inside it ends up at -60 from the root.
  p->waku = Obj(&HudParts::frame(root, "waku", {0, 20}, frameSize)->gameObject());
  root->setActive(false);
  return p;
}

// Lays out one amount as three separate texts that read as a single line. The first is
// right-aligned and ends 85 right of `at`, the second is 0.7 times the size and starts at 82, the
// third starts at 112. The number therefore grows to the left while the two parts after it stay
// put. The references come back through t1 to t3.
void moneyLine(GameObject* parent, const std::string& prefix, glm::vec2 at, float size, Txt& t1, Txt& t2, Txt& t3) {
  t1 = Txt(HudParts::label(parent, prefix + "1", "", size, at, {170, size + 8}, kMoney, TextAnchor::MiddleRight));
  t2 = Txt(HudParts::label(parent, prefix + "2", "", size * 0.7f, at + glm::vec2{100, -3}, {36, size}, kMoney,
                           TextAnchor::MiddleLeft));
  t3 = Txt(HudParts::label(parent, prefix + "3", "", size, at + glm::vec2{132, 0}, {40, size + 8}, kMoney,
                           TextAnchor::MiddleLeft));
}

// Income before and after: two money lines and an arrow, captioned "/秒".
void specFigures(GameObject* waku, float y, Txt* before, Txt* after) {
  // `before` and `after` must each point to three texts, because indexes 0 to 2 are written. The
  // left line ends at x 12, just short of the arrow's box, which starts at 15.
  HudParts::label(waku, "specCaption", "駅の収益（1秒）", 20, {0, y + 34}, {300, 28}, kInk);
  moneyLine(waku, "beforeMoneyText", {-140, y}, 28, before[0], before[1], before[2]);
  HudParts::label(waku, "arrow", "▶", 24, {30, y}, {30, 30}, Color::rgb255(230, 120, 40));
  moneyLine(waku, "afterMoneyText", {90, y}, 30, after[0], after[1], after[2]);
}

// The okButton is only stored in its field, whereas the reward and return buttons are also
// registered through addButton.
void buildNejiBinPop(SyaryoukichiScene& scene, GameObject* layer) {
  auto* p = popRoot<NejiBinPop>(layer, "nejiBinPop", {520, 600});
  GameObject* w = p->waku.get();
  text(w, "title", "ねじびん", 34, {0, 250}, {400, 50});
  picture(w, "binImage", {-150, 110}, {120, 170}, "車両基地_ねじびん");
  text(w, "message", "ねじを500こ入れると\nパーツを1つ整備できるよ！", 22, {70, 150}, {300, 80});
  text(w, "nokoriCaption", "あと", 22, {0, 76}, {60, 30}, kInk, TextAnchor::MiddleRight);
  p->nejinokazuText = Txt(text(w, "nejinokazuText", "500", 36, {70, 78}, {100, 44}, kMoney));
  text(w, "nokoriUnit", "こ", 22, {140, 76}, {40, 30}, kInk, TextAnchor::MiddleLeft);
  ui::image(w, "barBack", Color::rgb255(70, 60, 50), {0, 10}, {420, 36})->setRaycastTarget(false);
  // The fill is 412 by 28 on a 420 by 36 back with the same centre, which leaves an even border of
  // 4. It is a filled image, so progress is shown through the fill amount and the rectangle keeps
  // its size.
  engine::Image* bar = ui::image(w, "bar", Color::rgb255(120, 210, 250), {0, 10}, {412, 28});
  bar->setRaycastTarget(false);
  bar->setFilled(true);
  p->bar = Img(bar);
  p->percentText = Txt(HudParts::label(w, "percentText", "0%", 22, {0, 10}, {120, 30}, HudParts::kInk,
                                       TextAnchor::MiddleCenter, true));
  engine::Image* ok = spriteButton(w, "okButton", "車両基地_ねじ入れるボタン2a", "10こ入れる", {0, -80}, {240, 96});
  p->okButton = Img(ok);
  engine::Image* reward = spriteButton(w, "rewardButton", "ネジリワードボタン", "どうがで+200", {110, -280}, {220, 80}, 22);
  p->rewardButton = Img(reward);
  p->addButton(&reward->gameObject(), 4);
  // This text is a child of the reward button, placed just above its upper edge (half the height
  // is 40, the text sits at 52), so it moves and hides together with the button.
  p->rewardNejiNumText = Txt(HudParts::label(&reward->gameObject(), "rewardNejiNumText", "", 22, {0, 52}, {200, 30},
                                             HudParts::kInk, TextAnchor::MiddleCenter, true));
  engine::Image* back = HudParts::button(w, "returnButton", "もどる", HudParts::kCancel, {-130, -280}, {170, 72}, 26);
  p->returnButton = Img(back);
  p->addButton(&back->gameObject(), 1);
  scene.nejiBinPop = engine::Ref<NejiBinPop>(p);
}

void buildNejiSeibiPop(SyaryoukichiScene& scene, GameObject* layer) {
  auto* p = popRoot<NejiSeibiPop>(layer, "nejiSeibiPop", {600, 640});
  GameObject* w = p->waku.get();
  engine::Image* halo = picture(w, "gokou", {0, 200}, {360, 360});
  halo->setSprite(engine::World::current().module<engine::AssetManager>().loadAtlas("kanryou")->find("gokou"));
  p->gokou = Img(halo);
  text(w, "title", "ねじびんがいっぱいになった！\n整備するパーツをえらんでね", 26, {0, 200}, {540, 90});
  // The frame is 640 high, so its top edge is at 320. Centred at 291.5 with a height of 100, the
  // penguins stick out over that edge by 21.5.
  p->penguinImageL = Img(picture(w, "penguinImageL", {-230, 291.5f}, {90, 100}, "ヘッダー_ペンギン"));
  p->penguinImageR = Img(picture(w, "penguinImageR", {230, 291.5f}, {90, 100}, "ヘッダー_ペンギン"));
  engine::Image* panel = HudParts::panel(w, "partsWaku", Color::rgb255(255, 246, 226), {0, 0}, {560, 270});
  p->partsWaku = Img(panel);
  GameObject* cards = &panel->gameObject();
  // The cards are all built at x 0, on top of each other, and only their heights are settled here;
  // spreading them sideways is left to the popup. The button hangs on the panel and not on the
  // card frame, so moving a frame does not take its button along. Entry k of partsImageWakus,
  // partsImages, partsNameTexts and okButtons belongs to the same card, while the object names
  // count from 1.
  for (int k = 0; k < 3; ++k) {
    const std::string no = std::to_string(k + 1);
    engine::Image* frame = HudParts::panel(cards, "partsImageWaku" + no, Color::rgb255(250, 226, 170), {0, 30.6f}, {150, 190});
    p->partsImageWakus.emplace_back(frame);
    p->partsImages.emplace_back(picture(&frame->gameObject(), "partsImage" + no, {0, 24}, {110, 110}));
    p->partsNameTexts.emplace_back(text(&frame->gameObject(), "partsNameText" + no, "", 18, {0, -58}, {144, 56}));
    engine::Image* b = HudParts::button(cards, "okButton" + no, "整備する", HudParts::kButton, {0, -148}, {150, 64}, 24);
    p->okButtons.emplace_back(b);
  }
  // Two dividers are enough for the gaps between three cards. Like the cards they start at x 0 and
  // still need their place.
  for (int k = 0; k < 2; ++k)
    p->lines.emplace_back(ui::image(cards, "line" + std::to_string(k + 1), Color::rgb255(220, 190, 140), {0, -5.8f}, {4, 220}));
  scene.nejiSeibiPop = engine::Ref<NejiSeibiPop>(p);
}

void buildPartsPop(SyaryoukichiScene& scene, GameObject* layer) {
  engine::Ref<GameObject> bg;
  auto* p = popRoot<PartsPop>(layer, "partsPop", {540, 560}, &bg);
  p->bg = bg;
  GameObject* w = p->waku.get();
  p->partsImage = Img(picture(w, "partsImage", {-140, 150}, {170, 170}));
  p->partsNameText = Txt(text(w, "partsNameText", "", 30, {90, 200}, {300, 44}));
  static const char* const kLetters[] = {"A", "B", "C"};
  // Names the icons partsIconA to partsIconC and puts them at x 20, 90 and 160; being 60 wide,
  // they stand 10 apart.
  for (int k = 0; k < 3; ++k)
    p->partsIcons.emplace_back(picture(w, std::string("partsIcon") + kLetters[k], {20.0f + 70.0f * k, 128}, {60, 60}));
  p->skillText = Txt(text(w, "skillText", "", 22, {90, 66}, {320, 34}));
  p->setsumeiText = Txt(text(w, "setsumeiText", "", 20, {0, -20}, {460, 100}));
  engine::Image* ok = spriteButton(w, "okButton", "車両基地_ねじ入れるボタンa", "色違いを作る", {80, -170}, {240, 88}, 22);
  p->okButton = Img(ok);
  p->addButton(&ok->gameObject(), 4);
  // The price hangs on the button's lower edge as its child, so hiding the button hides the price
  // as well.
  p->nejiPriceText = Txt(HudParts::label(&ok->gameObject(), "nejiPriceText", "500", 20, {60, -50}, {100, 26}, kMoney));
  engine::Image* back = HudParts::button(w, "returnButton", "もどる", HudParts::kCancel, {-150, -170}, {160, 72}, 26);
  p->returnButton = Img(back);
  p->addButton(&back->gameObject(), 2);
  scene.partsPop = engine::Ref<PartsPop>(p);
}

// Builds the confirmation layout for two controllers, PartsSeibiPop and PartsKyoukaPop. It relies
// on T having fields with exactly these names, so renaming one in just one of the classes stops
// this template compiling. The result is not stored in the scene here; the caller does that, after
// adding whatever its popup has extra.
template <class T>
T* buildKakunin(GameObject* layer, const std::string& name) {
  engine::Ref<GameObject> bg;
  auto* p = popRoot<T>(layer, name, {540, 600}, &bg);
  p->bg = bg;
  GameObject* w = p->waku.get();
  p->partsImage = Img(picture(w, "partsImage", {0, 190}, {140, 140}));
  p->partsNameText = Txt(text(w, "partsNameText", "", 26, {0, 60}, {480, 110}));
  p->koukaText = Txt(text(w, "koukaText", "", 22, {0, -10}, {420, 32}));
  // specFigures writes into arrays, but the controllers keep six separate fields. The copies have
  // to follow the call, since before it the arrays hold empty references.
  Txt before[3], after[3];
  specFigures(w, -70, before, after);
  p->beforeMoneyText1 = before[0], p->beforeMoneyText2 = before[1], p->beforeMoneyText3 = before[2];
  p->afterMoneyText1 = after[0], p->afterMoneyText2 = after[1], p->afterMoneyText3 = after[2];
  engine::Image* yes = HudParts::button(w, "yesButton", "はい", HudParts::kButton, {110, -200}, {180, 76}, 28);
  p->yesButton = Img(yes);
  p->addButton(&yes->gameObject(), 2);
  engine::Image* back = HudParts::button(w, "returnButton", "もどる", HudParts::kCancel, {-110, -200}, {180, 76}, 28);
  p->returnButton = Img(back);
  p->addButton(&back->gameObject(), 4);
  return p;
}

// The offer is built first because the popup that confirms the received screws keeps a reference
// to it.
void buildVideoPops(SyaryoukichiScene& scene, GameObject* layer) {
  engine::Ref<GameObject> bg;
  auto* offer = popRoot<NejiDougaRewardPop>(layer, "nejiDougaRewardPop", {520, 480}, &bg);
  offer->bg = bg;
  GameObject* w = offer->waku.get();
  text(w, "title", "どうがを見てねじをもらおう！", 28, {0, 170}, {480, 50});
  picture(w, "nejiIcon", {-60, 80}, {80, 80}, "アイテムポップ用アイコン_ねじ");
  offer->nejiText = Txt(text(w, "nejiText", "200", 44, {50, 80}, {140, 56}, kMoney));
  engine::Image* play = spriteButton(w, "nejiRewardButton", "ネジリワードボタン", "どうがを見る", {0, -40}, {260, 88}, 24);
  offer->nejiRewardButton = Img(play);
  offer->addButton(&play->gameObject(), 2);
  // The waiting panel has the same centre as the play button and is slightly larger, 280 by 96
  // against 260 by 88, so it covers the button completely while both are shown.
  engine::Image* waitPanel = HudParts::panel(w, "nejiIntervalWaku", Color(0.1f, 0.1f, 0.1f, 0.7f), {0, -40}, {280, 96});
  offer->nejiIntervalWaku = Img(waitPanel);
  text(&waitPanel->gameObject(), "caption", "つぎまで", 18, {0, 22}, {200, 26}, HudParts::kInk);
  offer->nejiIntervalText = Txt(text(&waitPanel->gameObject(), "nejiIntervalText", "", 30, {0, -14}, {200, 40}, HudParts::kInk));
  engine::Image* back = HudParts::button(w, "returnButton", "もどる", HudParts::kCancel, {0, -160}, {180, 72}, 26);
  offer->returnButton = Img(back);
  offer->addButton(&back->gameObject(), 4);
  scene.nejiDougaRewardPop = engine::Ref<NejiDougaRewardPop>(offer);
  auto* done = popRoot<NejiDougaRewardKanryouPop>(layer, "nejiDougaRewardKanryouPop", {480, 380});
  done->nejiDougaRewardPop = engine::Ref<NejiDougaRewardPop>(offer);
  GameObject* d = done->waku.get();
  text(d, "title", "ねじをもらった！", 30, {0, 120}, {440, 50});
  picture(d, "nejiIcon", {-60, 30}, {80, 80}, "アイテムポップ用アイコン_ねじ");
  done->nejiText = Txt(text(d, "nejiText", "200", 44, {50, 30}, {140, 56}, kMoney));
  engine::Image* ok = HudParts::button(d, "okButton", "OK", HudParts::kButton, {0, -110}, {180, 76}, 30);
  done->okButton = Img(ok);
  done->addButton(&ok->gameObject(), 1);
  scene.nejiDougaRewardKanryouPop = engine::Ref<NejiDougaRewardKanryouPop>(done);
}

// Looks a picture up in the "kanryou" atlas. If the atlas cannot be loaded the result is null, and
// the image is then created without a sprite.
const engine::Sprite* art(const std::string& name) {
  engine::SpriteAtlas* atlas = engine::World::current().module<engine::AssetManager>().loadAtlas("kanryou");
  return atlas ? atlas->find(name) : nullptr;
}

// These pictures do not take touches, so decoration that overlaps a button cannot swallow its
// taps. A null sprite name gives a plain white image to be filled later, as with partsImage.
engine::Image* stagePicture(GameObject* parent, const std::string& name, const char* sprite, glm::vec2 at, glm::vec2 size) {
  engine::Image* i = ui::image(parent, name, kWhite, at, size, sprite ? art(sprite) : nullptr);
  i->setRaycastTarget(false);
  return i;
}

// Unlike the popRoot popups this one has no dimming and no common frame, and its buttons are only
// stored in fields, not registered with addButton.
void buildKanryou(SyaryoukichiScene& scene, GameObject* layer) {
  GameObject* root = ui::fill(layer, "partsKanseiKanryouEnsyutsu");
  root->addComponent<engine::CanvasGroup>();
  auto* p = root->addComponent<PartsKanseiKanryouEnsyutsu>();
  p->syaryoukichiScene = engine::Ref<SyaryoukichiScene>(&scene);
  HudParts::completionStage(root, art("stage"));
  // The lamps are parked high above the rest: 440 tall and centred at 1354, their lower ends are
  // at 1134, while the parts frame ends at 340. They have to be brought down before they join the
  // picture.
  p->lamp1 = Obj(&stagePicture(root, "lamp1", "lamp", {-210, 1354}, {90, 440})->gameObject());
  p->lamp2 = Obj(&stagePicture(root, "lamp2", "lamp", {210, 1354}, {90, 440})->gameObject());
  p->penguinImageR = Img(stagePicture(root, "penguinImageR", "penguin", {462, 97}, {150, 170}));
  p->penguinImageL = Img(stagePicture(root, "penguinImageL", "penguin", {-462, 97}, {150, 170}));
  engine::Image* frame = stagePicture(root, "partsWaku", "waku", {0, 190}, {300, 300});
  p->partsWaku = Img(frame);
  // The part's picture is a child of the root, but its name is a child of the frame. Moving or
  // scaling the frame therefore carries the name and leaves the picture behind.
  p->partsImage = Img(stagePicture(root, "partsImage", nullptr, {0, 210}, {200, 200}));
  p->partsImage->setPreserveAspect(true);
  p->partsNameText = Txt(text(&frame->gameObject(), "partsNameText", "", 28, {0, -118}, {280, 40}));
  engine::Text* message = text(root, "partsKanseiKanryouText", "", 30, {0, 0}, {600, 90}, kWhite);
  message->setOutline(Color::rgb255(60, 20, 40), 3);
  p->partsKanseiKanryouText = Txt(message);
  engine::Image* spec = HudParts::panel(root, "specWaku", Color::rgb255(255, 248, 232), {0, -105}, {520, 110});
  GameObject* s = &spec->gameObject();
  p->skillText = Txt(text(s, "skillText", "", 20, {0, 36}, {480, 28}));
  moneyLine(s, "beforeMoneyText", {-150, -14}, 26, p->beforeMoneyText1, p->beforeMoneyText2, p->beforeMoneyText3);
  HudParts::label(s, "arrow", "▶", 24, {20, -14}, {30, 30}, Color::rgb255(230, 120, 40));
  moneyLine(s, "afterMoneyText", {80, -14}, 28, p->afterMoneyText1, p->afterMoneyText2, p->afterMoneyText3);
  p->rectanWaku = Img(stagePicture(root, "rectanWaku", "rectanWaku", {0, -190}, {620, 520}));
  p->rectanDummy = Obj(ui::fill(root, "rectanDummy"));
  // fill makes a rectangle that stretches with its parent. Pulling both anchors to the centre
  // turns the size delta into a plain size, so this becomes a fixed 600 by 500 area, 10 units
  // inside rectanWaku on each side.
  if (engine::RectTransform* r = p->rectanDummy->rectTransform()) {
    r->setAnchorMin({0.5f, 0.5f});
    r->setAnchorMax({0.5f, 0.5f});
    r->setSizeDelta({600, 500});
    r->setAnchoredPosition({0, -190});
  }
  engine::Button* ok = ui::button(root, "okButton", kWhite, {0, -330}, {240, 92}, art("okButton"));
  HudParts::label(&ok->gameObject(), "label", "OK", 38, {0, 0}, {240, 92}, HudParts::kInk, TextAnchor::MiddleCenter, true);
  // ui::button returns the Button, while the field holds an Image, so the image is fetched from
  // the same object.
  p->okButton = Img(ok->gameObject().getComponent<engine::Image>());
  engine::Button* share = ui::button(root, "shareButton", kWhite, {250, -49}, {120, 64}, art("shareButton"));
  HudParts::label(&share->gameObject(), "label", "シェア", 28, {0, 0}, {120, 64}, HudParts::kInk, TextAnchor::MiddleCenter, true);
  p->shareButton = Img(share->gameObject().getComponent<engine::Image>());
  root->setActive(false);
  scene.partsKanseiKanryouEnsyutsu = engine::Ref<PartsKanseiKanryouEnsyutsu>(p);
}

void buildWhiteOut(SyaryoukichiScene& scene, GameObject* layer) {
  GameObject* root = ui::fill(layer, "whiteOutEnsyutsu");
  engine::Image* image = ui::image(root, "image", kWhite, {0, 0}, {0, 0});
  // The image is created with no size and gets its extent from stretching, so it covers the layer
  // at any screen shape. As a raycast target it also keeps touches from what lies beneath while it
  // is active.
  image->gameObject().rectTransform()->stretch();
  image->setRaycastTarget(true);
  root->addComponent<engine::CanvasGroup>();
  auto* w = root->addComponent<WhiteOutEnsyutsu>();
  w->bg = Img(image);
  root->setActive(false);
  scene.whiteOutEnsyutsu = engine::Ref<WhiteOutEnsyutsu>(w);
}

// The depot's tutorial popup and the tutorial serving the depot (its chapter alone).
void buildTutorial(SyaryoukichiScene& scene, GameObject* popLayer) {
  // The popup's layout comes from BoardLayout. The Tutorial itself has no visuals here: it sits on
  // an empty, inactive node and is given only the reference to this scene.
  scene.tutorialPop = engine::Ref<TutorialPop>(BoardLayout::tutorialPop(popLayer));
  GameObject* g = engine::ui::node(popLayer, "tutorial", {0, 0});
  auto* tutorial = g->addComponent<Tutorial>();
  tutorial->syaryoukichiScene = engine::Ref<SyaryoukichiScene>(&scene);
  g->setActive(false);
  scene.tutorial = engine::Ref<Tutorial>(tutorial);
}

}  // namespace

// Fills the popup fields of the scene, so it has to run before anything opens a popup through
// them. The objects are created in the order of the calls, with the white-out after the popups it
// may have to cover and sharePop last.
void DepotLayout::buildPops(SyaryoukichiScene& scene, GameObject* popLayer) {
  buildNejiBinPop(scene, popLayer);
  buildNejiSeibiPop(scene, popLayer);
  buildPartsPop(scene, popLayer);
  scene.partsSeibiPop = engine::Ref<PartsSeibiPop>(buildKakunin<PartsSeibiPop>(popLayer, "partsSeibiPop"));
  auto* kyouka = buildKakunin<PartsKyoukaPop>(popLayer, "partsKyoukaPop");
  // The price is the one piece PartsKyoukaPop has beyond the shared layout. It is attached to the
  // yes button, so it can be made only after buildKakunin has set yesButton.
  kyouka->seibiPriceText = Txt(HudParts::label(kyouka->yesButton.get() ? &kyouka->yesButton->gameObject() : nullptr,
                                               "seibiPriceText", "500", 20, {0, -50}, {120, 26}, kMoney));
  scene.partsKyoukaPop = engine::Ref<PartsKyoukaPop>(kyouka);
  buildVideoPops(scene, popLayer);
  scene.dougaMissPop = engine::Ref<DougaMissPop>(buildDougaMissPop(popLayer));
  buildTutorial(scene, popLayer);
  buildKanryou(scene, popLayer);
  buildWhiteOut(scene, popLayer);
  scene.sharePop = engine::Ref<SharePop>(buildSharePop(popLayer));
}
