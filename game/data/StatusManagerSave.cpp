// Load routine, new game, save and load of the player state.
#include "data/StatusManager.h"

#include <algorithm>
#include <cmath>

#include "app/MyUtil.h"
#include "data/MySQL.h"
#include "data/Pro.h"
#include "data/SaveValueReader.h"
#include "data/StatusSaveKeys.h"
#include "engine/core/Log.h"

using engine::Log;

namespace {

using Key = StatusSaveKeys::Key;

// Only logs the correction under the save key's name; the caller puts the replacement value in
// place.
void mended(const Key& key, const std::string& what) {
  Log::warning("セーブデータを補正しました: ", key.name, ": ", what);
}

// The pointer leads into the image itself, so it holds only while that entry stays there. A null
// result means the key is absent, and the loaders below turn it into "no value".
const SaveValue* find(const MySQL::Image& data, const char* name) {
  auto it = data.find(name);
  return it == data.end() ? nullptr : &it->second;
}

// Accepts a null pointer, and is true only for the exact kind stored: a whole number held as a
// double is not an int32_t here.
template <class T>
bool holds(const SaveValue* value) {
  return value && std::holds_alternative<T>(*value);
}

// A missing or unreadable value gives the key's new-game value; a readable one is kept as far as
// the key's range allows.
void loadInteger(int32_t& field, const Key& key, const SaveValue* value) {
  const auto fresh = static_cast<int32_t>(key.newGame);
  std::string reason = "no value";
  const std::optional<int64_t> whole = value ? SaveValueReader::integer(*value, reason) : std::nullopt;
  if (!whole) {
    mended(key, reason + "; new-game value " + std::to_string(fresh));
    field = fresh;
    return;
  }
  if (!holds<int32_t>(value))
    mended(key, "read as a whole number from kind " + SaveValueReader::kindName(*value));
  // Clamping happens in 64 bits, before the narrowing. With an upper bound of 2147483647, a stored
  // 3000000000 becomes 2147483647 instead of wrapping to a negative number.
  const int64_t clamped = std::clamp(*whole, static_cast<int64_t>(key.lo), static_cast<int64_t>(key.hi));
  if (clamped != *whole)
    mended(key, std::to_string(*whole) + " brought into range: " + std::to_string(clamped));
  field = static_cast<int32_t>(clamped);
}

double loadedNumber(const Key& key, const SaveValue* value) {
  std::string reason = "no value";
  const std::optional<double> number = value ? SaveValueReader::number(*value, reason) : std::nullopt;
  // A NaN compares false with both bounds, so the clamp below could not bring it into range; it
  // gets the new-game value instead.
  if (!number || std::isnan(*number)) {
    mended(key, (number ? std::string("not a number") : reason) + "; new-game value " +
                    std::to_string(key.newGame));
    return key.newGame;
  }
  if (!holds<double>(value) && !holds<float>(value))
    mended(key, "read as a number from kind " + SaveValueReader::kindName(*value));
  const double clamped = std::clamp(*number, key.lo, key.hi);
  if (clamped != *number)
    mended(key, std::to_string(*number) + " brought into range: " + std::to_string(clamped));
  return clamped;
}

// For a key with a list maker, the new-game list also sets the length, so the loaded list can be
// indexed like the game data it was sized from. A key without one, such as "logSkips", keeps the
// stored length.
void loadIntegerList(std::vector<int32_t>& field, const Key& key, const SaveValue* value, const Pro& pro) {
  std::vector<int32_t> fresh = key.newList ? key.newList(pro) : std::vector<int32_t>{};
  std::string reason = "no value";
  int unreadable = 0;
  std::optional<std::vector<int32_t>> list =
      value ? SaveValueReader::integerList(*value, reason, unreadable) : std::nullopt;
  if (!list) {
    mended(key, reason + "; the new-game list");
    field = std::move(fresh);
    return;
  }
  if (unreadable) mended(key, std::to_string(unreadable) + " entries were no integer and read as 0");
  if (key.newList && list->size() != fresh.size()) {
    mended(key, std::to_string(list->size()) + " entries where " + std::to_string(fresh.size()) +
                    " belong; new-game values pad a short list, extra entries are dropped");
    // Stored entries keep their index. If 3 station levels are stored where 5 belong, entries 0 to
    // 2 stay and entries 3 and 4 come from the new-game list.
    if (list->size() < fresh.size())
      list->insert(list->end(), fresh.begin() + static_cast<std::ptrdiff_t>(list->size()), fresh.end());
    else
      list->resize(fresh.size());
  }
  int outOfRange = 0;
  for (int32_t& entry : *list) {
    // The bounds are doubles, and a double holds each int32_t exactly, so an entry already in
    // range comes back unchanged.
    const auto clamped = static_cast<int32_t>(std::clamp<double>(entry, key.lo, key.hi));
    if (clamped != entry) ++outOfRange;
    entry = clamped;
  }
  if (outOfRange) mended(key, std::to_string(outOfRange) + " entries brought into range");
  field = std::move(*list);
}

// Text has no range to check, and the length is matched with the other play-log lists later, in
// alignPlayLog.
void loadTextList(std::vector<std::string>& field, const Key& key, const SaveValue* value) {
  std::string reason = "no value";
  std::optional<std::vector<std::string>> list =
      value ? SaveValueReader::textList(*value, reason) : std::nullopt;
  if (!list) {
    mended(key, reason + "; an empty list");
    field.clear();
    return;
  }
  field = std::move(*list);
}

// The type of the member that the key points to picks the reader. A bool matches no branch and
// would stay as it is.
void loadKey(StatusManager& state, const Key& key, const MySQL::Image& data, const Pro& pro) {
  const SaveValue* value = find(data, key.name);
  std::visit(
      [&](auto member) {
        auto& field = state.*member;
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, int32_t>) {
          loadInteger(field, key, value);
        } else if constexpr (std::is_same_v<T, StatusManager::TrainHoukou>) {
          int32_t raw = 0;
          loadInteger(raw, key, value);
          // The key's range is that of int32_t, so the heading may be none of 1 to 4 until
          // mendTrain checks it.
          field = static_cast<StatusManager::TrainHoukou>(raw);
        } else if constexpr (std::is_same_v<T, double>) {
          field = loadedNumber(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
          // The narrowing cannot overflow for "yokinTime", whose upper bound is the largest float.
          field = static_cast<float>(loadedNumber(key, value));
        } else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
          loadIntegerList(field, key, value, pro);
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
          loadTextList(field, key, value);
        }
      },
      key.field);
}

}  // namespace

// Waits frame by frame for the save store, then either loads the save or starts a new game.
engine::Routine StatusManager::dataLoadCoroutine() {
  while (!dataLoadCompleteFlg && !saveStore())
    co_await engine::NextFrame{};
  // The wait also ends when the state has been loaded already; loading again would overwrite the
  // state in play.
  if (dataLoadCompleteFlg) co_return;
  // A "loadOK" row that is there but unreadable still says that a save was found.
  loadOK = saveStore()->data.count("loadOK") > 0 || saveStore()->unreadableKeys().count("loadOK") > 0;
  // A save whose opening was not finished is replaced: newGame resets the fields and saves them
  // over the stored values.
  if (loadOK && openingFinished(*saveStore()))
    dataLoad();
  else
    newGame();
  stationListRangeUpdate();
  // Set only after the fields and the station range are in place, because houchiEnd pays no idle
  // income until it sees this flag.
  dataLoadCompleteFlg = true;
  co_await engine::NextFrame{};
}

// Whether the save's tutorial bits hold the end of the opening. When the bits cannot be read (the
// row is missing, does not decode or holds no whole number), a save with progress is kept and its
// opening counts as over: losing the progress would be worse than skipping the opening.
bool StatusManager::openingFinished(const MySQL& store) const {
  const SaveValue* value = find(store.data, "tutorialFlg");
  std::string reason = store.unreadableKeys().count("tutorialFlg") ? "the row does not decode" : "no row";
  if (value) {
    // Readable bits decide alone; progress is looked at only when they cannot be read.
    if (const std::optional<int64_t> bits = SaveValueReader::integer(*value, reason))
      return (*bits & TUTORIAL_OPENING_END) != 0;
  }
  if (!hasProgress(store)) return false;
  Log::warning("セーブデータの tutorialFlg を読めません（", reason, "）: セーブデータを残して読み込みます");
  return true;
}

// Whether a save holds anything a new game would lose: money or play time above zero, or a
// station above its new-game level.
bool StatusManager::hasProgress(const MySQL& store) {
  const MySQL::Image& data = store.data;
  std::string reason;
  for (const char* name : {"money", "playTime"}) {
    const SaveValue* value = find(data, name);
    const std::optional<double> number = value ? SaveValueReader::number(*value, reason) : std::nullopt;
    if (number && *number > 0) return true;
  }
  const SaveValue* levels = find(data, "stationLevels");
  int unreadable = 0;
  const std::optional<std::vector<int32_t>> list =
      levels ? SaveValueReader::integerList(*levels, reason, unreadable) : std::nullopt;
  if (!list) return false;
  const auto& keys = StatusSaveKeys::all();
  // The names are compared as text; comparing two char pointers would compare addresses.
  const auto key = std::find_if(keys.begin(), keys.end(),
                                [](const Key& k) { return std::string_view(k.name) == "stationLevels"; });
  const std::vector<int32_t> start = key != keys.end() && key->newList ? key->newList(*Pro::Instance())
                                                                        : std::vector<int32_t>{};
  // New-game levels are -1, 1, -1, -1 and so on. A stored 1 at index 1 is therefore no progress,
  // but a 2 there is, and so is a 0 at index 2. Entries past the new-game list are measured
  // against -1.
  for (std::size_t i = 0; i < list->size(); ++i)
    if ((*list)[i] > (i < start.size() ? start[i] : -1)) return true;
  return false;
}

void StatusManager::newGame() {
  const Pro& pro = *Pro::Instance();
  for (const Key& key : StatusSaveKeys::all()) {
    std::visit(
        [&](auto member) {
          auto& field = this->*member;
          using T = std::decay_t<decltype(field)>;
          if constexpr (std::is_same_v<T, bool>) {
            // "loadOK" keeps whether a save was found.
          } else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
            field = key.newList ? key.newList(pro) : std::vector<int32_t>{};
          } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            field.clear();
          } else {
            field = static_cast<T>(key.newGame);
          }
        },
        key.field);
  }
  // Not in the key table, so the loop above does not reset it.
  spec = 0;
  deactiveTime_money = MyUtil::GetMsec();
  // The stamps are not in the key table either, so dataSave would not write them; they go into the
  // store's image here, ahead of the flush.
  saveStore()->data.insert_or_assign("deactiveTime_money", deactiveTime_money);
  deactiveTime_other = MyUtil::GetMsec();
  saveStore()->data.insert_or_assign("deactiveTime_other", deactiveTime_other);
  // Must come before dataSave, which refuses to write until this is set.
  stateInPlace_ = true;
  Log::info("新しいゲームを始めます");
  dataSave();
}

void StatusManager::dataSave() {
  // Without this check, a save requested before loading would replace the stored progress with
  // fields that were never filled.
  if (!stateInPlace_) {
    Log::warning("dataSave: the state is not loaded yet; nothing is saved");
    return;
  }
  MySQL* so = saveStore();
  if (!so) {
    Log::error("dataSave: no save store; nothing is saved");
    return;
  }
  // Entries outside the table, such as the absence stamps, stay in the image. "loadOK" is written
  // even when false, since a later start tests only whether the row is there.
  for (const Key& key : StatusSaveKeys::all())
    so->data.insert_or_assign(key.name, StatusSaveKeys::valueOf(*this, key));
  // The commit follows on the writer thread; a failed one is reported by a later save.
  const engine::DbStatus status = so->flushInBackground();
  if (!status.ok()) Log::error("セーブできませんでした: ", status.message);
}

void StatusManager::dataLoad() {
  const Pro& pro = *Pro::Instance();
  const MySQL::Image& data = saveStore()->data;
  // "loadOK" is skipped because dataLoadCoroutine has already set it from the presence of its row.
  for (const Key& key : StatusSaveKeys::all())
    if (!std::holds_alternative<bool StatusManager::*>(key.field)) loadKey(*this, key, data, pro);
  // Runs after the whole loop because it compares fields with one another, for example station
  // ranks with station levels.
  mendLoadedState();
  stateInPlace_ = true;
}
