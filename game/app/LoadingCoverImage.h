#pragma once

#include "app/MyLoading.h"
#include "engine/core/Component.h"

/// The title scene's own cover: shows the loading animation until the title is ready, then fades.
class LoadingCoverImage : public engine::Component {
  ENGINE_COMPONENT(LoadingCoverImage)

 public:
  engine::Ref<MyLoading> loading;
  bool isLoading = true;

  /// Ends the cover: fades it out over 1 s, then deactivates it.
  void StartCloseAnimation();
  void remapRefs(const engine::CloneMap& map) override { map.remap(loading); }

 protected:
  void onUpdate() override;
};
