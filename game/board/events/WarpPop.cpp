/*
 * Writes the target station's name into the warp question; a number outside the station list, or
 * an empty entry, clears the text instead.
 */
#include "board/events/WarpPop.h"

#include "data/Pro.h"
#include "data/StationData.h"
#include "engine/ui/Text.h"

void WarpPop::init() {
  BoardPop::init();
  engine::Text* t = stationNameText.get();
  if (!t) return;
  const auto& stations = Pro::Instance()->stationDatas;
  const auto n = static_cast<std::size_t>(stationNo);
  const bool known = stationNo >= 1 && n < stations.size() && stations[n];
  t->setText(known ? stations[n]->name() + "へ" : "");
}
