#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/db/Database.h"

/// One row of the save table: the key, the value's text (may be NULL) and its type tag.
struct etc_data {
  std::optional<std::string> key;
  std::optional<std::string> value;
  std::optional<std::string> type;

  /// The columns a query fills, by name.
  static constexpr std::array<engine::DbColumn<etc_data>, 3> columns{{
      {"key", &etc_data::key},
      {"value", &etc_data::value},
      {"type", &etc_data::type},
  }};
};
