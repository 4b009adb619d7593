#pragma once

#include <cstdint>

#include "app/StandardPop.h"

/// The minigame's how-to-play popup: background (bit 1) and close button (bit 2) close it; the
/// game goes on behind it.
class PenguinGetHelpPop : public StandardPop {
  ENGINE_COMPONENT(PenguinGetHelpPop)

 public:
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> closeButton;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  std::vector<std::pair<engine::GameObject*, std::int32_t>> popButtons() override;
};
