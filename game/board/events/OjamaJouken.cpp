/*
 * Works out a door's station condition from its item description and the stations already built.
 */
#include "board/events/OjamaJouken.h"

#include <charconv>

#include "data/ItemData.h"
#include "data/Pro.h"
#include "data/StatusManager.h"

OjamaJouken OjamaJouken::of(int32_t itemNo) {
  OjamaJouken j;
  const auto& items = Pro::Instance()->itemDatas;
  const auto n = static_cast<std::size_t>(itemNo);
  if (itemNo >= 0 && n < items.size() && items[n]) j.setsumei = items[n]->setsumei();
  int32_t r = 0;
  const char* end = j.setsumei.data() + j.setsumei.size();
  const auto [p, ec] = std::from_chars(j.setsumei.data(), end, r);
  // The whole text must be a number: "12" gives 12, while "12a", "-3" or an empty text leave -1.
  if (ec == std::errc() && p == end && r >= 0) j.required = r;
  j.built = StatusManager::Instance()->getStationKaihouNum();
  return j;
}

std::string OjamaJouken::line2() const {
  if (met()) return "条件達成！";
  if (required < 0) return "";
  // Positive here: 5 required and 3 built leave 2.
  return "あと" + std::to_string(required - built) + "つ建設する";
}
