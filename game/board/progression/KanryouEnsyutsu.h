#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

class GameScene;

/// The stage every completion presentation shares: a full-screen view that fades in over 0.5 s,
/// stops the footer banner while shown and starts the 600 x 500 rectangle slot over `rectanDummy`
/// 1.5 s after opening; a reveal timeline that plays the fanfare at 1 s, pulses the main pictures
/// and the message, drops the curtains and lamps (or, for the animal members, the lamps and the
/// lamp picture) and shows OK (and share) at its end; an ad layout with the frame `rectanWaku`
/// while review mode is over, a compact one otherwise. Buttons only OR their bits into
/// `onButtonFlg` (1 OK, 2 share), which the board reads and clears.
///
/// The reveal timeline is bound to the presentation: `close`, `_remove`, a new `open` and the
/// presentation's destruction stop it, so a teardown mid-reveal calls nothing destroyed.
class KanryouEnsyutsu : public engine::Component {
 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::GameObject> rectanDummy;
  engine::Ref<engine::GameObject> lamp1, lamp2;
  /// Absent in the animal members.
  engine::Ref<engine::GameObject> curtain1, curtain2, curtain3;
  engine::Ref<engine::Image> rectanWaku;
  engine::Ref<engine::Image> okButton;
  /// Only in the station-built and animal-befriended members; never switched off.
  engine::Ref<engine::Image> shareButton;
  /// The third lamp of the animal members.
  engine::Ref<engine::Image> lampImage;
  /// 1 OK, 2 share.
  int32_t onButtonFlg = 0;
  /// The last value given to buttonSetMouseEnable.
  bool buttonEnable = false;
  /// The running fade in or out.
  engine::SequenceHandle thisSequence;

  /// Fades out over 0.5 s and deactivates; the footer banner starts again, the rectangle stops.
  void close();
  /// OK's clicks (the share button keeps its own).
  void buttonSetMouseEnable(bool enable);
  /// Stops the fade and the reveal where they are.
  void _remove();
  bool isShown() const { return gameObject().activeInHierarchy(); }

  /// The reveal timeline is running.
  bool revealing() const;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  /// An element placed by the layout: its local y in the ad layout and in the compact one.
  struct Placed {
    engine::GameObject* object;
    float adY;
    float plainY;
  };
  /// An element of the reveal set: its peak and rest scales.
  struct Revealed {
    engine::GameObject* object;
    float peak;
    float rest;
  };

  /// Activates the view with OK enabled (steps of `init` before the member's texts).
  void stageActivate();
  /// The layout by review mode, the reveal set hidden at scale 0, curtains and lamps up, OK (and
  /// share) hidden: the steps of `init` after the texts.
  void stageLayout(const std::vector<Placed>& placed, const std::vector<Revealed>& reveal);
  /// Builds and plays the reveal timeline; `lampImageEndY` is used by the animal members only.
  void playReveal(const std::vector<Revealed>& reveal, float lampImageEndY = 0);
  /// The fade in, the rectangle at 1.5 s and the footer stopped; `afterFade` runs at 0.5 s.
  void openStage(std::function<void()> afterFade = {});

  void onStart() override;
  void onDestroy() override { _remove(); }

  /// Review mode is over: the ad layout with the frame round the rectangle.
  static bool adLayout();
  /// The object of a view element, or nullptr.
  template <class T>
  static engine::GameObject* of(const engine::Ref<T>& view) {
    T* v = view.get();
    return v ? &v->gameObject() : nullptr;
  }

 private:
  engine::SequenceHandle reveal_;
};
