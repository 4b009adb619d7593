#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/db/Database.h"

/// One entry of the database's table listing.
struct Table {
  std::optional<std::string> name;

  /// The columns a query fills, by name.
  static constexpr std::array<engine::DbColumn<Table>, 1> columns{{{"name", &Table::name}}};
};
