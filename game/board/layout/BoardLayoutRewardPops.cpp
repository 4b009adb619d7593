/*
 * Builds four pops around rewards for watching a video: an offer with a money and a heart button,
 * one done pop for money, one for hearts, and the skill charge question. ProgressionPopParts makes
 * the roots, texts, pictures and buttons; the builders here place them, give the pop references to
 * the parts whose content can change, and register its buttons by number. A pop ends up inactive
 * and referenced from GameScene, where other code can find it. The builders do not read each
 * other's results; they share the scene and the layer they build into.
 */
#include "board/layout/BoardLayout.h"

#include "board/layout/ProgressionPopParts.h"
#include "board/progression/HeartDougaRewardKanryouPop.h"
#include "board/progression/MoneyDougaRewardKanryouPop.h"
#include "board/progression/MoneyHeartDougaRewardPop.h"
#include "board/progression/SkillChargeKakuninPop.h"
#include "board/scene/GameScene.h"

using engine::Color;
using engine::GameObject;
using Img = engine::Ref<engine::Image>;
using Txt = engine::Ref<engine::Text>;

namespace {

// Besides the heart amounts, this tints the icon of both done pops, the coin included.
const Color kPink = Color::rgb255(202, 48, 84);
const Color kGold = Color::rgb255(150, 100, 10);

// The money in three texts (whole part with its point, decimals, unit) side by side about x.
void moneyTexts(GameObject* parent, float x, float y, float size, Color color, Txt& t1, Txt& t2, Txt& t3) {
  // The three texts go out through the reference parameters, so the pop that owns those fields can
  // write the amount later; "0.", "00" and the empty unit are what they start with.
  t1 = Txt(ProgressionPopParts::text(parent, "moneyText1", "0.", size, color, {x - 30, y}, {140, size + 12}, false,
                          engine::TextAnchor::MiddleRight));
  // Decimals are set at 70% of the main size and 4 units lower: size 30 gives 21, size 40 gives
  // 28.
  t2 = Txt(ProgressionPopParts::text(parent, "moneyText2", "00", size * 0.7f, color, {x + 22, y - 4}, {44, size},
                          false, engine::TextAnchor::MiddleLeft));
  t3 = Txt(ProgressionPopParts::text(parent, "moneyText3", "", size, color, {x + 66, y}, {50, size + 12}, false,
                          engine::TextAnchor::MiddleLeft));
}

// One reward's button ("money" or "heart"): its face, its icon, the video mark, and the cooldown
// plate over it (hidden).
engine::Image* rewardButton(GameObject* waku, const std::string& kind, const std::string& face, float x,
                            const std::string& iconSprite, Color tint, Img& icon, Img& plate, Txt& countdown) {
  // The button is returned, while icon, plate and countdown come back through the references. The
  // kind goes in front of the node names, as in "moneyImage" or "heartIntervalText". A caller that
  // adds an amount to the button afterwards has to move the plate to the end again, because the
  // plate is created here before that text.
  engine::Image* b = ProgressionPopParts::button(waku, kind + "RewardButton", face, tint, {x, -10}, {230, 280});
  GameObject* g = &b->gameObject();
  icon = Img(ProgressionPopParts::picture(g, kind + "Image", iconSprite, tint, {0, 60}, {96, 96}));
  ProgressionPopParts::picture(g, "videoMark", "動画リワード_動画マーク", Color::rgb255(46, 194, 126), {0, -100}, {180, 52});
  ProgressionPopParts::text(g, "videoLabel", "動画をみる", 22, HudParts::kInk, {10, -100}, {160, 40}, true);
  plate = Img(ProgressionPopParts::picture(g, kind + "IntervalWaku", "動画リワード_待ち時間わく", Color(0, 0, 0, 0.6f), {0, 0},
                                {230, 280}));
  // Caption and countdown are children of the plate, so switching the plate on or off takes both
  // with it. The "15:00" is a starting text, replaced through the countdown reference.
  GameObject* wait = &plate->gameObject();
  ProgressionPopParts::text(wait, "caption", "つぎまで", 22, HudParts::kInk, {0, 30}, {200, 36}, true);
  countdown = Txt(ProgressionPopParts::text(wait, kind + "IntervalText", "15:00", 40, HudParts::kInk, {0, -20}, {200, 56}, true));
  wait->setActive(false);
  return b;
}

void buildOffer(GameScene& scene, GameObject* layer) {
  // Filled by root through its last argument. The backdrop is kept twice: as the pop's bg image
  // and as its button 1, so a tap beside the panel reaches the pop too.
  engine::Image* dim = nullptr;
  auto* p = ProgressionPopParts::root<MoneyHeartDougaRewardPop>(scene, layer, "moneyHeartDougaRewardPop", {560, 620}, &dim);
  GameObject* waku = p->waku.get();
  p->bg = Img(dim);
  p->addButton(&dim->gameObject(), 1);
  ProgressionPopParts::text(waku, "title", "動画をみてごほうびをもらおう", 30, HudParts::kDarkInk, {0, 250}, {520, 50});
  // With centres at -130 and 130 and a width of 230, the two buttons span -245 to -15 and 15 to
  // 245, which leaves a gap of 30 inside the 560 wide panel. This call also sets
  // moneyIntervalWaku, which the reordering below relies on.
  engine::Image* money = rewardButton(waku, "money", "動画リワード_コインボタン", -130, "アイテムポップ用アイコン_コイン",
                                      Color::rgb255(255, 200, 60), p->moneyImage, p->moneyIntervalWaku,
                                      p->moneyIntervalText);
  moneyTexts(&money->gameObject(), -20, -20, 30, kGold, p->moneyText1, p->moneyText2, p->moneyText3);
  // The plate goes over the amount as well.
  p->moneyIntervalWaku->gameObject().setSiblingIndex(money->gameObject().childCount() - 1);
  p->moneyRewardButton = Img(money);
  p->addButton(&money->gameObject(), 2);
  engine::Image* heart = rewardButton(waku, "heart", "動画リワード_ハートボタン", 130, "アイテムポップ用アイコン_ハート",
                                      Color::rgb255(255, 150, 170), p->heartImage, p->heartIntervalWaku,
                                      p->heartIntervalText);
  p->heartText = Txt(ProgressionPopParts::text(&heart->gameObject(), "heartText", "300", 32, kPink, {0, -20}, {200, 44}));
  // Same reordering as for money: heartText was added after the plate, so without this the number
  // would show on top of the cooldown.
  p->heartIntervalWaku->gameObject().setSiblingIndex(heart->gameObject().childCount() - 1);
  p->heartRewardButton = Img(heart);
  // The numbers in this pop are 1, 2, 4 and 8, no two alike. An added button needs a number of its
  // own, or the pop could not tell it from another.
  p->addButton(&heart->gameObject(), 4);
  engine::Image* back = ProgressionPopParts::button(waku, "returnButton", "サイコロ_もどるボタン", HudParts::kCancel, {0, -235},
                                         {150, 76}, "もどる", 26);
  p->returnButton = Img(back);
  p->addButton(&back->gameObject(), 8);
  p->gameObject().setActive(false);
  scene.moneyHeartDougaRewardPop = engine::Ref<MoneyHeartDougaRewardPop>(p);
}

// Common frame of the two done pops. T must be a pop with a waku and addButton, as used below. The
// result is already inactive but not yet on the scene: the caller adds the amount at the height
// left free between icon and message, then stores the reference.
template <class T>
T* donePop(GameScene& scene, GameObject* layer, const std::string& name, const std::string& iconSprite,
           const std::string& message) {
  auto* p = ProgressionPopParts::root<T>(scene, layer, name, {480, 420});
  GameObject* waku = p->waku.get();
  ProgressionPopParts::text(waku, "title", "ごほうびをもらった！", 32, HudParts::kDarkInk, {0, 150}, {440, 50});
  ProgressionPopParts::picture(waku, "icon", iconSprite, kPink, {0, 50}, {110, 110});
  ProgressionPopParts::text(waku, "message", message, 22, HudParts::kDarkInk, {0, -90}, {440, 36});
  engine::Image* ok =
      ProgressionPopParts::button(waku, "okButton", "生き物ポップ_はいボタン", HudParts::kButton, {0, -150}, {200, 76}, "OK", 30);
  p->addButton(&ok->gameObject(), 1);
  p->gameObject().setActive(false);
  return p;
}

void buildDonePops(GameScene& scene, GameObject* layer) {
  auto* money = donePop<MoneyDougaRewardKanryouPop>(scene, layer, "moneyDougaRewardKanryouPop",
                                                     "アイテムポップ用アイコン_コイン", "コインをうけとりました");
  // The amount hangs under waku, not under the icon, so its position counts from the panel: y -30
  // lies between the icon at 50 and the message at -90.
  moneyTexts(money->waku.get(), -20, -30, 40, kGold, money->moneyText1, money->moneyText2, money->moneyText3);
  scene.moneyDougaRewardKanryouPop = engine::Ref<MoneyDougaRewardKanryouPop>(money);
  auto* heart = donePop<HeartDougaRewardKanryouPop>(scene, layer, "heartDougaRewardKanryouPop",
                                                     "アイテムポップ用アイコン_ハート", "ハートをうけとりました");
  heart->heartText = Txt(ProgressionPopParts::text(heart->waku.get(), "heartText", "300", 40, kPink, {0, -30}, {300, 56}));
  scene.heartDougaRewardKanryouPop = engine::Ref<HeartDougaRewardKanryouPop>(heart);
}

void buildSkillCharge(GameScene& scene, GameObject* layer) {
  engine::Image* dim = nullptr;
  auto* p = ProgressionPopParts::root<SkillChargeKakuninPop>(scene, layer, "skillChargeKakuninPop", {520, 500}, &dim);
  GameObject* waku = p->waku.get();
  // The backdrop is button 1 here as in the offer, but unlike there the pop gets no bg reference
  // to it.
  p->addButton(&dim->gameObject(), 1);
  ProgressionPopParts::text(waku, "title", "スキルチャージ", 34, HudParts::kDarkInk, {0, 190}, {480, 50});
  ProgressionPopParts::picture(waku, "icon", "スキルチャージポップ_アイコン", Color::rgb255(255, 200, 60), {0, 80}, {130, 130});
  engine::Text* m = ProgressionPopParts::text(waku, "message", "動画をみると\nすべてのスキルが\nすぐに使えるようになります", 24,
                                   HudParts::kDarkInk, {0, -40}, {460, 110});
  m->setWrap(true);
  // The video button is wider than the way back, so the pair is not symmetric: 240 wide at 100
  // spans -20 to 220, and 150 wide at -130 spans -205 to -55.
  engine::Image* video = ProgressionPopParts::button(waku, "rewardButton", "スロット_動画ボタン", Color::rgb255(46, 194, 126),
                                          {100, -180}, {240, 84}, "動画をみる", 28);
  p->addButton(&video->gameObject(), 2);
  engine::Image* back = ProgressionPopParts::button(waku, "returnButton", "サイコロ_もどるボタン", HudParts::kCancel,
                                         {-130, -180}, {150, 76}, "もどる", 26);
  p->addButton(&back->gameObject(), 4);
  // Hidden last, once the parts are in place; showing the pop is left to whoever uses the scene's
  // reference.
  p->gameObject().setActive(false);
  scene.skillChargeKakuninPop = engine::Ref<SkillChargeKakuninPop>(p);
}

}  // namespace

void BoardLayout::buildRewardPops(GameScene& scene, GameObject* popLayer) {
  buildOffer(scene, popLayer);
  buildDonePops(scene, popLayer);
  buildSkillCharge(scene, popLayer);
}
