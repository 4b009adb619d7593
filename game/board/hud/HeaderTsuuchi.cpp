/*
 * Picks the tip shown on the header's ticker, animates the change of tip, and switches the records
 * badge. On a refresh, tsuuchiTextUpdate asks tsuuchiChoose for a tip number; a tip called for by
 * the board's state comes first, then the random range, and otherwise the current tip stays.
 * Numbers are checked against the tips table on the way, so a rule whose record is absent yields
 * to the next one. The current number, the time since the last reset and the last refresh time
 * carry over between calls, so the result depends on earlier refreshes.
 */
#include "board/hud/Header.h"

#include "app/MyUtil.h"
#include "app/PopAnimation.h"
#include "app/Tutility.h"
#include "board/hud/Footer.h"
#include "board/hud/Notice.h"
#include "board/hud/UILayerController.h"
#include "board/progression/AnimalList.h"
#include "board/progression/StationList.h"
#include "board/scene/BoardViews.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr int32_t kRandomTipFirst = 10;
constexpr int32_t kRandomTipLast = 16;
constexpr float kRandomTipSeconds = 60;

}  // namespace

// Goals count from 1, so entry 0 is skipped, and the scan stops at the first goal whose next star
// is reached. Goals without data or a star count are passed over.
void Header::noticeUpdate() {
  Notice* badge = jissekiButtonNotice.get();
  if (!badge) return;
  const StatusManager* st = StatusManager::Instance();
  const auto& datas = Pro::Instance()->mokuhyouDatas;
  bool reached = false;
  for (std::size_t i = 1; i < st->mokuhyouTasseiJoukyous.size() && !reached; ++i) {
    if (i >= st->mokuhyouTasseiStarNums.size() || i >= datas.size() || !datas[i]) continue;
    const int32_t stars = st->mokuhyouTasseiStarNums[i];
    // The star limit is tested first, so no target is asked for beyond the last star.
    reached = stars < StatusManager::MOKUHYOU_STAR_NUM_MAX &&
              st->mokuhyouTasseiJoukyous[i] >= datas[i]->getMokuhyou(stars);
  }
  badge->gameObject().setActive(reached);
}

bool Header::tipExists(int32_t no) {
  const auto& tips = Pro::Instance()->tsuuchiDatas;
  // Record 0 never counts as a tip, which lets 0 stand for "no tip" in the rules below.
  if (no >= 1 && static_cast<std::size_t>(no) < tips.size() && tips[no]) return true;
  // A tip the table lacks is passed over as if its rule did not apply, so the ticker keeps showing
  // something sensible; the fault is logged once per tip.
  if (missingTips_.insert(no).second) engine::Log::error("通知テキストがありません: ", no);
  return false;
}

const std::string* Header::tipText(int32_t no) {
  return tipExists(no) ? &Pro::Instance()->tsuuchiDatas[no]->tsuuchi() : nullptr;
}

// Looks at the next door only: at level 2, k is 3 and the condition and price of item
// OJAMA_ITEM_INDEX_ADD + 3 are tested. Past door 6, or with a negative condition, there is no tip.
bool Header::doorTip() const {
  const StatusManager* st = StatusManager::Instance();
  const int32_t k = st->ojamaKaihouLevel + 1;
  if (k > 6) return false;
  const int32_t itemNo = StatusManager::OJAMA_ITEM_INDEX_ADD + k;
  const Pro* pro = Pro::Instance();
  const int32_t needed = pro->getOjamaKaihouCondition(itemNo);
  return needed >= 0 && needed <= st->getStationKaihouNum() && pro->getOjamaKaihouPrice(itemNo) <= st->money;
}

bool Header::stationTip() const {
  const StatusManager* st = StatusManager::Instance();
  const auto& datas = Pro::Instance()->stationDatas;
  for (std::size_t s = 1; s < st->stationLevels.size(); ++s) {
    const int32_t level = st->stationLevels[s];
    if (level < 1 || level >= StatusManager::STATION_LV_MAX || s >= datas.size() || !datas[s]) continue;
    // The money must cover ten times the next level's price: at a price of 500 the tip applies
    // from 5000.
    if (st->money >= 10 * datas[s]->getLvupPrice(level)) return true;
  }
  return false;
}

// Rules 1 to 9: a tip that the moment calls for; 0 when none applies.
int32_t Header::priorityTip(std::string& appended) {
  const StatusManager* st = StatusManager::Instance();
  const GameScene* scene = gameScene.get();
  const UILayerController* layer = scene ? scene->uiLayerController.get() : nullptr;
  const Footer* footer = scene ? scene->footer.get() : nullptr;
  const auto pick = [this](int32_t no) { return tipExists(no) ? no : 0; };
  // The suffix is written only once tip 7 is known to exist, so falling through to a later rule
  // leaves `appended` empty.
  if (layer && BoardViews::shown(layer->stationList)) {
    if (st->moneyRewardInterval >= 1 && tipExists(7)) {
      appended = Tutility::secHenkan(st->moneyRewardInterval);
      return 7;
    }
    if (st->moneyRewardInterval < 1 && tipExists(6)) return 6;
  }
  if (layer && BoardViews::shown(layer->animalList)) {
    if (st->heartRewardInterval >= 1 && tipExists(9)) {
      appended = Tutility::secHenkan(st->heartRewardInterval);
      return 9;
    }
    if (st->heartRewardInterval < 1 && tipExists(8)) return 8;
  }
  // Row order is the priority. The second row reads the badge that noticeUpdate switches, so the
  // badge must be refreshed first for tip 3 to follow it.
  const std::pair<bool, int32_t> rules[] = {
      {footer && BoardViews::shown(footer->stationListButtonNotice), 2},
      {BoardViews::shown(jissekiButtonNotice) != nullptr, 3},
      {footer && BoardViews::shown(footer->animalListButtonNotice), 4},
      {footer && BoardViews::shown(footer->penguinScoutButtonNotice), 5},
  };
  for (const auto& [applies, no] : rules)
    if (applies && pick(no)) return no;
  if (doorTip() && pick(21)) return 21;
  if (st->kayaku > 0 && pick(1)) return 1;
  if (stationTip() && pick(22)) return 22;
  return 0;
}

int32_t Header::tsuuchiChoose(std::string& appended) {
  // The timer follows the board's time between two refreshes; the header itself runs no step.
  const double now = world().time().time;
  // The first refresh has no earlier time to compare with, so it adds nothing.
  if (tsuuchiClock_ >= 0) tsuuchiTextKeikaTime += static_cast<float>(now - tsuuchiClock_);
  tsuuchiClock_ = now;
  appended.clear();
  if (const int32_t no = priorityTip(appended)) return no;
  // When a priority tip ends, the ticker returns to tip 10 with a fresh timer instead of drawing
  // at once.
  if ((tsuuchiNo < kRandomTipFirst || tsuuchiNo > kRandomTipLast) && tipExists(kRandomTipFirst)) {
    tsuuchiTextKeikaTime = 0;
    return kRandomTipFirst;
  }
  if (tsuuchiTextKeikaTime >= kRandomTipSeconds) {
    // The draw resets the timer even when it repeats the current tip (then nothing moves).
    const int32_t drawn = MyUtil::xGetRandom(kRandomTipFirst, kRandomTipLast);
    tsuuchiTextKeikaTime = 0;
    // If the drawn tip has no record, the current one stays for another full period, as the timer
    // is already reset.
    if (tipExists(drawn)) return drawn;
  }
  return tsuuchiNo;
}

void Header::tsuuchiTextUpdate() {
  std::string appended;
  const int32_t no = tsuuchiChoose(appended);
  // Only a change of number starts the slide; the appended text takes no part in the comparison.
  if (no == tsuuchiNo) return;
  const std::string* tip = tipText(no);
  if (!tip) return;
  tsuuchiNo = no;
  engine::Text* text = tsuuchiText.get();
  if (text) {
    engine::RectTransform* rect = text->gameObject().rectTransform();
    // Built here and copied into the callback, which runs half a second later when `appended` is
    // gone.
    const std::string shown = *tip + appended;
    PopAnimation::kill(tsuuchiTextSequence);
    tsuuchiTextSequence = engine::tweens::sequence(world(), &gameObject());
    tsuuchiTextSequence->append(engine::tweens::anchorPosX(*rect, -425, 0.5f));
    // With the old text out on the left, the rectangle jumps to the right edge and takes the new
    // text there, so the swap is not seen in the middle.
    tsuuchiTextSequence->appendCallback([text, rect, shown] {
      rect->setAnchoredPosition({425, 0});
      text->setText(shown);
    });
    tsuuchiTextSequence->append(engine::tweens::anchorPosX(*rect, 0, 0.5f));
  }
  if (engine::Image* penguin = penguinIcon.get()) {
    engine::Transform& t = penguin->transform();
    PopAnimation::kill(penguinIconSequence);
    penguinIconSequence = engine::tweens::sequence(world(), &gameObject());
    // Two nods of 10 degrees and back, 0.8 s in all.
    for (float z : {10.0f, 0.0f, 10.0f, 0.0f})
      penguinIconSequence->append(engine::tweens::rotateLocal(t, {0, 0, z}, 0.2f));
  }
}
