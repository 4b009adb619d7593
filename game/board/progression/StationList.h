#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

/// The station list screen, hidden until opened. Its header, footer and scroll area are moved by
/// the board's tall-screen layout shift.
class StationList : public engine::Component {
  ENGINE_COMPONENT(StationList)

 public:
  engine::Ref<engine::GameObject> header;
  engine::Ref<engine::GameObject> footer;
  engine::Ref<engine::GameObject> stationListScroll;

  /// Refreshes the rows' buttons (their prices come with the station screens).
  void buttonUpdate() {}

  void remapRefs(const engine::CloneMap& map) override {
    map.remap(header);
    map.remap(footer);
    map.remap(stationListScroll);
  }
};
