#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Bitmap.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

/// The white-out: a full-screen image in a given colour that fades in (`open`) and out (`close`,
/// then hidden). Its root carries the canvas group the fades drive; `bg` is the image on the same
/// object. Hidden until opened; one that is never closed stays white.
class WhiteOutEnsyutsu : public engine::Component {
  ENGINE_COMPONENT(WhiteOutEnsyutsu)

 public:
  engine::Ref<engine::Image> bg;
  float fadeInTime = 1;
  float fadeOutTime = 1;
  engine::SequenceHandle thisSequence;

  void init();
  /// Shows the image in `bgColor` at alpha 0 and fades it in; a running fade is killed first.
  void open(engine::Color bgColor);
  /// Fades out from where it stands, then hides.
  void close();
  void _remove();
  /// Shown, from `open` until the end of `close`.
  bool isShown() const { return gameObject().activeInHierarchy(); }

  void remapRefs(const engine::CloneMap& map) override { map.remap(bg); }

 protected:
  void onCreate() override;
  void onDestroy() override { _remove(); }
};
