/*
 * Builds what belongs to the board's special squares: the pops for the penguin bank, mini game,
 * reward, thanks festival, warp and door squares, plus the objects that stand on the seabed for
 * some of them. The pops follow one pattern: PopParts::root makes the frame, title and helpers
 * fill its waku, buttons are registered with a number, and the pop is made inactive and referenced
 * from GameScene. Seabed objects are built under the scene's dorvalin object and skipped when it
 * is missing, while the pops are built either way. Parts whose content changes are handed over
 * through the pop's own reference fields.
 */
#include "board/layout/BoardLayout.h"

#include "board/events/KansyasaiMasEventObject.h"
#include "board/events/KansyasaiMasPop.h"
#include "board/events/MiniGameMasPop.h"
#include "board/events/PenguinBankMasEventObject.h"
#include "board/events/PenguinBankMasKakuninPop.h"
#include "board/events/PenguinBankMasKanryouPop.h"
#include "board/events/PenguinBankMasPop.h"
#include "board/events/PenguinBankMasRewardPop.h"
#include "board/events/PenguinBankMasRishiPop.h"
#include "board/events/RewardMasEventObject.h"
#include "board/events/RewardMasKakuninPop.h"
#include "board/events/RewardMasPop.h"
#include "board/events/WarpEventMasPop.h"
#include "board/events/WarpPop.h"
#include "board/events/OjamaKaihouOshirasePop.h"
#include "board/events/OjamaKaihouPop.h"
#include "board/events/OjamaPop.h"
#include "board/layout/BoardModels.h"
#include "board/layout/PopParts.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "board/world/WarpAirship.h"

using engine::Color;
using engine::GameObject;
using Img = engine::Ref<engine::Image>;

namespace {

const Color kTitle = Color::rgb255(40, 60, 90);

void title(GameObject* waku, const std::string& s, float y) {
  HudParts::label(waku, "title", s, 34, {0, y}, {500, 50}, kTitle);
}

engine::Image* bankIcon(GameObject* waku, glm::vec2 at, float size) {
  // The square is a limit, not the final shape: with the aspect kept, the picture fits inside it
  // undistorted. The other icons of these pops are set up the same way.
  engine::Image* icon = HudParts::plate(waku, "bankIcon", Color(1, 1, 1), at, {size, size});
  icon->setSprite(HudParts::sprite("地図アイコン_バンク"));
  icon->setPreserveAspect(true);
  return icon;
}

void buildPenguinBankMasPop(GameScene& scene, GameObject* layer) {
  // First of the bank's pops, shown on arrival. Its reference sits directly on the scene, whereas
  // the four that follow are grouped under scene.penguinBank.
  auto* p = PopParts::root<PenguinBankMasPop>(scene, layer, "penguinBankMasPop", {540, 460});
  GameObject* waku = p->waku.get();
  title(waku, "ペンギンバンク", 180);
  bankIcon(waku, {0, 95}, 100);
  PopParts::message(waku, "message",
                    "ペンギンバンクにとうちゃく！\n手持ちのお金の半分を預けられます。\n収入が増えると預金も増えるよ！",
                    25, {0, -40}, {480, 130});
  engine::Image* yes = PopParts::button(*p, waku, "yesButton", "入る", HudParts::kButton, {0, -165}, {220, 76}, 1);
  // This pop's field refers to the button's GameObject, while the other bank pops keep the Image.
  // The wrapping here follows the type of the field, so check it before copying a line between
  // builders.
  p->yesButton = engine::Ref<GameObject>(&yes->gameObject());
  p->gameObject().setActive(false);
  scene.penguinBankMasPop = engine::Ref<PenguinBankMasPop>(p);
}

void buildKakuninPop(GameScene& scene, GameObject* layer) {
  auto* p = PopParts::root<PenguinBankMasKakuninPop>(scene, layer, "penguinBankMasKakuninPop", {540, 460});
  GameObject* waku = p->waku.get();
  title(waku, "お金を預けますか？", 180);
  bankIcon(waku, {0, 105}, 80);
  // moneyPlate fills the three text references, so the pop can write the amount without searching
  // for the nodes by name.
  PopParts::moneyPlate(waku, "money", "預ける", {0, 25}, p->moneyText1, p->moneyText2, p->moneyText3);
  PopParts::message(waku, "message", "手持ちのお金の半分を預けます。\n収入が増えるほど多く戻ってきます。", 22,
                    {0, -60}, {480, 70});
  // Yes is on the right and no on the left: 220 wide at 124 and -124, they span 14 to 234 and -234
  // to -14, inside the 540 wide panel. Yes is registered as 1 and no as 2.
  p->yesButton = Img(PopParts::button(*p, waku, "yesButton", "預ける", HudParts::kButton, {124, -165}, {220, 76}, 1));
  p->noButton = Img(PopParts::button(*p, waku, "noButton", "やめる", HudParts::kCancel, {-124, -165}, {220, 76}, 2));
  p->gameObject().setActive(false);
  scene.penguinBank.penguinBankMasKakuninPop = engine::Ref<PenguinBankMasKakuninPop>(p);
}

void buildRishiPop(GameScene& scene, GameObject* layer) {
  // For a visit with money already in the bank. It is 100 units taller than the question before it
  // because it carries three money plates: principal, balance and the amount that could be added.
  auto* p = PopParts::root<PenguinBankMasRishiPop>(scene, layer, "penguinBankMasRishiPop", {540, 560});
  GameObject* waku = p->waku.get();
  title(waku, "ペンギンバンク", 230);
  bankIcon(waku, {0, 160}, 70);
  // The prefixes "gankin", "yokin" and "money" keep the three plates apart, and each fills its own
  // three text fields. Swapping the fields would show the right number under the wrong caption.
  PopParts::moneyPlate(waku, "gankin", "元金", {0, 85}, p->gankinText1, p->gankinText2, p->gankinText3);
  PopParts::moneyPlate(waku, "yokin", "残高", {0, 10}, p->yokinText1, p->yokinText2, p->yokinText3);
  PopParts::message(waku, "message", "収入が増えて残高も増えたよ！", 22, {0, -45}, {480, 36});
  PopParts::moneyPlate(waku, "money", "追加", {0, -100}, p->moneyText1, p->moneyText2, p->moneyText3);
  p->yesButton =
      Img(PopParts::button(*p, waku, "yesButton", "追加で預ける", HudParts::kButton, {124, -210}, {230, 76}, 1, 26));
  // In this pop button 2 withdraws and does not simply close, which is why it has an orange of its
  // own instead of the cancel colour.
  p->noButton =
      Img(PopParts::button(*p, waku, "noButton", "引き出す", Color::rgb255(240, 150, 40), {-124, -210}, {230, 76}, 2));
  p->gameObject().setActive(false);
  scene.penguinBank.penguinBankMasRishiPop = engine::Ref<PenguinBankMasRishiPop>(p);
}

void buildRewardPop(GameScene& scene, GameObject* layer) {
  auto* p = PopParts::root<PenguinBankMasRewardPop>(scene, layer, "penguinBankMasRewardPop", {520, 440});
  GameObject* waku = p->waku.get();
  title(waku, "お金を引き出しますか？", 170);
  PopParts::message(waku, "message", "動画を見ると\n残高の2倍を引き出せます！", 24, {0, 95}, {460, 80});
  // Made with an empty caption and a white tint, so the video sprite set next shows in its own
  // colours. The caption is added separately, 20 units right of the button's middle.
  engine::Image* reward = PopParts::button(*p, waku, "rewardButton", "", Color(1, 1, 1), {0, 0}, {300, 90}, 4);
  reward->setSprite(HudParts::sprite("スロット_動画ボタン"));
  HudParts::label(&reward->gameObject(), "label", "動画で2倍", 30, {20, 2}, {240, 80}, HudParts::kInk,
                  engine::TextAnchor::MiddleCenter, true);
  p->rewardButton = Img(reward);
  // Three ways out with different numbers: 4 for double by video, 1 for a plain withdrawal, 2 for
  // going back.
  p->yesButton = Img(PopParts::button(*p, waku, "yesButton", "引き出す", HudParts::kButton, {114, -130}, {210, 76}, 1));
  p->noButton = Img(PopParts::button(*p, waku, "noButton", "もどる", HudParts::kCancel, {-114, -130}, {210, 76}, 2));
  p->gameObject().setActive(false);
  scene.penguinBank.penguinBankMasRewardPop = engine::Ref<PenguinBankMasRewardPop>(p);
}

void buildKanryouPop(GameScene& scene, GameObject* layer) {
  auto* p = PopParts::root<PenguinBankMasKanryouPop>(scene, layer, "penguinBankMasKanryouPop", {520, 420});
  GameObject* waku = p->waku.get();
  title(waku, "お金を預けました！", 160);
  bankIcon(waku, {0, 85}, 80);
  // The plate shows the balance after the deposit, not the amount just paid in, hence the yokin
  // fields.
  PopParts::moneyPlate(waku, "yokin", "残高", {0, 0}, p->yokinText1, p->yokinText2, p->yokinText3);
  PopParts::message(waku, "message", "またのご利用をお待ちしております！", 22, {0, -60}, {460, 36});
  p->returnButton = Img(PopParts::button(*p, waku, "returnButton", "OK", HudParts::kButton, {0, -140}, {220, 76}, 1));
  p->gameObject().setActive(false);
  scene.penguinBank.penguinBankMasKanryouPop = engine::Ref<PenguinBankMasKanryouPop>(p);
}

}  // namespace

void BoardLayout::buildPenguinBankMas(GameScene& scene, GameObject* popLayer) {
  // The bank's object on the seabed needs dorvalin as its parent. Without it the reference is left
  // as it was, so code using penguinBankMasEventObject has to allow for an empty one.
  if (GameObject* seabed = scene.dorvalin.get())
    scene.penguinBank.penguinBankMasEventObject =
        engine::Ref<PenguinBankMasEventObject>(buildPenguinBankMasEventObject(seabed));
  buildPenguinBankMasPop(scene, popLayer);
  buildKakuninPop(scene, popLayer);
  buildRishiPop(scene, popLayer);
  buildRewardPop(scene, popLayer);
  buildKanryouPop(scene, popLayer);
}

void BoardLayout::buildMiniGameMasPop(GameScene& scene, GameObject* popLayer) {
  // The simplest form of these pops: fixed texts, one button with number 1, and no seabed object
  // to go with it.
  auto* p = PopParts::root<MiniGameMasPop>(scene, popLayer, "miniGameMasPop", {540, 480});
  GameObject* waku = p->waku.get();
  title(waku, "ミニゲームマス", 190);
  engine::Image* icon = HudParts::plate(waku, "miniGameIcon", Color(1, 1, 1), {0, 100}, {110, 110});
  icon->setSprite(HudParts::sprite("地図アイコン_ミニゲーム"));
  icon->setPreserveAspect(true);
  PopParts::message(waku, "message", "ルアーを落としてペンギンを\nつかまえよう！\nルアーを5こもらえるよ！", 26,
                    {0, -40}, {480, 130});
  engine::Image* yes = PopParts::button(*p, waku, "yesButton", "あそぶ", HudParts::kButton, {0, -175}, {220, 76}, 1);
  p->yesButton = engine::Ref<GameObject>(&yes->gameObject());
  p->gameObject().setActive(false);
  scene.miniGameMasPop = engine::Ref<MiniGameMasPop>(p);
}

namespace {

void buildRewardMasPops(GameScene& scene, GameObject* layer) {
  // Two pops in the order the player meets them: the arrival message, then the question whether to
  // take the present for a video.
  auto* p = PopParts::root<RewardMasPop>(scene, layer, "rewardMasPop", {540, 460});
  GameObject* waku = p->waku.get();
  title(waku, "リワードマス", 180);
  engine::Image* icon = HudParts::plate(waku, "rewardIcon", Color(1, 1, 1), {0, 95}, {100, 100});
  icon->setSprite(HudParts::sprite("地図アイコン_リワード"));
  icon->setPreserveAspect(true);
  PopParts::message(waku, "message", "ペンギンがよんでいるよ！\nプレゼントをもらいに行こう！", 26, {0, -30},
                    {480, 100});
  engine::Image* yes = PopParts::button(*p, waku, "yesButton", "行く", HudParts::kButton, {0, -165}, {220, 76}, 1);
  p->yesButton = engine::Ref<GameObject>(&yes->gameObject());
  p->gameObject().setActive(false);
  scene.rewardMasPop = engine::Ref<RewardMasPop>(p);

  auto* k = PopParts::root<RewardMasKakuninPop>(scene, layer, "rewardMasKakuninPop", {540, 480}, 0);
  GameObject* kw = k->waku.get();
  title(kw, "プレゼントをもらう？", 190);
  PopParts::message(kw, "message", "動画を見ると\nサイコロチケット2まいと\n火薬チケットがもらえるよ！", 26, {0, 70},
                    {480, 130});
  engine::Image* ticket = HudParts::plate(kw, "ticketImage", Color(1, 1, 1), {0, -40}, {150, 75});
  ticket->setSprite(HudParts::sprite("チケット1_a"));
  ticket->setPreserveAspect(true);
  // The accepting button has the video sprite and its own caption, as in the bank's doubling
  // offer, but here it is button 1 because there is no choice without a video besides refusing.
  engine::Image* video = PopParts::button(*k, kw, "yesButton", "", Color(1, 1, 1), {114, -165}, {220, 80}, 1);
  video->setSprite(HudParts::sprite("スロット_動画ボタン"));
  HudParts::label(&video->gameObject(), "label", "もらう", 30, {20, 2}, {180, 76}, HudParts::kInk,
                  engine::TextAnchor::MiddleCenter, true);
  k->yesButton = engine::Ref<GameObject>(&video->gameObject());
  engine::Image* no = PopParts::button(*k, kw, "noButton", "いらない", HudParts::kCancel, {-114, -165}, {210, 76}, 2);
  // Both choices are kept as GameObjects, unlike the bank's yes and no, which are Images.
  k->noButton = engine::Ref<GameObject>(&no->gameObject());
  k->gameObject().setActive(false);
  scene.rewardMasKakuninPop = engine::Ref<RewardMasKakuninPop>(k);
}

void buildKansyasaiMasPop(GameScene& scene, GameObject* layer) {
  // Same frame and positions as the reward square's arrival pop; name, icon, texts and target
  // reference differ.
  auto* p = PopParts::root<KansyasaiMasPop>(scene, layer, "kansyasaiMasPop", {540, 460});
  GameObject* waku = p->waku.get();
  title(waku, "感謝祭マス", 180);
  engine::Image* icon = HudParts::plate(waku, "kansyasaiIcon", Color(1, 1, 1), {0, 95}, {100, 100});
  icon->setSprite(HudParts::sprite("地図アイコン_感謝祭"));
  icon->setPreserveAspect(true);
  PopParts::message(waku, "message", "ペンギンたちが感謝祭を\nひらいてくれるよ！", 26, {0, -30}, {480, 100});
  engine::Image* yes = PopParts::button(*p, waku, "yesButton", "見に行く", HudParts::kButton, {0, -165}, {220, 76}, 1);
  p->yesButton = engine::Ref<GameObject>(&yes->gameObject());
  p->gameObject().setActive(false);
  scene.kansyasaiMasPop = engine::Ref<KansyasaiMasPop>(p);
}

}  // namespace

void BoardLayout::buildRewardKansyasaiMas(GameScene& scene, GameObject* popLayer) {
  // Both event objects share the one check: with no seabed neither is made, but the pops below
  // still are. The festival's builder also takes the scene, the reward's does not.
  if (GameObject* seabed = scene.dorvalin.get()) {
    scene.rewardMasEventObject = engine::Ref<RewardMasEventObject>(buildRewardMasEventObject(seabed));
    scene.kansyasaiMasEventObject =
        engine::Ref<KansyasaiMasEventObject>(buildKansyasaiMasEventObject(scene, seabed));
  }
  buildRewardMasPops(scene, popLayer);
  buildKansyasaiMasPop(scene, popLayer);
}

namespace {

void buildWarpPop(GameScene& scene, GameObject* layer) {
  auto* p = PopParts::root<WarpPop>(scene, layer, "warpPop", {540, 440});
  // The backdrop is looked up by the name "dim", which root must have given it. It serves as the
  // pop's bg and as button 1.
  GameObject* dim = p->gameObject().find("dim");
  p->bg = engine::Ref<GameObject>(dim);
  p->addButton(dim, 1);
  GameObject* waku = p->waku.get();
  title(waku, "飛行船でワープ", 170);
  // Starts empty, since the station is not known when the board is built; the pop writes the name
  // through this reference.
  p->stationNameText = engine::Ref<engine::Text>(
      HudParts::label(waku, "stationNameText", "", 30, {0, 90}, {480, 50}, Color::rgb255(180, 60, 30)));
  PopParts::message(waku, "message", "飛行船で汽車を運びます。\nワープしますか？", 26, {0, 5}, {480, 90});
  // Because the backdrop holds 1, yes is 2 and back is 4 here. The numbers have a meaning within
  // one pop only: in the bank's question, 2 is the refusal.
  engine::Image* yes = PopParts::button(*p, waku, "yesButton", "ワープする", HudParts::kButton, {114, -140}, {210, 76}, 2);
  engine::Image* back = PopParts::button(*p, waku, "returnButton", "もどる", HudParts::kCancel, {-114, -140}, {210, 76}, 4);
  p->yesButton = engine::Ref<GameObject>(&yes->gameObject());
  p->returnButton = engine::Ref<GameObject>(&back->gameObject());
  p->gameObject().setActive(false);
  scene.warpPop = engine::Ref<WarpPop>(p);
}

void buildWarpEventMasPop(GameScene& scene, GameObject* layer) {
  // The airship's pop asks, this one merely announces: its single button confirms, and there is no
  // way to decline.
  auto* p = PopParts::root<WarpEventMasPop>(scene, layer, "warpEventMasPop", {540, 440});
  GameObject* waku = p->waku.get();
  title(waku, "ワープマス", 170);
  engine::Image* icon = HudParts::plate(waku, "warpIcon", Color(1, 1, 1), {0, 85}, {100, 100});
  icon->setSprite(HudParts::sprite("地図アイコン_ワープ1"));
  icon->setPreserveAspect(true);
  PopParts::message(waku, "message", "ワープマスにとまった！\nどこかへ飛ばされるよ！", 26, {0, -30}, {480, 90});
  engine::Image* yes = PopParts::button(*p, waku, "yesButton", "OK", HudParts::kButton, {0, -150}, {220, 76}, 1);
  p->yesButton = engine::Ref<GameObject>(&yes->gameObject());
  p->gameObject().setActive(false);
  scene.warpEventMasPop = engine::Ref<WarpEventMasPop>(p);
}

}  // namespace

void BoardLayout::buildWarps(GameScene& scene, GameObject* popLayer) {
  // Airship and pops do not depend on each other during building, so a missing seabed costs the
  // airship alone.
  if (GameObject* seabed = scene.dorvalin.get()) scene.warpAirship = engine::Ref<WarpAirship>(buildWarpAirship(seabed));
  buildWarpPop(scene, popLayer);
  buildWarpEventMasPop(scene, popLayer);
}

namespace {

// The condition panel shared by the door's opening pop and its notice. Check mark and texts are
// returned through the references, so each pop controls its own copy. Both texts start empty, the
// second in red to stand out from the first.
void doorCondition(GameObject* waku, float y, engine::Ref<engine::Image>& check, engine::Ref<engine::Text>& t1,
                   engine::Ref<engine::Text>& t2) {
  engine::Image* panel = HudParts::panel(waku, "joukenWaku", Color::rgb255(255, 236, 190), {0, y}, {460, 110});
  GameObject* p = &panel->gameObject();
  engine::Image* tick = HudParts::plate(p, "checkImage1", Color(1, 1, 1), {-180, 0}, {64, 64});
  tick->setSprite(HudParts::sprite("扉解放ポップ_チェック"));
  check = engine::Ref<engine::Image>(tick);
  t1 = engine::Ref<engine::Text>(HudParts::label(p, "joukenText1", "", 28, {30, 22}, {360, 40}, HudParts::kDarkInk));
  t2 = engine::Ref<engine::Text>(
      HudParts::label(p, "joukenText2", "", 28, {30, -24}, {360, 40}, Color::rgb255(200, 60, 40)));
}

engine::Image* doorIcon(GameObject* waku, glm::vec2 at) {
  // The 90 unit box fits above the condition panel in both pops: in the opening pop it ends at 100
  // and the panel begins at 95, in the notice both meet at 90.
  engine::Image* icon = HudParts::plate(waku, "doorIcon", Color(1, 1, 1), at, {90, 90});
  icon->setSprite(HudParts::sprite("地図_扉ロック"));
  icon->setPreserveAspect(true);
  return icon;
}

void buildOjamaPop(GameScene& scene, GameObject* layer) {
  auto* p = PopParts::root<OjamaPop>(scene, layer, "ojamaPop", {540, 540});
  // The lookup is used without a check, so the root must have a "dim" child carrying an Image.
  // Unlike WarpPop, this pop keeps the Image as its bg.
  engine::Image* dim = p->gameObject().find("dim")->getComponent<engine::Image>();
  p->bg = engine::Ref<engine::Image>(dim);
  p->addButton(&dim->gameObject(), 1);
  GameObject* waku = p->waku.get();
  title(waku, "扉を開けますか？", 220);
  doorIcon(waku, {0, 145});
  doorCondition(waku, 40, p->checkImage1, p->joukenText1, p->joukenText2);
  // This button is put together by hand from a plate: it has to be a raycast target and carry a
  // Button component before it is registered as 4 below. It holds a caption and the price side by
  // side, and both are its children, so they move and hide with it.
  engine::Image* open = HudParts::plate(waku, "kaihouButton", Color(1, 1, 1), {0, -90}, {330, 110});
  open->setRaycastTarget(true);
  open->gameObject().addComponent<engine::Button>();
  GameObject* o = &open->gameObject();
  HudParts::label(o, "label", "開ける", 30, {-60, 4}, {120, 60}, HudParts::kInk, engine::TextAnchor::MiddleCenter, true);
  // Connects the three price texts to the pop, so the amount on the button can follow the door
  // being asked about.
  PopParts::moneyLine(o, "kaihouButtonPriceText", {-20, 4}, 30, Color(1, 1, 1), p->kaihouButtonPriceText1,
                      p->kaihouButtonPriceText2, p->kaihouButtonPriceText3);
  p->kaihouButton = engine::Ref<engine::Image>(open);
  p->addButton(o, 4);
  // Backdrop, close and open are 1, 2 and 4 in this pop; here the number does not follow the order
  // in which they are added.
  p->closeButton = engine::Ref<engine::Image>(
      PopParts::button(*p, waku, "closeButton", "とじる", HudParts::kCancel, {0, -205}, {200, 70}, 2));
  p->gameObject().setActive(false);
  scene.ojamaPop = engine::Ref<OjamaPop>(p);
}

void buildOjamaKaihouPop(GameScene& scene, GameObject* layer) {
  // Shown after opening. It has neither condition nor price, so the close button is the one part
  // the pop needs a reference to.
  auto* p = PopParts::root<OjamaKaihouPop>(scene, layer, "ojamaKaihouPop", {540, 420});
  GameObject* waku = p->waku.get();
  title(waku, "扉が開いた！", 160);
  doorIcon(waku, {0, 80});
  PopParts::message(waku, "message", "新しいエリアに\n行けるようになったよ！", 28, {0, -25}, {480, 90});
  engine::Image* ok = PopParts::button(*p, waku, "closeButton", "OK", HudParts::kButton, {0, -145}, {220, 76}, 1);
  p->closeButton = engine::Ref<GameObject>(&ok->gameObject());
  p->gameObject().setActive(false);
  scene.ojamaKaihouPop = engine::Ref<OjamaKaihouPop>(p);
}

void buildOjamaKaihouOshirasePop(GameScene& scene, GameObject* layer) {
  // Explains what a door needs without offering to open it: the same condition panel as OjamaPop,
  // but the price is a plain line of text and OK is the sole button.
  auto* p = PopParts::root<OjamaKaihouOshirasePop>(scene, layer, "ojamaKaihouOshirasePop", {540, 520});
  GameObject* waku = p->waku.get();
  title(waku, "扉のじょうけん", 210);
  doorIcon(waku, {0, 135});
  doorCondition(waku, 35, p->checkImage1, p->joukenText1, p->joukenText2);
  HudParts::label(waku, "priceCaption", "開けるのに必要なお金", 24, {0, -50}, {460, 36}, HudParts::kDarkInk);
  // The price is on the panel itself under its caption, not inside a button, and has its own
  // kaihouPriceText fields.
  PopParts::moneyLine(waku, "kaihouPriceText", {-40, -95}, 34, Color::rgb255(180, 60, 30), p->kaihouPriceText1,
                      p->kaihouPriceText2, p->kaihouPriceText3);
  p->okButton = engine::Ref<engine::Image>(
      PopParts::button(*p, waku, "okButton", "OK", HudParts::kButton, {0, -195}, {220, 76}, 1));
  p->gameObject().setActive(false);
  scene.ojamaKaihouOshirasePop = engine::Ref<OjamaKaihouOshirasePop>(p);
}

// The sparkle of an opened door and, for each level 1 to 6, the point it plays at: door k's square.
void buildOjamaKaihouPoints(GameScene& scene) {
  GameObject* seabed = scene.dorvalin.get();
  // With no seabed the function leaves both the points and the particle reference untouched.
  if (!seabed) return;
  GameObject* points = BoardModels::node(seabed, "ojamaKaihouPoints");
  // Clears what was there and puts an empty reference at index 0, so that level k is found at
  // index k without subtracting 1. After the loop the list has 7 entries, of which 1 to 6 are
  // usable.
  scene.ojamaKaihouPoints.assign(1, {});
  const Pro* pro = Pro::Instance();
  for (int32_t k = 1; k <= 6; ++k) {
    // Door places are looked up by item index, which is the level plus a fixed offset: level 3
    // asks for OJAMA_ITEM_INDEX_ADD + 3.
    const PlaceXY at = pro->getOjamaPlaceXY(StatusManager::OJAMA_ITEM_INDEX_ADD + k);
    scene.ojamaKaihouPoints.emplace_back(BoardModels::node(points, "ojamaKaihouPoint" + std::to_string(k),
                                                           GameScene::cellWorldPosition(at.x, at.y, 2)));
  }
  // One particle system serves the six doors, so it has to be moved to the wanted point before it
  // plays.
  GameObject* g = BoardModels::node(seabed, "ojamaKaihouParticle");
  auto* particles = g->addComponent<engine::ParticleSystem>();
  engine::ParticleSettings& s = particles->settings();
  s.duration = 3;
  s.looping = false;
  s.playOnEnable = false;
  // A run throws 60 particles at once and then 30 a second for 3 seconds, about 150 in all. Those
  // born last live up to 2 seconds more, so the sparkle can be visible for about 5 seconds.
  s.rate = 30;
  s.bursts = {{0, 60}};
  s.lifetimeMin = 1;
  s.lifetimeMax = 2;
  s.speedMin = 3;
  s.speedMax = 8;
  s.sizeMin = 0.6f;
  s.sizeMax = 1.2f;
  s.coneAngle = 60;
  s.colorOverLife = engine::ColorGradient::fadeOut(Color::rgb255(255, 240, 140));
  // Inactive and not set to play on enable, so activating the object is not enough; the system
  // must also be started.
  g->setActive(false);
  scene.ojamaKaihouParticle = engine::Ref<engine::ParticleSystem>(particles);
}

}  // namespace

// The points and the sparkle need the seabed, the three pops do not, and the pops are built even
// when the first call returns early.
void BoardLayout::buildOjamaPops(GameScene& scene, GameObject* popLayer) {
  buildOjamaKaihouPoints(scene);
  buildOjamaPop(scene, popLayer);
  buildOjamaKaihouPop(scene, popLayer);
  buildOjamaKaihouOshirasePop(scene, popLayer);
}
