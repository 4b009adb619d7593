#pragma once

#include <vector>

#include "app/MyInfiniteScroll.h"
#include "engine/core/Component.h"

class LogListNode;

/// The play log's rows: every row object the scroll has bound at least once is registered in
/// `logListNodes` (entry 0 is an empty placeholder, so rows sit at 1 and up).
class LogList : public engine::Component {
  ENGINE_COMPONENT(LogList)

 public:
  std::vector<engine::Ref<LogListNode>> logListNodes{engine::Ref<LogListNode>()};
  /// The recycling scroll that owns the rows.
  engine::Ref<MyInfiniteScroll> logListScroll;

  /// Shows the list and refreshes its rows.
  void init();
  /// Fills every registered row again.
  void listUpdate();

  void remapRefs(const engine::CloneMap& map) override;
};
