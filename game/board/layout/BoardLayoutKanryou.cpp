/*
 * Builds nine hidden presentations, one for each kind of completed event. The stage template
 * creates the root, attaches the component and fills the fields that the nine have in common; the
 * specific builder then adds its prize frame, pictures, texts and message and stores the component
 * in the scene. Optional parts are picked by two flags, and a part left out leaves its reference
 * unset. Contents of a frame are its children, so they follow it when the frame is moved.
 */
#include "board/layout/BoardLayout.h"

#include "board/events/KansyasaiKanryouEnsyutsu.h"
#include "board/events/RewardMasKanryouEnsyutsu.h"
#include "board/events/RouletteKanryouEnsyutsu.h"
#include "board/events/TakaraGetKanryouEnsyutsu.h"
#include "board/layout/HudParts.h"
#include "board/progression/AnimalGetKanryouEnsyutsu.h"
#include "board/progression/AnimalRankUpKanryouEnsyutsu.h"
#include "board/progression/MokuhyouPresentKanryouEnsyutsu.h"
#include "board/progression/StationKaihouKanryouEnsyutsu.h"
#include "board/progression/StationZouchikuKanryouEnsyutsu.h"
#include "board/scene/GameScene.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

// The completion presentations: one stage (backdrop, curtains, lamps, the frame of the rectangle
// ad, OK and share) and each member's prize. Positions are stage units from the centre, y up; the
// y of every revealed element is set again by the presentation's layout when it opens. Messages
// are set at twice their size: the reveal rests them at scale 0.5.

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
namespace ui = engine::ui;

namespace {

using Img = engine::Ref<engine::Image>;
using Txt = engine::Ref<engine::Text>;
using Obj = engine::Ref<GameObject>;

const Color kWhite(1, 1, 1, 1);
const Color kInk = Color::rgb255(70, 40, 20);
const Color kMoney = Color::rgb255(200, 70, 20);

// Asks the current world's asset manager for the atlas, so a world with that module must exist
// when the presentations are built. A missing atlas gives null, and the images are then made
// without a sprite.
const engine::Sprite* art(const std::string& name) {
  engine::SpriteAtlas* atlas = engine::World::current().module<engine::AssetManager>().loadAtlas("kanryou");
  return atlas ? atlas->find(name) : nullptr;
}

engine::Image* picture(GameObject* parent, const std::string& name, const char* sprite, glm::vec2 pos,
                       glm::vec2 size) {
  // A null sprite name means the picture is chosen later, as for prize images. It must be caught
  // here, because art takes a std::string and a string cannot be built from a null pointer.
  engine::Image* img = ui::image(parent, name, kWhite, pos, size, sprite ? art(sprite) : nullptr);
  // Decorations stay out of hit tests, so a picture that overlaps the OK or share button does not
  // swallow the press.
  img->setRaycastTarget(false);
  return img;
}

engine::Text* label(GameObject* parent, const std::string& name, const std::string& s, float size, glm::vec2 pos,
                    glm::vec2 box, Color color = kInk, TextAnchor align = TextAnchor::MiddleCenter) {
  engine::Text* t = HudParts::label(parent, name, s, size, pos, box, color, align);
  // The shared label has no bold setting in this call, so the weight is set afterwards; the texts
  // of these presentations thereby get one look.
  t->setBold(true);
  return t;
}

// A message shown at half its size, white with a dark outline over the stage.
engine::Text* message(GameObject* parent, const std::string& name, const std::string& s = "") {
  // At scale 0.5 the size 60 reads as 30 and the 1200 by 200 box covers 600 by 100, which fits the
  // 640 wide stage. The outline of 4 shrinks to 2 as well. The position is left at the centre, as
  // the layout sets the height.
  engine::Text* t = label(parent, name, s, 60, {0, 0}, {1200, 200}, kWhite);
  t->setOutline(Color::rgb255(60, 20, 40), 4);
  return t;
}

// Unlike picture, this needs a real sprite name, because it goes to art without a null test. The
// returned image sits on the button's own object.
engine::Image* control(GameObject* parent, const std::string& name, const char* sprite, glm::vec2 pos,
                       glm::vec2 size, const std::string& caption, float fontSize = 38) {
  engine::Button* b = ui::button(parent, name, kWhite, pos, size, art(sprite));
  // The caption box is as large as the button, so the text is centred on it; a long caption needs
  // a smaller font, as the share button's 28 shows.
  label(&b->gameObject(), "label", caption, fontSize, {0, 0}, size, kWhite)->setOutline(Color::rgb255(30, 60, 20), 2);
  return b->gameObject().getComponent<engine::Image>();
}

// Money in three texts: the whole part with its point, the hundredths and the unit.
void moneyLine(GameObject* parent, const std::string& prefix, glm::vec2 at, float size, Txt& t1, Txt& t2,
               Txt& t3) {
  // The whole part ends at at.x + 100, exactly where the hundredths begin (120 - 20), and the unit
  // covers at.x + 131 to at.x + 181. To centre an amount, shift at.x to the left: the builders use
  // values such as -16.8 because the part right of the anchor is long.
  t1 = Txt(label(parent, prefix + "1", "", size, at, {200, size + 10}, kMoney, TextAnchor::MiddleRight));
  t2 = Txt(label(parent, prefix + "2", "", size * 0.7f, at + glm::vec2{120, -3}, {40, size}, kMoney,
                 TextAnchor::MiddleLeft));
  t3 = Txt(label(parent, prefix + "3", "", size, at + glm::vec2{156, 0}, {50, size + 10}, kMoney,
                 TextAnchor::MiddleLeft));
}


// The root of a presentation with the shared stage; the curtains only where `curtains`.
template <class T>
T* stage(GameScene& scene, GameObject* layer, const std::string& name, bool curtains, bool share) {
  // T must have the fields assigned below, including the curtains and the share button even where
  // the flags leave them out, since the template is compiled with both branches for every T.
  GameObject* root = ui::fill(layer, name);
  root->addComponent<engine::CanvasGroup>();
  T* p = root->addComponent<T>();
  p->gameScene = engine::Ref<GameScene>(&scene);
  // The backdrop goes in before the curtains, lamps and controls.
  HudParts::completionStage(root, art("stage"));
  // Without this flag the three references stay unset, as for the two animal presentations, so
  // code that moves the curtains has to allow for that.
  if (curtains) {
    p->curtain1 = Obj(&picture(root, "curtain1", "curtainBack", {0, 970}, {640, 420})->gameObject());
    p->curtain2 = Obj(&picture(root, "curtain2", "curtainBack", {0, 830}, {640, 420})->gameObject());
    // Created outside the visible stage: its lower edge is at 802 - 210 = 592, above the stage's
    // top at 560. The other two curtains start higher still.
    p->curtain3 = Obj(&picture(root, "curtain3", "curtainFront", {0, 802}, {640, 420})->gameObject());
  }
  // The lamps also begin out of sight, with their lower ends at 1354 - 220 = 1134, mirrored about
  // the middle.
  p->lamp1 = Obj(&picture(root, "lamp1", "lamp", {-210, 1354}, {90, 440})->gameObject());
  p->lamp2 = Obj(&picture(root, "lamp2", "lamp", {210, 1354}, {90, 440})->gameObject());
  p->rectanWaku = Img(picture(root, "rectanWaku", "rectanWaku", {0, -190}, {620, 520}));
  // Marks the rectangle of the ad. It shares its centre with rectanWaku and is 20 smaller both
  // ways, which leaves a border of 10 all round; move or resize the two together.
  p->rectanDummy = Obj(ui::fill(root, "rectanDummy"));
  if (engine::RectTransform* r = p->rectanDummy->rectTransform()) {
    // ui::fill stretches the node over its parent. Bringing both anchors to the centre ends that,
    // and the size delta then means the plain size 600 by 500 instead of a difference from the
    // parent's size.
    r->setAnchorMin({0.5f, 0.5f});
    r->setAnchorMax({0.5f, 0.5f});
    r->setSizeDelta({600, 500});
    r->setAnchoredPosition({0, -190});
  }
  p->okButton = Img(control(root, "okButton", "okButton", {0, -330}, {240, 92}, "OK"));
  // Made just for the station opening and the new animal; elsewhere shareButton stays unset.
  if (share) p->shareButton = Img(control(root, "shareButton", "shareButton", {250, -49}, {120, 64}, "シェア", 28));
  // Switched off before the builder adds the prize. Children added later to an inactive root stay
  // hidden with it, so the builders need no such call of their own.
  root->setActive(false);
  return p;
}

// The default y of 0 is a placeholder that no builder here relies on, as they pass a height or go
// through animalFrame.
engine::Image* waku(GameObject* parent, const std::string& name, glm::vec2 size, float y = 0) {
  return picture(parent, name, "waku", {0, y}, size);
}

void buildStationKaihou(GameScene& scene, GameObject* layer) {
  auto* p = stage<StationKaihouKanryouEnsyutsu>(scene, layer, "stationKaihouKanryouEnsyutsu", true, true);
  GameObject* root = &p->gameObject();
  p->penguinImage = Img(picture(root, "penguinImage", "penguin", {0, 184}, {170, 190}));
  // The frame's own position is on the stage, while the name, caption and amount count from the
  // frame's centre.
  engine::Image* frame = waku(root, "specWaku", {380, 96}, -67);
  p->specWaku = Img(frame);
  GameObject* f = &frame->gameObject();
  p->stationNameText = Txt(label(f, "stationNameText", "", 26, {0, 22}, {340, 36}));
  label(f, "specLabel", "しゅうにゅう", 16, {-124, -20}, {110, 24}, Color::rgb255(140, 100, 60));
  // The amount ends its whole part at x 50 and the caption on its left ends at -69, so the digits
  // have about 119 units before they run into it.
  moneyLine(f, "specText", {-50, -18}, 32, p->specText1, p->specText2, p->specText3);
  p->kaihouKanryouText = Txt(message(root, "kaihouKanryouText"));
  scene.stationKaihouKanryouEnsyutsu = engine::Ref<StationKaihouKanryouEnsyutsu>(p);
}

void buildStationZouchiku(GameScene& scene, GameObject* layer) {
  // Curtains but no share button.
  auto* p = stage<StationZouchikuKanryouEnsyutsu>(scene, layer, "stationZouchikuKanryouEnsyutsu", true, false);
  GameObject* root = &p->gameObject();
  p->penguinImage = Img(picture(root, "penguinImage", "penguin", {0, 184}, {170, 190}));
  engine::Image* frame = waku(root, "specWaku", {500, 104}, -67);
  p->specWaku = Img(frame);
  GameObject* f = &frame->gameObject();
  p->stationNameText = Txt(label(f, "stationNameText", "", 26, {0, 24}, {460, 36}));
  // Old and new income stand side by side. The old one's unit starts at -19 and the arrow's box
  // covers 12 to 48, while the new one's whole part ends at 140 and its unit at 221, inside the
  // frame's edge at 250. The digits of the new amount grow leftwards towards the arrow.
  moneyLine(f, "specBeforeText", {-150, -20}, 28, p->specBeforeText1, p->specBeforeText2, p->specBeforeText3);
  label(f, "arrow", "▶", 26, {30, -20}, {36, 36}, Color::rgb255(230, 120, 40));
  moneyLine(f, "specAfterText", {40, -20}, 30, p->specAfterText1, p->specAfterText2, p->specAfterText3);
  p->zouchikuKanryouText = Txt(message(root, "zouchikuKanryouText"));
  scene.stationZouchikuKanryouEnsyutsu = engine::Ref<StationZouchikuKanryouEnsyutsu>(p);
}

// The animal frame: picture, name and the effect text(s).
GameObject* animalFrame(GameObject* root, engine::Ref<engine::Image>& wakuRef, engine::Ref<engine::Image>& image,
                        Txt& name, float y) {
  // Used by the two animal presentations, whose components are different types; the fields
  // therefore come in as references to be filled. The returned frame object is where the caller
  // adds its effect texts.
  engine::Image* frame = waku(root, "animalWaku", {460, 360}, y);
  wakuRef = Img(frame);
  GameObject* f = &frame->gameObject();
  image = Img(picture(f, "animalImage", nullptr, {0, 56}, {200, 200}));
  // Animal pictures differ in shape; this keeps their proportions within the 200 square.
  image->setPreserveAspect(true);
  name = Txt(label(f, "animalNameText", "", 32, {0, -64}, {420, 44}));
  return f;
}

void buildAnimalGet(GameScene& scene, GameObject* layer) {
  // No curtains, but a share button; the long lamp added below is particular to the animal
  // presentations.
  auto* p = stage<AnimalGetKanryouEnsyutsu>(scene, layer, "animalGetKanryouEnsyutsu", false, true);
  GameObject* root = &p->gameObject();
  p->lampImage = Img(picture(root, "lampImage", "lampLong", {0, 1212}, {120, 500}));
  GameObject* f = animalFrame(root, p->animalWaku, p->animalImage, p->animalNameText, 158);
  engine::Text* spec = label(f, "animalSpecText", "", 24, {0, -126}, {420, 70}, Color::rgb255(90, 60, 40));
  // The effect may need more than one line: it wraps within 420, in a box 70 high that starts
  // under the name.
  spec->setWrap(true);
  p->animalSpecText = Txt(spec);
  p->animalGetKanryouText = Txt(message(root, "animalGetKanryouText"));
  scene.animalGetKanryouEnsyutsu = engine::Ref<AnimalGetKanryouEnsyutsu>(p);
}

void buildAnimalRankUp(GameScene& scene, GameObject* layer) {
  auto* p = stage<AnimalRankUpKanryouEnsyutsu>(scene, layer, "animalRankUpKanryouEnsyutsu", false, false);
  GameObject* root = &p->gameObject();
  p->lampImage = Img(picture(root, "lampImage", "lampLong", {0, 1212}, {120, 500}));
  GameObject* f = animalFrame(root, p->animalWaku, p->animalImage, p->animalNameText, 167);
  // The effect before and after the rise stand at x -110 and 110, mirrored about the arrow. They
  // do not wrap, so a longer wording needs line breaks of its own or a smaller size.
  p->animalSpecText1 = Txt(label(f, "animalSpecText1", "", 18, {-110, -126}, {200, 60}, Color::rgb255(90, 60, 40)));
  label(f, "arrow", "▶", 26, {0, -126}, {30, 30}, Color::rgb255(230, 120, 40));
  p->animalSpecText2 = Txt(label(f, "animalSpecText2", "", 18, {110, -126}, {200, 60}, Color::rgb255(90, 60, 40)));
  for (int k = 0; k < 3; ++k) {
    // Gives -26, 0 and 26, so the stars stand edge to edge and centred over their text: the left
    // group lies at -136, -110 and -84.
    const float x = 26.0f * static_cast<float>(k - 1);
    // Appended from left to right, so index 0 is the leftmost star of its group. Both lists end
    // with three entries, the earlier rank in stars1 and the later one in stars2.
    p->stars1.emplace_back(picture(f, "stars1_" + std::to_string(k + 1), "star", {-110 + x, -92}, {26, 26}));
    p->stars2.emplace_back(picture(f, "stars2_" + std::to_string(k + 1), "star", {110 + x, -92}, {26, 26}));
  }
  p->animalRankUpKanryouText = Txt(message(root, "animalRankUpKanryouText"));
  scene.animalRankUpKanryouEnsyutsu = engine::Ref<AnimalRankUpKanryouEnsyutsu>(p);
}

void buildMokuhyouPresent(GameScene& scene, GameObject* layer) {
  auto* p = stage<MokuhyouPresentKanryouEnsyutsu>(scene, layer, "mokuhyouPresentKanryouEnsyutsu", true, false);
  GameObject* root = &p->gameObject();
  // Stands to the left of the frame and partly over it: the penguin covers x -255 to -85, the
  // frame -150 to 150.
  p->penguinImage = Img(picture(root, "penguinImage", "penguin", {-170, 31}, {170, 190}));
  engine::Image* frame = waku(root, "itemWaku", {300, 260}, 113);
  p->itemWaku = Img(frame);
  GameObject* f = &frame->gameObject();
  p->itemImage = Img(picture(f, "itemImage", nullptr, {0, 40}, {128, 128}));
  p->itemImage->setPreserveAspect(true);
  p->itemNameText = Txt(label(f, "itemNameText", "", 26, {0, -46}, {280, 36}));
  // The unit ends at -36.7 + 181 = 144.3, just inside the frame's edge at 150; a larger size or a
  // shift to the right would push it out.
  moneyLine(f, "itemValueText", {-36.7f, -90}, 34, p->itemValueText1, p->itemValueText2, p->itemValueText3);
  p->mokuhyouPresentKanryouText = Txt(message(root, "mokuhyouPresentKanryouText"));
  scene.mokuhyouPresentKanryouEnsyutsu = engine::Ref<MokuhyouPresentKanryouEnsyutsu>(p);
}

void buildRoulette(GameScene& scene, GameObject* layer) {
  auto* p = stage<RouletteKanryouEnsyutsu>(scene, layer, "rouletteKanryouEnsyutsu", true, false);
  GameObject* root = &p->gameObject();
  engine::Image* frame = waku(root, "itemWaku", {420, 300}, 145);
  p->itemWaku = Img(frame);
  GameObject* f = &frame->gameObject();
  p->itemImage = Img(picture(f, "itemImage", nullptr, {0, 60}, {128, 128}));
  p->itemNameText = Txt(label(f, "itemNameText", "", 28, {0, -30}, {400, 40}));
  // The amount plate and the explanation text further down take up the same band of the frame, y
  // -122 to -58 and -130 to -60. They suit different kinds of prize, so showing one calls for
  // hiding the other.
  engine::Image* amount = HudParts::plate(f, "coinHeartNejiWaku", Color::rgb255(255, 236, 190), {0, -90}, {360, 64});
  p->coinHeartNejiWaku = Img(amount);
  // Sized to its sprite when the prize is set; shown at under half of that.
  p->presentIcon = Img(picture(&amount->gameObject(), "presentIcon", nullptr, {-130, 0}, {56, 56}));
  // The scale works on whatever size the image has at the time: a sprite 128 wide, for example,
  // would appear about 54 wide. Setting the size later does not undo it.
  p->presentIcon->gameObject().transform().setLocalScale(glm::vec3(0.42f, 0.42f, 1));
  // The unit ends at 164.2, inside the plate's edge at 180. The texts are children of the plate
  // and disappear with it.
  moneyLine(&amount->gameObject(), "moneyText", {-16.8f, 0}, 36, p->moneyText1, p->moneyText2, p->moneyText3);
  engine::Text* setsumei = label(f, "itemSetsumeiText", "", 22, {0, -95}, {380, 70}, Color::rgb255(90, 60, 40));
  setsumei->setWrap(true);
  p->itemSetsumeiText = Txt(setsumei);
  p->penguinImage = Img(picture(root, "penguinImage", "penguin", {-190, -64}, {170, 190}));
  p->rouletteKanryouText = Txt(message(root, "rouletteKanryouText"));
  scene.rouletteKanryouEnsyutsu = engine::Ref<RouletteKanryouEnsyutsu>(p);
}

void buildRewardMas(GameScene& scene, GameObject* layer) {
  auto* p = stage<RewardMasKanryouEnsyutsu>(scene, layer, "rewardMasKanryouEnsyutsu", true, false);
  GameObject* root = &p->gameObject();
  p->gokou = Img(picture(root, "gokou", "gokou", {0, 155}, {160, 160}));
  // An image with zero alpha serves as an invisible carrier for the two tickets, so that one
  // reference moves, scales or hides the pair.
  GameObject* tickets = &ui::image(root, "ticketIcon", Color(1, 1, 1, 0), {0, 155}, {300, 140})->gameObject();
  p->ticketIcon = Obj(tickets);
  // The pair stands at -70 and 70, 128 wide, which leaves 12 between the tickets. The sprites are
  // still to be set through ticketIcons.
  for (std::size_t i = 0; i < 2; ++i)
    p->ticketIcons[i] = Img(picture(tickets, "ticketIcon" + std::to_string(i + 1), nullptr,
                                    {i == 0 ? -70.0f : 70.0f, 0}, {128, 128}));
  p->ribbon = Img(picture(root, "ribbon", "ribbon", {0, 240}, {380, 96}));
  engine::Image* frame = waku(root, "waku", {420, 150}, -60);
  p->waku = Img(frame);
  // A second, smaller pair on the frame, at -60 and 60. It is separate from the pair above, so a
  // ticket sprite has to be set on both.
  for (std::size_t i = 0; i < 2; ++i)
    p->wakuTicketIcons[i] = Img(picture(&frame->gameObject(), "wakuTicketIcon" + std::to_string(i + 1), nullptr,
                                        {i == 0 ? -60.0f : 60.0f, 0}, {96, 96}));
  p->penguinImage = Img(picture(root, "penguinImage", "penguin", {-200, -8}, {170, 190}));
  // The wording is fixed here and names two tickets. The number also lies in the two icon loops,
  // so another count means changing these together.
  p->ticketGetKanryouText = Txt(message(root, "ticketGetKanryouText", "サイコロチケットを\n2枚手に入れました！"));
  scene.rewardMasKanryouEnsyutsu = engine::Ref<RewardMasKanryouEnsyutsu>(p);
}

void buildKansyasai(GameScene& scene, GameObject* layer) {
  auto* p = stage<KansyasaiKanryouEnsyutsu>(scene, layer, "kansyasaiKanryouEnsyutsu", true, false);
  GameObject* root = &p->gameObject();
  // The rays stand 8 below the penguin's centre and are created before it; both share x 0, so keep
  // them aligned when moving either.
  p->gokou = Img(picture(root, "gokou", "gokou", {0, 198}, {160, 160}));
  p->penguinImage = Img(picture(root, "penguinImage", "penguin", {0, 206}, {170, 190}));
  engine::Image* frame = waku(root, "waku", {420, 130}, -60);
  p->waku = Img(frame);
  p->presentIcon = Img(picture(&frame->gameObject(), "presentIcon", nullptr, {-150, 0}, {80, 80}));
  // Keeps the present's proportions within its 80 square, whichever sprite is set.
  p->presentIcon->setPreserveAspect(true);
  moneyLine(&frame->gameObject(), "moneyText", {-16.8f, 0}, 40, p->moneyText1, p->moneyText2, p->moneyText3);
  // The text is fixed, while the present and its amount are left to be filled through the
  // references.
  p->presentGetKanryouText = Txt(message(root, "presentGetKanryouText", "感謝祭のプレゼントを\nもらいました！"));
  scene.kansyasaiKanryouEnsyutsu = engine::Ref<KansyasaiKanryouEnsyutsu>(p);
}

void buildTakaraGet(GameScene& scene, GameObject* layer) {
  // The same arrangement as the roulette prize but without an amount plate, so the explanation has
  // the lower band of the frame to itself.
  auto* p = stage<TakaraGetKanryouEnsyutsu>(scene, layer, "takaraGetKanryouEnsyutsu", true, false);
  GameObject* root = &p->gameObject();
  engine::Image* frame = waku(root, "itemWaku", {420, 300}, 156);
  p->itemWaku = Img(frame);
  GameObject* f = &frame->gameObject();
  p->itemImage = Img(picture(f, "itemImage", nullptr, {0, 60}, {128, 128}));
  p->itemNameText = Txt(label(f, "itemNameText", "", 28, {0, -30}, {400, 40}));
  engine::Text* setsumei = label(f, "itemSetsumeiText", "", 22, {0, -95}, {380, 70}, Color::rgb255(90, 60, 40));
  // Wraps within 380, which leaves 20 free on both sides of the 420 wide frame.
  setsumei->setWrap(true);
  p->itemSetsumeiText = Txt(setsumei);
  p->penguinImage = Img(picture(root, "penguinImage", "penguin", {-190, 31}, {170, 190}));
  p->takaraGetKanryouText = Txt(message(root, "takaraGetKanryouText"));
  scene.takaraGetKanryouEnsyutsu = engine::Ref<TakaraGetKanryouEnsyutsu>(p);
}

}  // namespace

// The builders do not depend on one another, as each writes to its own field of the scene; their
// order decides the order of the roots under the layer. A new presentation needs a field in the
// scene and a call here.
void BoardLayout::buildKanryouEnsyutsus(GameScene& scene, GameObject* popLayer) {
  buildStationKaihou(scene, popLayer);
  buildStationZouchiku(scene, popLayer);
  buildAnimalGet(scene, popLayer);
  buildAnimalRankUp(scene, popLayer);
  buildMokuhyouPresent(scene, popLayer);
  buildRoulette(scene, popLayer);
  buildRewardMas(scene, popLayer);
  buildKansyasai(scene, popLayer);
  buildTakaraGet(scene, popLayer);
}
