/*
 * Fills two popups around a video that pays screws: the offer with its cooldown, and the notice
 * that follows. The notice copies its number from the offer's text, so the offer has to be filled
 * first.
 */
#include "depot/NejiDougaRewardPop.h"

#include "app/Tutility.h"
#include "data/StatusManager.h"
#include "depot/DepotArt.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void NejiDougaRewardPop::init() {
  BoardPop::init();
  nejiDougaRewardNeji = StatusManager::NEJI_DOUGA_REWARD_NUM;
  DepotArt::setText(nejiText, std::to_string(nejiDougaRewardNeji));
  buttonUpdate();
}

// The countdown is written once per call, so it moves on only when this runs again. With 90 left
// the panel shows and the button is off; at 0 or below it is the reverse.
void NejiDougaRewardPop::buttonUpdate() {
  const int32_t interval = StatusManager::Instance()->nejiRewardInterval;
  if (interval <= 0) {
    DepotArt::show(nejiIntervalWaku, false);
    DepotArt::enable(nejiRewardButton, true);
  } else {
    DepotArt::show(nejiIntervalWaku, true);
    DepotArt::setText(nejiIntervalText, Tutility::secHenkan(interval));
    DepotArt::enable(nejiRewardButton, false);
  }
}

void NejiDougaRewardPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(bg);
  for (auto* i : {&nejiRewardButton, &returnButton, &nejiIntervalWaku})
    map.remap(*i);
  map.remap(nejiText);
  map.remap(nejiIntervalText);
}

void NejiDougaRewardKanryouPop::init() {
  BoardPop::init();
  const NejiDougaRewardPop* offer = nejiDougaRewardPop.get();
  // With no offer or no text in it, the notice keeps the text it already had.
  const engine::Text* shown = offer ? offer->nejiText.get() : nullptr;
  if (shown) DepotArt::setText(nejiText, shown->text());
}

void NejiDougaRewardKanryouPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(nejiDougaRewardPop);
  map.remap(okButton);
  map.remap(nejiText);
}
