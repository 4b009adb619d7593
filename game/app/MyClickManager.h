#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "app/MouseEvent.h"
#include "app/MyClick.h"
#include "app/Singleton.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/UiSystem.h"

struct TouchInfo;

/// The one pointer dispatcher of the game. Controls register one callback per event type; the
/// first touch is hit-tested against the UI each time it starts, moves or ends, then against the
/// colliders of the 3-D world seen by the main camera (a world object registers the object that
/// carries its collider), and the hits are walked front to back: an unregistered hit stops the walk, a
/// registered control gets its event and stops it too unless it bubbles. A control that is not interactable
/// gets nothing but still stops the walk and still counts as pressed. Release over a pressed control gives
/// CLICK, then MOUSE_UP; a pressed control the finger is not over gets MOUSE_OUT (every frame while held
/// away, and at release). Callbacks run inside TouchInput's per-frame step and may register or remove
/// listeners; the walk re-checks the registrations after each delivery.
///
/// Usage: `cm->addEventListener(obj, [this](const MouseEvent&) { onButtonFlg |= 1; });`
/// then `cm->setDownMeido(obj, 1);`.
class MyClickManager : public Singleton<MyClickManager> {
  ENGINE_COMPONENT(MyClickManager)

 public:
  using Callback = std::function<void(const MouseEvent&)>;

  MyClickManager() = default;
  MyClickManager(const MyClickManager&) = delete;

  /// Registers the callback for one type on the object (replacing an earlier one); gives the
  /// object a MyClick (and a button) when it has none. Types outside MOUSE_DOWN..MOUSE_OUT are CLICK.
  void addEventListener(MouseEventType type, engine::GameObject* obj, Callback callback);
  /// CLICK.
  void addEventListener(engine::GameObject* obj, Callback callback);
  void addEventListenerDown(engine::GameObject* obj, Callback callback);
  void addEventListenerUp(engine::GameObject* obj, Callback callback);
  /// MOUSE_UP with upFunc, then MOUSE_DOWN with downFunc.
  void addEventListenerDownUp(engine::GameObject* obj, Callback downFunc, Callback upFunc);
  void addEventListenerMove(engine::GameObject* obj, Callback callback);
  void addEventListenerOver(engine::GameObject* obj, Callback callback);
  void addEventListenerOut(engine::GameObject* obj, Callback callback);

  /// Removes one type. The object's hit mapping goes with it, so it gets no event of any type
  /// until it registers again. Null or unregistered objects are ignored.
  void removeEventListener(MouseEventType type, engine::GameObject* obj);
  /// Removes all six types.
  void removeEventListener(engine::GameObject* obj);
  void removeEventListenerDown(engine::GameObject* obj);
  void removeEventListenerUp(engine::GameObject* obj);
  void removeEventListenerMove(engine::GameObject* obj);
  /// MOUSE_UP, then MOUSE_DOWN.
  void removeEventListenerDownUp(engine::GameObject* obj);
  /// Forgets every registration and the pressed controls; the tags stay.
  void removeEventListenerAll();

  /// Tags of an object (replacing earlier ones); never cleared.
  void setKey(engine::GameObject* obj, std::int32_t key);
  void setKeySUB(engine::GameObject* obj, std::int32_t key);
  /// The tag of the event's object, 0 when none.
  std::int32_t getKey(const MouseEvent& ev) const;
  std::int32_t getKeySUB(const MouseEvent& ev) const;

  /// Bubbling of a registered object (no effect without MyClick).
  void setIsBubbleEvent(engine::GameObject* obj, bool isBubble);
  /// The interactable flag of the object's button, when it has one.
  void SetMouseEnable(engine::GameObject* obj, bool isEnable);
  /// The same, for registered objects only.
  void setClickFlg(engine::GameObject* obj, bool interactable);
  /// Pressed and disabled tints of a registered object: grey of that brightness, alpha 1.
  void setDownMeido(engine::GameObject* obj, float brightness);
  void setDisableMeido(engine::GameObject* obj, float brightness);
  /// Every text under the object at half its colour (alpha kept), or white.
  static void SetDark(engine::GameObject* obj);
  static void SetDefault(engine::GameObject* obj);
  /// The colour multiplied by (r, g, b, a), or (r, g, b, a) itself.
  static engine::Color SetMultipleColor(engine::Color color, float r, float g, float b, float a);
  static engine::Color SetDirectColor(engine::Color color, float r, float g, float b, float a);

  /// Touch start, end and move (subscribed to TouchInput).
  void AppryDown(const TouchInfo& info);
  void AppryUp(const TouchInfo& info);
  void AppryMove(const TouchInfo& info);

  /// Calls the control's callback of that type, unless its button is not interactable.
  void deliver(MouseEventType type, MyClick& click);

 protected:
  void onStart() override;

 private:
  using Serial = std::uint64_t;
  std::unordered_map<Serial, Callback>& events(MouseEventType type);
  static MouseEventType normalized(MouseEventType type);
  static engine::GameObject* hitObjectOf(engine::GameObject& obj);
  /// A registered object and its mark, as the hit mapping holds them.
  struct Registration {
    engine::Ref<engine::GameObject> obj;
    engine::Ref<MyClick> click;
  };
  /// The mark of a hit object's registered object, or nullptr when it is gone; `known` tells
  /// whether the hit object is mapped at all.
  MyClick* registeredOf(Serial hit, bool* known) const;
  static bool bubbles(MyClick* click) { return click && click->isBubble; }
  void raycast(const TouchInfo& info);
  /// Index of a pressed hit object in mouseDownObjs, or -1.
  int pressedIndex(Serial hit) const;
  void setPressed(std::vector<Serial> objs);
  /// MOUSE_OUT to the pressed objects whose flag in `skip` is 0.
  void deliverOutExcept(const std::vector<char>& skip);

  /// The pointer position used for the hit tests and the events (pixels, y from the bottom).
  glm::vec2 pointer{0};
  std::vector<engine::UiHit> results;
  std::vector<Serial> hits;
  std::vector<Serial> mouseDownObjs;
  std::unordered_map<Serial, int> downIndex;
  /// Per pressed object during a walk: seen under the finger (move) or released (up).
  std::vector<char> temp;
  // CLICK, MOUSE_DOWN, MOUSE_UP, MOUSE_MOVE, MOUSE_OVER, MOUSE_OUT by registered object.
  std::array<std::unordered_map<Serial, Callback>, 6> eventMaps;
  std::unordered_map<Serial, std::int32_t> firstKey;
  std::unordered_map<Serial, std::int32_t> secondKey;
  /// Hit object to registered object.
  std::unordered_map<Serial, Registration> graList;
};
