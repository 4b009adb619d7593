/*
 * Assembles the two popups about income earned while the player was away: one offering the amount,
 * one confirming its doubled form. Each builder gets its component from P::root, hangs pictures
 * and texts on the component's waku and stores references to the parts that stay reachable later.
 * It then registers the buttons under small numbers, switches the popup off and puts it in the
 * scene. Both popups lay out their money through moneyTexts, so a change of spacing there moves
 * both.
 */
#include "board/layout/BoardLayout.h"

#include "board/layout/ProgressionPopParts.h"
#include "board/progression/HouchiBonusPop.h"
#include "board/progression/HouchiPop.h"
#include "board/scene/GameScene.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using Img = engine::Ref<engine::Image>;
using Txt = engine::Ref<engine::Text>;
using P = ProgressionPopParts;

namespace {

const Color kPink = Color::rgb255(202, 48, 84);
const Color kGold = Color::rgb255(150, 100, 10);
const Color kCoin = Color::rgb255(255, 200, 60);

// The money in three texts (whole part with its point, decimals, unit) side by side about x.
void moneyTexts(GameObject* parent, float x, float y, float size, Txt& t1, Txt& t2, Txt& t3) {
  // Positions are box centres. The right-aligned whole part ends at x - 60 + 110 = x + 50, exactly
  // where the left-aligned decimals start (x + 72 - 22), so the two read as one number whatever
  // the digit count. For x = 10 the seam lies at 60 and the unit starts at 96. Changing a box
  // width without its centre opens a gap or an overlap.
  t1 = Txt(P::text(parent, "moneyText1", "0.", size, kGold, {x - 60, y}, {220, size + 12}, false,
                   TextAnchor::MiddleRight));
  t2 = Txt(P::text(parent, "moneyText2", "00", size * 0.7f, kGold, {x + 72, y - 4}, {44, size}, false,
                   TextAnchor::MiddleLeft));
  t3 = Txt(P::text(parent, "moneyText3", "", size, kGold, {x + 116, y}, {60, size + 12}, false,
                   TextAnchor::MiddleLeft));
}

// The time away: a clock, the minutes, then the meter from 0 to the longest absence that pays,
// labelled at both ends, and the longest absence written out under it.
void timeRows(HouchiPop& p, GameObject* waku) {
  P::picture(waku, "clock", "放置ポップ_時計", Color::rgb255(120, 190, 230), {-196, 36}, {56, 56});
  P::text(waku, "timeLabel", "るすにしていた時間", 22, HudParts::kDarkInk, {-30, 36}, {260, 34}, false,
          TextAnchor::MiddleLeft);
  // Right-aligned to end at x 200, just where the unit's box begins (214 - 15 = 199), so one to
  // three digits all stay against the unit.
  p.houchiTimeText = Txt(P::text(waku, "houchiTimeText", "0", 34, kPink, {140, 36}, {120, 44}, false,
                                 TextAnchor::MiddleRight));
  P::text(waku, "timeUnit", "分", 22, HudParts::kDarkInk, {214, 32}, {30, 34});
  P::picture(waku, "meterBack", "目標_バー背景", Color::rgb255(90, 80, 70), {0, -18}, {420, 28});
  // Same place and size as meterBack, so the filled part covers the background exactly; keep the
  // two rectangles equal.
  engine::Image* meter = P::picture(waku, "meter", "放置ポップ_メーター", Color::rgb255(120, 200, 90), {0, -18}, {420, 28});
  meter->setFilled(true);
  p.meter = Img(meter);
  P::text(waku, "timeStart", "0", 18, HudParts::kDarkInk, {-200, -50}, {60, 26});
  p.timeEndText = Txt(P::text(waku, "timeEndText", "180", 18, HudParts::kDarkInk, {200, -50}, {70, 26}));
  P::text(waku, "maxLabel", "さいだい", 20, HudParts::kDarkInk, {-125, -92}, {100, 30}, false, TextAnchor::MiddleRight);
  // Reads as one sentence with its neighbours: the number ends at -54 + 34 = -20 and the text
  // after it starts at 83 - 95 = -12. The longest absence also stands in timeEndText, so a new
  // value has to reach both texts.
  p.houchiTimeMaxText = Txt(P::text(waku, "houchiTimeMaxText", "180", 24, HudParts::kDarkInk, {-54, -92}, {68, 30},
                                    false, TextAnchor::MiddleRight));
  P::text(waku, "maxUnit", "分までためられます", 20, HudParts::kDarkInk, {83, -92}, {190, 30}, false,
          TextAnchor::MiddleLeft);
}

// The income earned while away: the amount on a plate, the time away against the longest absence
// that pays, the video that doubles it and the OK. No return: it closes by OK or a watched video.
void buildHouchiPop(GameScene& scene, GameObject* layer) {
  auto* p = P::root<HouchiPop>(scene, layer, "houchiPop", {540, 620});
  GameObject* waku = p->waku.get();
  P::text(waku, "title", "おかえりなさい！", 36, HudParts::kDarkInk, {0, 250}, {500, 50});
  P::text(waku, "message", "るすのあいだに駅がかせいだコイン", 22, HudParts::kDarkInk, {0, 200}, {500, 36});
  GameObject* plate =
      &P::picture(waku, "moneyPlate", "放置ポップ_コインわく", Color::rgb255(255, 236, 190), {0, 120}, {440, 90})
           ->gameObject();
  P::picture(plate, "coin", "アイテムポップ用アイコン_コイン", kCoin, {-170, 2}, {68, 68});
  // The coin and the amount are children of the plate, so their coordinates count from its centre
  // and they move with it.
  moneyTexts(plate, 10, 0, 42, p->moneyText1, p->moneyText2, p->moneyText3);
  timeRows(*p, waku);
  engine::Image* video = P::button(waku, "rewardButton", "スロット_動画ボタン", Color::rgb255(46, 194, 126),
                                   {-120, -200}, {240, 84});
  P::picture(&video->gameObject(), "videoIcon", "放置ポップ_動画アイコン", HudParts::kInk, {-84, 0}, {44, 34});
  P::text(&video->gameObject(), "label", "動画で2ばい", 28, HudParts::kInk, {22, 0}, {180, 84}, true);
  p->rewardButton = Img(video);
  // Button numbers are local to a popup: here 1 is the video and 2 is OK, while in the bonus popup
  // OK is 1.
  p->addButton(&video->gameObject(), 1);
  engine::Image* ok =
      P::button(waku, "okButton", "生き物ポップ_はいボタン", HudParts::kButton, {140, -200}, {200, 84}, "OK", 32);
  p->okButton = Img(ok);
  p->addButton(&ok->gameObject(), 2);
  // Starts hidden; the reference stored in the scene is how it is reached to be opened.
  p->gameObject().setActive(false);
  scene.houchiPop = engine::Ref<HouchiPop>(p);
}

// The doubled amount a watched video paid.
void buildHouchiBonusPop(GameScene& scene, GameObject* layer) {
  auto* p = P::root<HouchiBonusPop>(scene, layer, "houchiBonusPop", {480, 440});
  GameObject* waku = p->waku.get();
  P::text(waku, "title", "ボーナス！", 38, kPink, {0, 160}, {440, 50});
  P::picture(waku, "coin", "アイテムポップ用アイコン_コイン", kCoin, {0, 70}, {110, 110});
  // Sits over the coin's upper right corner: the coin reaches x 55 and y 125, the badge covers x
  // 38 to 122 and y 76 to 132.
  GameObject* badge = &P::picture(waku, "badge", "放置ポップ_2ばい", kPink, {80, 104}, {84, 56})->gameObject();
  P::text(badge, "label", "2ばい", 22, HudParts::kInk, {0, 0}, {84, 40}, true);
  moneyTexts(waku, -10, -30, 42, p->moneyText1, p->moneyText2, p->moneyText3);
  P::text(waku, "message", "2ばいのコインをうけとりました", 22, HudParts::kDarkInk, {0, -88}, {440, 36});
  engine::Image* ok =
      P::button(waku, "okButton", "生き物ポップ_はいボタン", HudParts::kButton, {0, -160}, {200, 76}, "OK", 30);
  p->okButton = Img(ok);
  p->addButton(&ok->gameObject(), 1);
  p->gameObject().setActive(false);
  scene.houchiBonusPop = engine::Ref<HouchiBonusPop>(p);
}

}  // namespace

void BoardLayout::buildHouchiPops(GameScene& scene, GameObject* popLayer) {
  buildHouchiPop(scene, popLayer);
  buildHouchiBonusPop(scene, popLayer);
}
