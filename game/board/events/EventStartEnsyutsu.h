#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

/// The iris that covers the board while a full-screen game opens beneath it: an overlay whose
/// see-through hole `unmask` shrinks to nothing (`open`, over `unmaskInTime` seconds) and grows
/// until it clears the screen (`close`, over `unmaskOutTime`), then hides the view. Neither resets
/// the hole's scale first: a close during an open grows it from where it stands.
class EventStartEnsyutsu : public engine::Component {
  ENGINE_COMPONENT(EventStartEnsyutsu)

 public:
  /// The hole; its transform's uniform scale is tweened (0 covers the screen, 4 clears it).
  engine::Ref<engine::GameObject> unmask;
  float unmaskInTime = 1;
  float unmaskOutTime = 1;
  engine::SequenceHandle thisSequence;

  /// Shows the view.
  void init();
  /// Closes the hole over the screen.
  void open();
  /// Opens the hole again, then hides the view.
  void close();
  /// Stops the running animation where it is.
  void _remove();

  void remapRefs(const engine::CloneMap& map) override { map.remap(unmask); }

 protected:
  void onDestroy() override { _remove(); }
};

/// Builds the hidden iris over everything under `layer`, its hole at the layout's scale 4.
EventStartEnsyutsu* buildEventStartEnsyutsu(engine::GameObject* layer);
