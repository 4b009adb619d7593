#pragma once

namespace engine {

class GameObject;

/// Told of changes to the layout of the UI, to keep what is worked out from it (the hit index).
/// Changes are told on the main thread, where the UI lives.
class UiLayoutListener {
 public:
  /// The object's rectangle moved, turned, scaled, was resized or given other anchors or pivot.
  virtual void layoutChanged(const GameObject& changed) = 0;
  /// Children were added to, taken from or reordered under the object.
  virtual void childrenChanged(const GameObject& parent) = 0;

 protected:
  UiLayoutListener() = default;
  ~UiLayoutListener() = default;
};

void addUiLayoutListener(UiLayoutListener* listener);
void removeUiLayoutListener(UiLayoutListener* listener);

/// Tells the listeners; called by the transforms and the scene tree.
void uiLayoutChanged(const GameObject& changed);
void uiChildrenChanged(const GameObject& parent);

}  // namespace engine
