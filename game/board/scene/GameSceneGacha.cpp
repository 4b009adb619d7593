/*
 * Draws capsule prizes and pays them out. A roll from 1 to 100 selects a band, the band sets the
 * item and value, and footerGacha pays it before handing the same prize to the footer to present.
 * Until the player has agreed once in the popup, a tap opens that popup instead of drawing.
 */
#include "board/scene/GameScene.h"

#include "app/MyUtil.h"
#include "board/hud/Footer.h"
#include "board/hud/GachaCapsule.h"
#include "board/hud/GachaPop.h"
#include "board/scene/BoardViews.h"
#include "board/scene/GachaPrize.h"
#include "data/StatusManager.h"

namespace {

using SM = StatusManager;

// The upper ends of the bands of r: money, hearts, screws, gunpowder; then two rolls a ticket.
constexpr int32_t kMoneyTo = 23, kHeartTo = 46, kNejiTo = 69, kKayakuTo = 86, kRollMax = 100;

}  // namespace

// Holds no randomness, so the same roll and amount give the same prize. The bands cover 23, 23,
// 23, 17 and 14 of the 100 rolls; a roll outside them gives an empty prize.
GachaPrize GachaPrize::of(int32_t r, int32_t amount, double spec, bool skillNejiHeart) {
  if (r < 1 || r > kRollMax) return {};
  const double bairitsu = skillNejiHeart ? SM::SKILL_NEJI_HEART_BAIRITSU : 1.0;
  if (r <= kMoneyTo) return {SM::TSUUKA_ITEM_INDEX_ADD + 1, spec * amount};
  if (r <= kHeartTo) return {SM::TSUUKA_ITEM_INDEX_ADD + 2, amount * bairitsu};
  if (r <= kNejiTo) return {SM::TSUUKA_ITEM_INDEX_ADD + 3, amount * bairitsu};
  if (r <= kKayakuTo) return {SM::TSUUKA_ITEM_INDEX_ADD + 4, 1};
  // Rounding down pairs the rolls: 87 and 88 give (1 + 1) / 2 = 1 and (2 + 1) / 2 = 1, while 99
  // and 100 give ticket 7.
  return {SM::DICE_TICKET_ITEM_INDEX_ADD + (r - kKayakuTo + 1) / 2, 1};
}

GachaPrize GachaPrize::draw(double spec, bool skillNejiHeart) {
  const int32_t r = MyUtil::xGetRandom(1, kRollMax);
  // Stays 0 for gunpowder and tickets, whose value is fixed at 1 whatever the amount.
  int32_t amount = 0;
  if (r <= kMoneyTo)
    amount = MyUtil::xGetRandom(SM::TSUUKA_COIN_MONEY_SECOND_MIN, SM::TSUUKA_COIN_MONEY_SECOND_MAX);
  else if (r <= kHeartTo)
    amount = MyUtil::xGetRandom(SM::TSUUKA_HEART_MIN, SM::TSUUKA_HEART_MAX);
  else if (r <= kNejiTo)
    amount = MyUtil::xGetRandom(SM::TSUUKA_NEJI_MIN, SM::TSUUKA_NEJI_MAX);
  return of(r, amount, spec, skillNejiHeart);
}

void GameScene::footerGacha() {
  StatusManager& st = *statusManager;
  Footer* f = footer.get();
  const GachaCapsule* capsule = f ? f->gachaCapsule.get() : nullptr;
  // An empty stock or a presentation on show: the tap is dropped without a sound.
  if (!f || st.gachaNum < 1 || (capsule && capsule->gameObject().activeSelf())) return;
  if (!f->gachaTapOK) {
    confirm();
    if (GachaPop* p = gachaPop.get()) p->open();
    return;
  }
  const GachaPrize prize = GachaPrize::draw(st.spec, st.skillNejiHeartTime > 0);
  gachaPay(prize);
  st.gachaNum -= 1;
  // The wait for new capsules starts when the last one is used, not at each draw.
  if (st.gachaNum < 1) st.gachaInterval = SM::GACHA_INTERVAL_MAX;
  f->gachaStart(prize.itemNo, prize.value);
  f->gachaButtonUpdate();
}

void GameScene::gachaPay(const GachaPrize& prize) {
  switch (prize.itemNo) {
    case SM::TSUUKA_ITEM_INDEX_ADD + 1:
      addMoney(prize.value);
      break;
    case SM::TSUUKA_ITEM_INDEX_ADD + 2:
      // The cast cuts off fractions left by the multiplier: 7.5 pays 7.
      addHeart(static_cast<int32_t>(prize.value));
      break;
    case SM::TSUUKA_ITEM_INDEX_ADD + 3:
      addNeji(static_cast<int32_t>(prize.value));
      break;
    case SM::TSUUKA_ITEM_INDEX_ADD + 4:
      addKayaku(1);
      break;
    default:
      // Tickets 1 to 7 are paid as items; an empty or unknown prize falls through unpaid.
      if (prize.itemNo > SM::DICE_TICKET_ITEM_INDEX_ADD && prize.itemNo <= SM::DICE_TICKET_ITEM_INDEX_ADD + 7)
        statusManager->addItems(prize.itemNo, 1);
      break;
  }
}

void GameScene::gachaPopUpdate() {
  const int32_t bits = BoardViews::takeBits(gachaPop);
  if (bits & (1 | 4)) {
    confirm();
    gachaPop->close();
  } else if (bits & 2) {
    confirm();
    if (Footer* f = footer.get()) {
      // Agreeing draws nothing yet. It sets the flag that lets the next tap in footerGacha draw.
      f->gachaTapOK = true;
      f->gachaUpdate();
    }
    gachaPop->close();
  }
}
