/*
 * Shows one of eight messages in a single reused view. The open with arguments stores the message
 * and amount before BoardPop::open, because init reads both. As the view keeps the state of its
 * last message, init sets the buttons, frame and message text anew each time.
 */
#include "board/events/EventPop.h"

#include <initializer_list>

#include "app/WritingStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void show(const engine::Ref<engine::Image>& image, bool on) {
  if (engine::Image* i = image.get()) i->gameObject().setActive(on);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& s) {
  if (engine::Text* t = text.get()) t->setText(s);
}

void placeX(const engine::Ref<engine::Image>& image, float x) {
  if (engine::Image* i = image.get()) i->gameObject().rectTransform()->setAnchoredX(x);
}

}  // namespace

// Indexed by the value of EventNo, so the order must match the enum. A new message needs an entry
// in both, and in withAmount if it shows an amount.
const std::array<const char*, 8> EventPop::EVENT_STRINGS = {
    "商人ペンギンが商売のための\nお金に困っているようです・・・\nお金を少し援助してあげますか？",
    "商売が成功したので\nお礼にお金をたくさんもらいました！",
    "商売が失敗したみたい\nお金を少しだけ返してもらいました！",
    "あらら・・・\n残念そうに歩いていった",
    "当たり！\nお金がたくさん入っていました！",
    "からっぽでした\nざんねん・・・",
    "またのご利用をお待ちしております！",
    "お金を引き出しました！\nまたのご利用お待ちしております！",
};

void EventPop::open(EventNo eventNoTemp, double moneySpecPriceTemp) {
  eventNo = eventNoTemp;
  moneySpecPrice = moneySpecPriceTemp;
  BoardPop::open();
}

void EventPop::init() {
  BoardPop::init();
  const int32_t no = static_cast<int32_t>(eventNo);
  const bool offer = no == 0;
  // Merchant success and failure, the treasure hit and the bank withdrawal carry an amount; the
  // offer shows its price in the separate price line instead.
  const bool withAmount = no == 1 || no == 2 || no == 4 || no == 7;
  placeButtons(offer);
  show(moneyWaku, withAmount);
  // The price line belongs to the offer; other messages leave it empty rather than show an old price.
  if (offer) {
    WritingStyle::setMoneyTexts(moneySpecPrice, priceText1, priceText2, priceText3);
  } else {
    for (const engine::Ref<engine::Text>* t : {&priceText1, &priceText2, &priceText3})
      setText(*t, "");
  }
  // Otherwise the old amount may stay in these texts, since the frame around them is hidden.
  if (withAmount) WritingStyle::setMoneyTexts(moneySpecPrice, moneyText1, moneyText2, moneyText3);
  if (engine::Text* t = eventText.get()) {
    // A number outside the table gives an empty message instead of reading past its end.
    t->setText(no >= 0 && no < static_cast<int32_t>(EVENT_STRINGS.size()) ? EVENT_STRINGS[no] : "");
    // Text above an amount is aligned to the top to leave room for the frame beneath it.
    t->setAlignment(withAmount ? engine::TextAnchor::UpperCenter : engine::TextAnchor::MiddleCenter);
  }
}

void EventPop::placeButtons(bool yesNo) {
  show(yesButton, yesNo);
  show(noButton, true);
  if (yesNo) {
    placeX(yesButton, YES_NO_BUTTON_X);
    placeX(noButton, -YES_NO_BUTTON_X);
    setText(yesButtonText, "お金を援助する");
    setText(noButtonText, "あげない");
    return;
  }
  // An earlier offer left this button at -124, so it has to be centred again.
  placeX(noButton, 0);
  setText(noButtonText, "閉じる");
}
