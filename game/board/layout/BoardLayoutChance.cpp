/*
 * Builds the popups and the 3D stages of three chance events: a penguin merchant, a fortune-teller
 * with two boxes and a penguin giving presents. buildChancePops drives it all: the popups go under
 * the given layer, then the stages go under the scene's dorvalin object if there is one. Each
 * builder fills in the references its popup or event object holds, leaves the finished root
 * inactive and stores it in a GameScene field, which is how other code reaches it. Popup and stage
 * share no direct link here; both hold a reference to the same GameScene.
 */
#include "board/layout/BoardLayout.h"

#include <string>

#include "board/events/CoinHeartNejiMasKakuninPop.h"
#include "board/events/CoinHeartNejiMasKanryouPop.h"
#include "board/events/CoinHeartNejiMasPop.h"
#include "board/events/PenguinMoneyEventPop.h"
#include "board/events/TakaraBigSmallEventKakuninPop.h"
#include "board/events/TakaraBigSmallEventPop.h"
#include "board/layout/BoardModels.h"
#include "board/layout/HudParts.h"
#include "board/layout/PenguinModel.h"
#include "board/scene/GameScene.h"
#include "board/world/CoinHeartNejiMasEventObject.h"
#include "board/world/CoinHeartNejiMasPenguin.h"
#include "board/world/MasCoin.h"
#include "board/world/Penguin.h"
#include "board/world/PenguinMoneyEventObject.h"
#include "board/world/TakaraBigSmallEventObject.h"
#include "board/world/TakaraBigSmallPenguin.h"
#include "engine/core/World.h"
#include "engine/nav/NavWalkable.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
namespace ui = engine::ui;
namespace meshes = engine::meshes;

namespace {

using Img = engine::Ref<engine::Image>;
using Txt = engine::Ref<engine::Text>;

const Color kTitleInk = Color::rgb255(60, 80, 120);
const Color kMoneyInk = Color::rgb255(170, 90, 20);

// A hidden popup's root over a dimmed screen, with its frame and its title.
template <class T>
T* popRoot(GameScene& scene, GameObject* layer, const std::string& name, const std::string& title,
           glm::vec2 wakuSize) {
  // The root is still active on return. Each caller adds its own contents to waku, registers its
  // buttons and then deactivates the root itself, so a new popup built on this has to do the same
  // or it shows at once. T must offer gameScene and waku.
  GameObject* root = ui::fill(layer, name);
  root->addComponent<engine::CanvasGroup>();
  T* p = root->addComponent<T>();
  p->gameScene = engine::Ref<GameScene>(&scene);
  // A raycast target far larger than the frame, so that taps beside the frame land on the dimming
  // instead of on what lies under the popup.
  ui::image(root, "dim", Color(0, 0, 0, 0.45f), {0, 0}, {4000, 4000})->setRaycastTarget(true);
  GameObject* waku = &HudParts::frame(root, "waku", {0, 30}, wakuSize)->gameObject();
  p->waku = engine::Ref<GameObject>(waku);
  // The title follows the frame's size: a 540 by 500 frame puts it at y = 250 - 52 = 198 with a
  // width of 500, so 20 stay free on either side.
  HudParts::label(waku, "title", title, 34, {0, wakuSize.y * 0.5f - 52}, {wakuSize.x - 40, 56}, kTitleInk);
  return p;
}

// The size is a box to fit the sprite into, not its final shape, because the aspect is preserved.
// The plate is white so that it adds no tint of its own to the sprite.
engine::Image* picture(GameObject* parent, const std::string& name, const char* sprite, glm::vec2 at, glm::vec2 size) {
  engine::Image* i = HudParts::plate(parent, name, Color(1, 1, 1), at, size);
  i->setSprite(HudParts::sprite(sprite));
  i->setPreserveAspect(true);
  return i;
}

// A money amount in three texts: the whole part with its point (moved by the popups), the
// hundredths and the unit.
void moneyLine(GameObject* parent, const std::string& prefix, glm::vec2 at, float size, Txt& t1, Txt& t2, Txt& t3) {
  // The whole part is right-aligned and the hundredths are left-aligned so that they meet at one
  // edge. The first box is 200 wide, so it ends at at.x + 100; the second is 40 wide around at.x +
  // 120, so it starts there too. The unit starts at at.x + 152 - 22 = at.x + 130. These offsets do
  // not scale with the font size, so a much larger size needs new ones. All three texts start
  // empty and are handed back through t1 to t3.
  t1 = Txt(HudParts::label(parent, prefix + "1", "", size, at, {200, size + 8}, kMoneyInk, TextAnchor::MiddleRight));
  t2 = Txt(HudParts::label(parent, prefix + "2", "", size * 0.75f, {at.x + 120, at.y - 2}, {40, size}, kMoneyInk,
                           TextAnchor::MiddleLeft));
  t3 = Txt(HudParts::label(parent, prefix + "3", "", size, {at.x + 152, at.y}, {44, size + 8}, kMoneyInk,
                           TextAnchor::MiddleLeft));
}

// An announcement: the title, the event's picture, its words and the OK (bit 1).
template <class T>
void intro(GameScene& s, GameObject* layer, engine::Ref<T>& field, const std::string& name, const char* sprite,
           const std::string& message) {
  // T is deduced from the reference passed as field, so the field's type alone decides which popup
  // component is created. Besides what popRoot needs, T must have yesButton and addButton. The
  // title is the same for all announcements.
  T* p = popRoot<T>(s, layer, name, "ハテナマス", {540, 500});
  GameObject* w = p->waku.get();
  picture(w, "picture", sprite, {0, 62}, {240, 180});
  engine::Text* t = HudParts::label(w, "message", message, 26, {0, -84}, {480, 84}, HudParts::kDarkInk);
  // The messages carry their own line breaks; wrapping also catches a line that is wider than the
  // 480 of the label.
  t->setWrap(true);
  engine::Image* yes = HudParts::button(w, "yesButton", "OK", HudParts::kButton, {0, -178}, {220, 76}, 30);
  p->yesButton = Img(yes);
  p->addButton(&yes->gameObject(), 1);
  p->gameObject().setActive(false);
  field = engine::Ref<T>(p);
}

void boxChoice(GameScene& s, GameObject* layer) {
  auto* p = popRoot<TakaraBigSmallEventKakuninPop>(s, layer, "takaraBigSmallEventKakuninPop", "どちらの箱をあける？",
                                                   {560, 460});
  GameObject* w = p->waku.get();
  // Both buttons are 230 square although the pictures differ in size, so the two choices are
  // equally easy to hit. Centred at -130 and 130, they end at -15 and 15, which leaves a gap of
  // 30. Picture and label are children of the button and move with it.
  engine::Image* big = HudParts::button(w, "bigBoxButton", "", Color(1, 1, 1), {-130, 0}, {230, 230});
  picture(&big->gameObject(), "box", "イベント_大きい箱", {0, 14}, {200, 170});
  HudParts::label(&big->gameObject(), "label", "大きい箱", 28, {0, -88}, {200, 40}, HudParts::kDarkInk);
  engine::Image* small = HudParts::button(w, "smallBoxButton", "", Color(1, 1, 1), {130, 0}, {230, 230});
  picture(&small->gameObject(), "box", "イベント_小さい箱", {0, 4}, {120, 100});
  HudParts::label(&small->gameObject(), "label", "小さい箱", 28, {0, -88}, {200, 40}, HudParts::kDarkInk);
  HudParts::label(w, "hint", "お宝が入っているのはどっち？", 24, {0, -164}, {480, 40}, HudParts::kDarkInk);
  p->bigBoxButton = Img(big);
  p->smallBoxButton = Img(small);
  // The bits tell the answers apart: 1 is the big box, 2 is the small one.
  p->addButton(&big->gameObject(), 1);
  p->addButton(&small->gameObject(), 2);
  p->gameObject().setActive(false);
  s.takaraBigSmallEventKakuninPop = engine::Ref<TakaraBigSmallEventKakuninPop>(p);
}

// One offer row: a button with the prize's icon and its amount.
engine::Image* offerRow(GameObject* w, const std::string& name, const char* icon, float y) {
  // Only the row and its icon are made here; the caller adds the amount text and registers the
  // button with its bit. Rows are 96 high and the callers place them 110 apart (96, -14, -124), so
  // 14 stay free between them.
  engine::Image* row = HudParts::button(w, name, "", Color::rgb255(255, 244, 214), {0, y}, {460, 96});
  picture(&row->gameObject(), "icon", icon, {-170, 0}, {76, 76});
  return row;
}

void offers(GameScene& s, GameObject* layer) {
  auto* p = popRoot<CoinHeartNejiMasKakuninPop>(s, layer, "coinHeartNejiMasKakuninPop", "どれか1つえらんでね！",
                                                {540, 520});
  GameObject* w = p->waku.get();
  engine::Image* money = offerRow(w, "moneyButton", "アイテムポップ用アイコン_コイン", 96);
  // Money needs the three-part line because of its hundredths; hearts and neji each get a single
  // text. All of them are empty until an amount is set.
  moneyLine(&money->gameObject(), "moneyText", {-20, 0}, 38, p->moneyText1, p->moneyText2, p->moneyText3);
  engine::Image* heart = offerRow(w, "heartButton", "アイテムポップ用アイコン_ハート", -14);
  p->heartText = Txt(HudParts::label(&heart->gameObject(), "heartText", "", 38, {40, 0}, {240, 50}, kMoneyInk));
  engine::Image* neji = offerRow(w, "nejiButton", "アイテムポップ用アイコン_ねじ", -124);
  p->nejiText = Txt(HudParts::label(&neji->gameObject(), "nejiText", "", 38, {40, 0}, {240, 50}, kMoneyInk));
  HudParts::label(w, "hint", "ペンギンからのプレゼント", 22, {0, -204}, {480, 36}, HudParts::kDarkInk);
  p->moneyButton = Img(money);
  p->heartButton = Img(heart);
  p->nejiButton = Img(neji);
  // Each button owns one bit, hence 1, 2, 4 and not 1, 2, 3: a value of 3 would be the same as the
  // first two bits together.
  p->addButton(&money->gameObject(), 1);
  p->addButton(&heart->gameObject(), 2);
  p->addButton(&neji->gameObject(), 4);
  p->gameObject().setActive(false);
  s.coinHeartNejiMasKakuninPop = engine::Ref<CoinHeartNejiMasKakuninPop>(p);
}

void present(GameScene& s, GameObject* layer) {
  auto* p = popRoot<CoinHeartNejiMasKanryouPop>(s, layer, "coinHeartNejiMasKanryouPop", "プレゼントをもらった！",
                                                {520, 440});
  GameObject* w = p->waku.get();
  HudParts::panel(w, "light", Color::rgb255(255, 240, 190), {0, 46}, {180, 150});
  // The coin is just the sprite the popup is built with. The image is kept in presentIcon, so it
  // can be given another sprite later.
  p->presentIcon = Img(picture(w, "presentIcon", "アイテムポップ用アイコン_コイン", {0, 46}, {120, 120}));
  moneyLine(w, "moneyText", {-16.8f, -70}, 40, p->moneyText1, p->moneyText2, p->moneyText3);
  engine::Image* ok = HudParts::button(w, "closeButton", "OK", HudParts::kButton, {0, -158}, {220, 76}, 30);
  p->closeButton = Img(ok);
  p->addButton(&ok->gameObject(), 1);
  p->gameObject().setActive(false);
  s.coinHeartNejiMasKanryouPop = engine::Ref<CoinHeartNejiMasKanryouPop>(p);
}

// ---- the stages, on the seabed past the board's lower edge, so that nothing stands between
// them and the camera that looks at them from further out ----

const Color kSand = Color::rgb255(232, 214, 168);

GameObject* stageRoot(GameScene& s, const std::string& name, Color rug, float x) {
  // Dereferences dorvalin, so it must exist before any stage is built. The callers pass x = -60, 0
  // and 60 to keep the stages apart along one line.
  GameObject* root = BoardModels::node(s.dorvalin.get(), name, {x, 0, -560});
  // Twice the board's size, so the close-up at a field of view of 3 shows the penguins large.
  root->transform().setLocalScale(2);
  // Heights are stacked by hand: the floor is 0.12 thick around y = 0.06 and so ends at 0.12, and
  // the rug is 0.06 thick around 0.15 and so spans 0.12 to 0.18, resting on the floor without
  // sharing a face with it.
  BoardModels::part(root, "floor", meshes::cylinder(7.5f, 0.12f, 24), kSand, {0, 0.06f, 0});
  BoardModels::part(root, "rug", meshes::cylinder(3.2f, 0.06f, 20), rug, {0, 0.15f, 0.4f});
  return root;
}

engine::Ref<GameObject> cameraPoint(GameObject* root, glm::vec3 at) {
  return engine::Ref<GameObject>(BoardModels::node(root, "cameraPoint", at));
}

GameObject* itemPoint(Penguin& p, glm::vec3 at) {
  // A child of the penguin, so the point follows its moves and turns; the position is in the
  // penguin's own frame. It is also stored in the penguin's itemPoint, and the return value is
  // merely a convenience.
  GameObject* g = BoardModels::node(&p.gameObject(), "itemPoint", at);
  p.itemPoint = engine::Ref<GameObject>(g);
  return g;
}

void merchant(GameScene& s) {
  // The one stage whose penguin walks, which is why it alone gets a walkable ground and start and
  // end points.
  GameObject* root = stageRoot(s, "penguinMoneyEventObject", Color::rgb255(120, 170, 90), -60);
  auto* o = root->addComponent<PenguinMoneyEventObject>();
  o->gameScene = engine::Ref<GameScene>(&s);
  auto* ground = root->addComponent<engine::NavWalkable>();
  // The surface number becomes a bit: a surface of 3 would give the mask 8. The penguin below is
  // built with the same NAV_SURFACE, and the two have to agree for him to find this ground.
  ground->setSurfaceMask(1u << PenguinMoneyEventObject::NAV_SURFACE);
  // The plane has to cover the whole walk, which runs between the end points at x = 14 and x =
  // -14, well beyond the visible floor. Doubled by the root's scale, an end point lies 28 from
  // this stage's centre and 32 from the next stage's.
  ground->geometry().addPlane({0, 0, 0}, {34, 10});
  // His stall behind him: a counter with goods and an awning.
  const Color wood = Color::rgb255(160, 110, 64);
  BoardModels::part(root, "counter", meshes::box({4, 1.2f, 1.2f}), wood, {0, 0.6f, 2.6f});
  for (float x : {-1.2f, 0.0f, 1.2f})
    BoardModels::part(root, "goods", meshes::box({0.7f, 0.5f, 0.7f}), Color::rgb255(230, 120, 90), {x, 1.45f, 2.6f});
  for (float x : {-1.9f, 1.9f})
    BoardModels::part(root, "pole", meshes::box({0.15f, 3.2f, 0.15f}), wood, {x, 1.6f, 3.1f});
  BoardModels::part(root, "awning", meshes::box({4.4f, 0.2f, 1.8f}), Color::rgb255(230, 80, 70), {0, 3.2f, 2.6f},
                    {-12, 0, 0});
  o->cameraPoint = cameraPoint(root, {0, 1.6f, 0});
  o->penguinStartPoint = engine::Ref<GameObject>(BoardModels::node(root, "penguinStartPoint", {0, 0, 0.6f}));
  // The half turn makes him face negative z, with the stall at z = 2.6 at his back.
  o->penguinStartPoint->transform().setLocalEulerAngles({0, 180, 0});
  o->penguinEndPoint1 = engine::Ref<GameObject>(BoardModels::node(root, "penguinEndPoint1", {14, 0, 0.6f}));
  o->penguinEndPoint2 = engine::Ref<GameObject>(BoardModels::node(root, "penguinEndPoint2", {-14, 0, 0.6f}));
  GameObject* g = PenguinModel::build(root, "penguin", PenguinMoneyEventObject::NAV_SURFACE);
  Penguin* p = g->getComponent<Penguin>();
  p->gameScene = engine::Ref<GameScene>(&s);
  // Attached to the penguin and not to the stage, so the hat walks along with him.
  BoardModels::part(g, "hat", meshes::cylinder(0.45f, 0.35f, 12), Color::rgb255(90, 60, 40), {0, 2.05f, 0});
  itemPoint(*p, {0.75f, 1.0f, 0.35f});
  o->penguin = engine::Ref<Penguin>(p);
  // The banknote bundle: a stack of green notes with a band.
  GameObject* bundle = BoardModels::node(root, "satsutabaPrefab");
  BoardModels::part(bundle, "notes", meshes::box({0.7f, 0.35f, 0.4f}), Color::rgb255(120, 190, 110));
  BoardModels::part(bundle, "band", meshes::box({0.16f, 0.38f, 0.42f}), Color::rgb255(250, 236, 180));
  // Switched off on its own as well as through the root: activating the stage must not show the
  // bundle. It still belongs to this stage, so destroying the stage would take the scene's
  // satsutabaPrefab with it.
  bundle->setActive(false);
  s.satsutabaPrefab = engine::Ref<GameObject>(bundle);
  root->setActive(false);
  s.penguinMoneyEventObject = engine::Ref<PenguinMoneyEventObject>(o);
}

// A treasure box with its lid hinged on the back edge, and its win sparkle.
GameObject* box(GameObject* root, const std::string& name, glm::vec3 at, float scale, engine::Ref<GameObject>& lidField,
                engine::Ref<engine::ParticleSystem>& sparkle) {
  const Color wood = Color::rgb255(150, 86, 44), band = Color::rgb255(236, 190, 70);
  GameObject* g = BoardModels::node(root, name, at);
  g->transform().setLocalScale(scale);
  BoardModels::part(g, "body", meshes::box({1.6f, 1.0f, 1.1f}), wood, {0, 0.5f, 0});
  // Slightly wider and deeper than the body (1.65 against 1.6, 1.15 against 1.1), so that the band
  // stands out and its faces do not flicker against the wood.
  BoardModels::part(g, "band", meshes::box({1.65f, 0.18f, 1.15f}), band, {0, 0.75f, 0});
  // The node sits exactly on the body's top back edge: the body is 1.0 high and reaches from z =
  // -0.55 to 0.55. The lid's parts are shifted forward by 0.55 to cover the body again, so turning
  // this node about x swings the lid open instead of spinning it around its middle.
  GameObject* lid = BoardModels::node(g, name + "Futa", {0, 1.0f, -0.55f});
  BoardModels::part(lid, "top", meshes::box({1.6f, 0.35f, 1.1f}), wood, {0, 0.17f, 0.55f});
  BoardModels::part(lid, "lock", meshes::box({0.3f, 0.35f, 0.12f}), band, {0, 0.05f, 1.12f});
  lidField = engine::Ref<GameObject>(lid);
  // A child of the stage and not of the box, so the box's scale does not shrink or enlarge the
  // sparkle; the height is therefore scaled by hand. With at.y = 0.15, the big box (1.3) gets y =
  // 0.15 + 1.56 = 1.71 and the small one (0.7) gets 0.15 + 0.84 = 0.99.
  GameObject* fx = BoardModels::node(root, name + "Particle", at + glm::vec3{0, 1.2f * scale, 0});
  auto* ps = fx->addComponent<engine::ParticleSystem>();
  engine::ParticleSettings& st = ps->settings();
  st.looping = true;
  // Together with the inactive node below, this makes activation the trigger: switching the node
  // on starts the sparkle, and as it loops, it runs until it is switched off. At 30 particles a
  // second living at most 1.2 seconds, about 36 are alive at once.
  st.playOnEnable = true;
  st.rate = 30;
  st.duration = 2;
  st.lifetimeMin = 0.6f;
  st.lifetimeMax = 1.2f;
  st.speedMin = 1.5f;
  st.speedMax = 3.5f;
  st.sizeMin = 0.15f;
  st.sizeMax = 0.35f;
  st.sizeAtEnd = 0.05f;
  st.coneAngle = 35;
  st.colorOverLife = engine::ColorGradient::fadeOut(Color::rgb255(255, 224, 90));
  fx->setActive(false);
  sparkle = engine::Ref<engine::ParticleSystem>(ps);
  return g;
}

void fortuneTeller(GameScene& s) {
  GameObject* root = stageRoot(s, "takaraBigSmallEventObject", Color::rgb255(120, 90, 170), 0);
  auto* o = root->addComponent<TakaraBigSmallEventObject>();
  o->gameScene = engine::Ref<GameScene>(&s);
  o->cameraPoint = cameraPoint(root, {0, 1.4f, 0});
  // The call returns the box itself and fills in the lid and the particle reference through its
  // last two arguments, so one line sets three fields of the event object.
  o->takaraBig = engine::Ref<GameObject>(box(root, "takaraBig", {-1.9f, 0.15f, -0.6f}, 1.3f, o->takaraBigFuta,
                                             o->takaraBigParticle));
  o->takaraSmall = engine::Ref<GameObject>(box(root, "takaraSmall", {1.9f, 0.15f, -0.6f}, 0.7f, o->takaraSmallFuta,
                                               o->takaraSmallParticle));
  // Her table with its crystal ball, and the fortune-teller behind it.
  BoardModels::part(root, "table", meshes::cylinder(0.9f, 1.0f, 16), Color::rgb255(90, 50, 120), {0, 0.5f, 1.6f});
  BoardModels::part(root, "ball", meshes::sphere(0.45f, 12, 8), Color::rgb255(190, 220, 255), {0, 1.45f, 1.6f});
  // The -1 stands in the place where the merchant passes his surface number: this stage has no
  // walkable ground, and the penguin is simply placed by its transform. The class given to build
  // must be the one fetched by getComponent below.
  GameObject* g = PenguinModel::build<TakaraBigSmallPenguin>(root, "takaraBigSmallPenguin", -1);
  g->transform().setLocalPosition({0, 0.15f, 2.6f});
  g->transform().setLocalEulerAngles({0, 180, 0});
  BoardModels::part(g, "hood", meshes::cone(0.7f, 0.9f, 12), Color::rgb255(110, 60, 150), {0, 2.1f, 0});
  o->takaraBigSmallPenguin = engine::Ref<TakaraBigSmallPenguin>(g->getComponent<TakaraBigSmallPenguin>());
  root->setActive(false);
  s.takaraBigSmallEventObject = engine::Ref<TakaraBigSmallEventObject>(o);
}

// A present: a spinning pickup figure like the square markers'.
engine::Ref<GameObject> presentPrefab(GameObject* parent, const std::string& name, int kind) {
  // The scale goes on the inner figure and not on the outer node, so whoever places the present
  // can set the outer node's transform without losing the 0.6.
  GameObject* g = BoardModels::node(parent, name);
  GameObject* fig = BoardModels::node(g, "figure");
  fig->transform().setLocalScale(0.6f);
  // Kind 1 is the coin and 2 the heart; any other value gives the neji, made of a six-sided head
  // and a shaft. The coin's cylinder would lie flat like the floor, so it is turned by 90 degrees
  // to stand on its edge.
  if (kind == 1) {
    BoardModels::part(fig, "coin", meshes::cylinder(0.75f, 0.2f, 14), Color::rgb255(255, 206, 64), {0, 0, 0},
                      {90, 0, 0});
  } else if (kind == 2) {
    BoardModels::part(fig, "heart", BoardModels::heart(0.4f), Color::rgb255(238, 70, 110), {0, 0, 0.1f});
  } else {
    BoardModels::part(fig, "head", meshes::cylinder(0.6f, 0.3f, 6), Color::rgb255(170, 180, 196), {0, 0.5f, 0});
    BoardModels::part(fig, "shaft", meshes::cylinder(0.22f, 1.1f, 6), Color::rgb255(130, 140, 156), {0, -0.2f, 0});
  }
  g->addComponent<MasCoin>();
  g->setActive(false);
  return engine::Ref<GameObject>(g);
}

void giver(GameScene& s) {
  GameObject* root = stageRoot(s, "coinHeartNejiMasEventObject", Color::rgb255(220, 120, 150), 60);
  auto* o = root->addComponent<CoinHeartNejiMasEventObject>();
  o->gameScene = engine::Ref<GameScene>(&s);
  o->cameraPoint = cameraPoint(root, {0, 1.5f, 0});
  const Color wood = Color::rgb255(170, 120, 70);
  BoardModels::part(root, "seat", meshes::box({1.6f, 0.2f, 1.4f}), wood, {0, 0.8f, 1.0f});
  BoardModels::part(root, "back", meshes::box({1.6f, 1.6f, 0.2f}), wood, {0, 1.7f, 1.7f});
  for (float x : {-0.65f, 0.65f})
    for (float z : {0.45f, 1.55f})
      BoardModels::part(root, "leg", meshes::box({0.16f, 0.8f, 0.16f}), wood, {x, 0.4f, z});
  // The three presents on offer, wrapped, beside the chair.
  const Color wraps[] = {Color::rgb255(255, 206, 64), Color::rgb255(238, 90, 130), Color::rgb255(150, 170, 200)};
  // The first gift stands left of the chair and the other two on the right, one behind the other:
  // (-2.2, 0.2), (2.2, 0.2) and (2.0, 1.6) in x and z. The 1.4 between the last two keeps the 0.8
  // deep boxes from touching.
  for (int i = 0; i < 3; ++i) {
    const float x = i == 0 ? -2.2f : i == 1 ? 2.2f : 2.0f;
    const float z = i == 2 ? 1.6f : 0.2f;
    BoardModels::part(root, "gift", meshes::box({0.8f, 0.8f, 0.8f}), wraps[i], {x, 0.55f, z});
    BoardModels::part(root, "ribbon", meshes::box({0.84f, 0.84f, 0.16f}), Color::rgb255(250, 250, 250), {x, 0.55f, z});
  }
  GameObject* g = PenguinModel::build<CoinHeartNejiMasPenguin>(root, "coinHeartNejiMasPenguin", -1);
  // Seated by numbers: the seat is 0.2 thick around y = 0.8, so its top is at 0.9, and z = 1.0 is
  // its middle. Moving the chair means moving the penguin too. The half turn puts the chair's back
  // behind it.
  g->transform().setLocalPosition({0, 0.9f, 1.0f});
  g->transform().setLocalEulerAngles({0, 180, 0});
  auto* p = g->getComponent<CoinHeartNejiMasPenguin>();
  itemPoint(*p, {0, 1.3f, 0.9f});
  o->coinHeartNejiMasPenguin = engine::Ref<CoinHeartNejiMasPenguin>(p);
  // The three presents are kept under this stage but handed to the scene. Each is inactive by
  // itself, so activating the stage does not make them appear.
  s.coinPrefab = presentPrefab(root, "coinPrefab", 1);
  s.heartCoinPrefab = presentPrefab(root, "heartCoinPrefab", 2);
  s.nejiCoinPrefab = presentPrefab(root, "nejiCoinPrefab", 3);
  root->setActive(false);
  s.coinHeartNejiMasEventObject = engine::Ref<CoinHeartNejiMasEventObject>(o);
}

}  // namespace

// The popups do not depend on the stages and are built in any case.
void BoardLayout::buildChancePops(GameScene& scene, GameObject* popLayer) {
  intro(scene, popLayer, scene.penguinMoneyEventPop, "penguinMoneyEventPop", "イベント_商人ペンギン",
        "商人ペンギンがやってきた！\n何かこまっているみたい・・・");
  intro(scene, popLayer, scene.takaraBigSmallEventPop, "takaraBigSmallEventPop", "イベント_占いペンギン",
        "占いペンギンがあらわれた！\n大きい箱か小さい箱をえらんでね！");
  intro(scene, popLayer, scene.coinHeartNejiMasPop, "coinHeartNejiMasPop", "イベント_プレゼントペンギン",
        "ペンギンがプレゼントを\n用意してくれているみたい！");
  boxChoice(scene, popLayer);
  offers(scene, popLayer);
  present(scene, popLayer);
  // All three stages hang below dorvalin and stageRoot does not check for it. Without it, the
  // scene's three event objects and its four prefabs (satsutabaPrefab and the three presents) are
  // not assigned here, so code using them has to allow for that.
  if (scene.dorvalin) {
    merchant(scene);
    fortuneTeller(scene);
    giver(scene);
  }
}
