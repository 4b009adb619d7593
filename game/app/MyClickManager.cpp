/*
 * Turns touches into mouse events for registered controls. Each touch is raycast into a
 * front-to-back list of hit serials, graList maps a hit to its control, and the walk down the list
 * ends at an unregistered object or at a control that does not bubble. Delivery goes through the
 * control's MyClick back to deliver, which looks the callback up in the map of its event type. The
 * pressed list made by AppryDown links the phases: AppryMove and AppryUp compare against it, and
 * AppryUp clears it. Callbacks may remove or destroy controls, so the walks hold serials and look
 * them up again after a delivery.
 */
#include "app/MyClickManager.h"

#include <algorithm>

#include "app/MyClick.h"
#include "app/TouchInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using engine::GameObject;

void MyClickManager::onStart() {
  // Subscribing only past this check keeps a second manager from delivering the same touch twice.
  if (!keepOnlyInstance()) return;
  TouchInput* touch = TouchInput::Instance();
  touch->Started.add([this](const TouchInfo& info) { AppryDown(info); }, life());
  touch->Ended.add([this](const TouchInfo& info) { AppryUp(info); }, life());
  touch->Moved.add([this](const TouchInfo& info) { AppryMove(info); }, life());
}

// A value outside 1 to 5 counts as CLICK, so events() always gets a valid index.
MouseEventType MyClickManager::normalized(MouseEventType type) {
  const int t = static_cast<int>(type);
  return t >= 1 && t <= 5 ? type : MouseEventType::CLICK;
}

std::unordered_map<MyClickManager::Serial, MyClickManager::Callback>& MyClickManager::events(
    MouseEventType type) {
  const int t = static_cast<int>(normalized(type));
  // CLICK, numbered 6, takes slot 0 and the others use their own number, so slots 0 to 5 are used.
  return eventMaps[static_cast<std::size_t>(t == 6 ? 0 : t)];
}

// A raycast reports the object that carries the graphic, which may be a child of the control. That
// is why graList is keyed by this object while the callback maps and keys use the control's own
// serial.
GameObject* MyClickManager::hitObjectOf(GameObject& obj) {
  if (auto* button = obj.getComponent<engine::Button>())
    if (engine::Graphic* g = button->targetGraphic()) return &g->gameObject();
  return &obj;
}

void MyClickManager::addEventListener(MouseEventType type, GameObject* obj, Callback callback) {
  if (!obj) return;
  MyClick* click = obj->getComponent<MyClick>();
  // Setup runs only when the mark is first made, so tints changed afterwards survive further
  // registrations.
  if (!click) {
    click = obj->addComponent<MyClick>();
    click->cm = this;
    click->Setup();
  }
  // There is one callback for each type and control; a later registration replaces the earlier
  // one.
  events(type)[obj->serial()] = std::move(callback);
  graList[hitObjectOf(*obj)->serial()] = {engine::Ref<GameObject>(obj), engine::Ref<MyClick>(click)};
}

void MyClickManager::addEventListener(GameObject* obj, Callback callback) {
  addEventListener(MouseEventType::CLICK, obj, std::move(callback));
}
void MyClickManager::addEventListenerDown(GameObject* obj, Callback callback) {
  addEventListener(MouseEventType::MOUSE_DOWN, obj, std::move(callback));
}
void MyClickManager::addEventListenerUp(GameObject* obj, Callback callback) {
  addEventListener(MouseEventType::MOUSE_UP, obj, std::move(callback));
}
void MyClickManager::addEventListenerDownUp(GameObject* obj, Callback downFunc, Callback upFunc) {
  addEventListener(MouseEventType::MOUSE_UP, obj, std::move(upFunc));
  addEventListener(MouseEventType::MOUSE_DOWN, obj, std::move(downFunc));
}
void MyClickManager::addEventListenerMove(GameObject* obj, Callback callback) {
  addEventListener(MouseEventType::MOUSE_MOVE, obj, std::move(callback));
}
void MyClickManager::addEventListenerOver(GameObject* obj, Callback callback) {
  addEventListener(MouseEventType::MOUSE_OVER, obj, std::move(callback));
}
void MyClickManager::addEventListenerOut(GameObject* obj, Callback callback) {
  addEventListener(MouseEventType::MOUSE_OUT, obj, std::move(callback));
}

void MyClickManager::removeEventListener(MouseEventType type, GameObject* obj) {
  // An object without the mark was never registered through addEventListener, so there is nothing
  // to erase.
  if (!obj || !obj->getComponent<MyClick>()) return;
  events(type).erase(obj->serial());
  graList.erase(hitObjectOf(*obj)->serial());
}

void MyClickManager::removeEventListener(GameObject* obj) {
  for (MouseEventType type :
       {MouseEventType::CLICK, MouseEventType::MOUSE_DOWN, MouseEventType::MOUSE_UP,
        MouseEventType::MOUSE_MOVE, MouseEventType::MOUSE_OVER, MouseEventType::MOUSE_OUT})
    removeEventListener(type, obj);
}

void MyClickManager::removeEventListenerDown(GameObject* obj) {
  removeEventListener(MouseEventType::MOUSE_DOWN, obj);
}
void MyClickManager::removeEventListenerUp(GameObject* obj) {
  removeEventListener(MouseEventType::MOUSE_UP, obj);
}
void MyClickManager::removeEventListenerMove(GameObject* obj) {
  removeEventListener(MouseEventType::MOUSE_MOVE, obj);
}
void MyClickManager::removeEventListenerDownUp(GameObject* obj) {
  removeEventListener(MouseEventType::MOUSE_UP, obj);
  removeEventListener(MouseEventType::MOUSE_DOWN, obj);
}

void MyClickManager::removeEventListenerAll() {
  // Dropping the pressed list as well means a press under way no longer counts as a click on
  // release. Keys given by setKey and setKeySUB stay.
  setPressed({});
  graList.clear();
  for (auto& map : eventMaps)
    map.clear();
}

void MyClickManager::setKey(GameObject* obj, std::int32_t key) {
  // Keys are stored by serial apart from the listeners, so they can be set before or after
  // registration.
  if (obj) firstKey[obj->serial()] = key;
}
void MyClickManager::setKeySUB(GameObject* obj, std::int32_t key) {
  if (obj) secondKey[obj->serial()] = key;
}

std::int32_t MyClickManager::getKey(const MouseEvent& ev) const {
  const GameObject* obj = ev.target.get();
  if (!obj) return 0;
  auto it = firstKey.find(obj->serial());
  // 0 stands both for a key of 0 and for none set; a destroyed target also gives 0.
  return it == firstKey.end() ? 0 : it->second;
}

std::int32_t MyClickManager::getKeySUB(const MouseEvent& ev) const {
  const GameObject* obj = ev.target.get();
  if (!obj) return 0;
  auto it = secondKey.find(obj->serial());
  return it == secondKey.end() ? 0 : it->second;
}

void MyClickManager::setIsBubbleEvent(GameObject* obj, bool isBubble) {
  if (MyClick* click = obj ? obj->getComponent<MyClick>() : nullptr) click->setIsBubbleEvent(isBubble);
}

void MyClickManager::SetMouseEnable(GameObject* obj, bool isEnable) {
  // Needs only a button, whereas setClickFlg works only on objects that carry the mark.
  if (auto* button = obj ? obj->getComponent<engine::Button>() : nullptr) button->setInteractable(isEnable);
}

void MyClickManager::setClickFlg(GameObject* obj, bool interactable) {
  if (MyClick* click = obj ? obj->getComponent<MyClick>() : nullptr) click->setInteractive(interactable);
}

void MyClickManager::setDownMeido(GameObject* obj, float brightness) {
  if (MyClick* click = obj ? obj->getComponent<MyClick>() : nullptr) click->setDownMeido(brightness);
}

void MyClickManager::setDisableMeido(GameObject* obj, float brightness) {
  if (MyClick* click = obj ? obj->getComponent<MyClick>() : nullptr) click->setDisableMeido(brightness);
}

void MyClickManager::SetDark(GameObject* obj) {
  if (!obj) return;
  for (engine::Text* t : obj->getComponentsInChildren<engine::Text>(true))
    t->setColor(SetMultipleColor(t->color(), 0.5f, 0.5f, 0.5f, 1));
}

void MyClickManager::SetDefault(GameObject* obj) {
  if (!obj) return;
  for (engine::Text* t : obj->getComponentsInChildren<engine::Text>(true))
    t->setColor(SetDirectColor(t->color(), 1, 1, 1, 1));
}

engine::Color MyClickManager::SetMultipleColor(engine::Color color, float r, float g, float b, float a) {
  return color * engine::Color(r, g, b, a);
}

engine::Color MyClickManager::SetDirectColor(engine::Color, float r, float g, float b, float a) {
  return engine::Color(r, g, b, a);
}

void MyClickManager::deliver(MouseEventType type, MyClick& click) {
  // A disabled control gets no callback, but the touch walks still count it as hit and pressed, so
  // without bubbling it goes on shielding what lies behind it.
  if (engine::Button* button = click.button.get(); button && !button->interactable()) return;
  GameObject& obj = click.gameObject();
  auto& map = events(type);
  auto it = map.find(obj.serial());
  if (it == map.end()) return;
  // pointer was set by the raycast of the touch being handled, so the position belongs to that
  // touch.
  const glm::vec2 stage = world().module<engine::UiSystem>().stageFromPixel(pointer);
  MouseEvent ev;
  ev.x = stage.x;
  // The manager's object stands at the world origin, so its height adds nothing here.
  ev.y = stage.y;
  ev.target = ev.currentTarget = engine::Ref<GameObject>(&obj);
  // A copy: the callback may replace or remove its own registration.
  Callback callback = it->second;
  callback(ev);
}

// Gives two answers. known false means the hit is not in graList and blocks the walk; known true
// with a null result means the registered object is gone, and the walk passes through it.
MyClick* MyClickManager::registeredOf(Serial hit, bool* known) const {
  auto it = graList.find(hit);
  *known = it != graList.end();
  return *known && it->second.obj ? it->second.click.get() : nullptr;
}

void MyClickManager::raycast(const TouchInfo& info) {
  pointer = info.screenPoint;
  results = world().module<engine::UiSystem>().raycastAll(pointer);
  // Serials, not objects: a callback may destroy what it was delivered to.
  hits.clear();
  for (const engine::UiHit& h : results)
    hits.push_back(h.object->serial());
  // Behind the UI, the colliders of the 3-D world under the pointer, nearest first.
  engine::PhysicsWorld* physics = world().findModule<engine::PhysicsWorld>();
  engine::Camera* camera = engine::Camera::main(world());
  // Without a physics world or a main camera the UI hits alone are used.
  if (!physics || !camera) return;
  for (const engine::RaycastHit& h : physics->raycastAll(camera->screenPointToRay(pointer)))
    hits.push_back(h.gameObject().serial());
}

int MyClickManager::pressedIndex(Serial hit) const {
  auto it = downIndex.find(hit);
  return it == downIndex.end() ? -1 : it->second;
}

// Replaces the pressed list and its reverse index together, so the two agree. emplace keeps the
// first position of a repeated serial: for 7, 9, 7 the index holds 7 at 0 and 9 at 1.
void MyClickManager::setPressed(std::vector<Serial> objs) {
  mouseDownObjs = std::move(objs);
  downIndex.clear();
  for (std::size_t i = 0; i < mouseDownObjs.size(); ++i)
    downIndex.emplace(mouseDownObjs[i], static_cast<int>(i));
}

void MyClickManager::AppryDown(const TouchInfo& info) {
  // Forgets an earlier press before any callback of the new one runs.
  setPressed({});
  raycast(info);
  std::vector<Serial> down;
  for (const Serial hit : hits) {
    bool known = false;
    MyClick* click = registeredOf(hit, &known);
    if (!known) break;
    if (!click) continue;
    click->onMouseDown();
    // The callback may have removed its own control. Such a control is not recorded as pressed,
    // and the walk goes on behind it.
    click = registeredOf(hit, &known);
    if (!known) continue;
    down.push_back(hit);
    // A control that does not bubble is recorded first and then ends the walk, so it can still be
    // clicked on release.
    if (!bubbles(click)) break;
  }
  setPressed(std::move(down));
}

// Completes the press. A control gets CLICK and then UP only if it was also pressed; the rest of
// the pressed list gets OUT. With A and B pressed and the release over A alone, temp becomes 1, 0:
// A gets CLICK and UP, B gets OUT.
void MyClickManager::AppryUp(const TouchInfo& info) {
  raycast(info);
  temp.assign(mouseDownObjs.size(), 0);
  for (const Serial hit : hits) {
    bool known = false;
    MyClick* click = registeredOf(hit, &known);
    if (!known) break;
    const int index = pressedIndex(hit);
    // Controls that were not pressed are passed over without ending the walk, bubbling or not. The
    // temp test keeps a control hit twice from being clicked twice.
    if (!click || index < 0 || temp[static_cast<std::size_t>(index)]) continue;
    click->onMouseClick();
    // If the CLICK callback unregistered the control, its UP is not sent and the walk ends.
    if (registeredOf(hit, &known); !known) break;
    click->onMouseUp();
    temp[static_cast<std::size_t>(index)] = 1;
    click = registeredOf(hit, &known);
    if (!known) continue;
    if (!bubbles(click)) break;
  }
  deliverOutExcept(std::vector<char>(temp));
  // Cleared after the OUT deliveries, which still read the list.
  setPressed({});
}

// A pressed control under the pointer gets MOVE, another registered one gets OVER, and a pressed
// one the walk did not reach gets OUT. This repeats at each move, so OVER and OUT are not limited
// to the moment of crossing an edge. With nothing pressed there are no OUT events.
void MyClickManager::AppryMove(const TouchInfo& info) {
  raycast(info);
  temp.assign(mouseDownObjs.size(), 0);
  for (const Serial hit : hits) {
    bool known = false;
    MyClick* click = registeredOf(hit, &known);
    if (!known) break;
    const int index = pressedIndex(hit);
    if (index >= 0) temp[static_cast<std::size_t>(index)] = 1;
    if (!click) continue;
    if (index >= 0)
      click->onMouseMove();
    else
      click->onMouseOver();
    click = registeredOf(hit, &known);
    if (!known) continue;
    if (!bubbles(click)) break;
  }
  deliverOutExcept(std::vector<char>(temp));
}

void MyClickManager::deliverOutExcept(const std::vector<char>& skip) {
  // A snapshot: an OUT callback may touch the pressed list.
  const std::vector<Serial> objs = mouseDownObjs;
  // skip runs parallel to the pressed list, one entry per position; the double bound covers lists
  // of different length.
  for (std::size_t i = 0; i < objs.size() && i < skip.size(); ++i) {
    if (skip[i]) continue;
    bool known = false;
    // Controls unregistered or destroyed since the press give null here and are left out.
    if (MyClick* click = registeredOf(objs[i], &known)) click->onMouseOut();
  }
}
