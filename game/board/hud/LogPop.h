#pragma once

#include "board/events/BoardPop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LogList;

/// The play log of test builds, a full-screen presentation (the footer banner stops while it is
/// shown): one row per logged event with the skip count, the name and the level text, oldest
/// first. Bit 1 `returnButton`.
class LogPop : public BoardPop {
  ENGINE_COMPONENT(LogPop)

 public:
  engine::Ref<engine::Image> returnButton;
  /// The column titles.
  engine::Ref<engine::Text> skipNumText;
  engine::Ref<engine::Text> eventNameText;
  engine::Ref<engine::Text> eventLevelText;
  engine::Ref<LogList> logList;

  /// Shows the popup and refreshes the rows.
  void init() override;

  void remapRefs(const engine::CloneMap& map) override;
};
