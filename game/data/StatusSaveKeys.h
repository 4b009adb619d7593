#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "data/SaveValue.h"
#include "data/StatusManager.h"

class Pro;

/// The save keys of the player state in the order dataSave writes them: each key's field, the
/// range a loaded value is brought into, and its new-game value. Integer lists are saved as comma
/// text, the two text lists as lists of text; the idle stamps have keys of their own outside this
/// table.
class StatusSaveKeys {
 public:
  using SM = StatusManager;
  /// The field behind a key.
  using Field = std::variant<bool SM::*, int32_t SM::*, double SM::*, float SM::*, SM::TrainHoukou SM::*,
                             std::vector<int32_t> SM::*, std::vector<std::string> SM::*>;
  /// The new-game content of an integer list (which also fixes its length).
  using NewList = std::vector<int32_t> (*)(const Pro& pro);

  /// One key.
  struct Key {
    const char* name;
    Field field;
    /// Range of a scalar, or of each element of an integer list.
    double lo;
    double hi;
    /// New-game value of a scalar.
    double newGame;
    /// New-game content of an integer list; nullptr for a list of free length (the play log).
    NewList newList;
  };

  /// Every key, in save order (63 keys, "loadOK" first).
  static const std::vector<Key>& all();
  /// The store value of a key's field: its own kind, comma text for integer lists.
  static SaveValue valueOf(const StatusManager& state, const Key& key);
  /// The cell index of the train's start piece, (7, 95).
  static int32_t startRailIndex(const Pro& pro);
};
