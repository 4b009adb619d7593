/*
 * Walks one penguin through a stage event in which a money bundle changes hands. Callers trigger
 * the steps one at a time, and each only gives the penguin a position, a target or an action.
 * penguinReturnDash stores the outcome in okFlg and result reads it, so the return has to come
 * before the result. The bundle made by moneyOK is tracked through satsutaba until the return, or
 * another moneyOK, destroys it.
 */
#include "board/world/PenguinMoneyEventObject.h"

#include "board/scene/GameScene.h"
#include "board/world/Penguin.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"

// An empty reference yields the world origin, so an unset point sends the penguin to (0, 0, 0).
glm::vec3 PenguinMoneyEventObject::worldPosition(const engine::Ref<engine::GameObject>& point) {
  const engine::GameObject* p = point.get();
  return p ? p->transform().position() : glm::vec3(0);
}

void PenguinMoneyEventObject::penguinMoneyEventStart() {
  gameObject().setActive(true);
  // Its ground is baked only while it is shown (a hidden stage is not baked).
  const engine::NavBakeReport report =
      world().module<engine::Navigation>().bake(NAV_SURFACE, engine::NavBakeSettings{}, &gameObject());
  // A failed bake is only logged; the penguin is still shown and placed.
  if (!report.ok) engine::Log::error("商人ペンギンの舞台のナビメッシュを作れません: ", report.error);
  Penguin* p = penguin.get();
  if (!p) return;
  p->gameObject().setActive(true);
  if (const engine::GameObject* start = penguinStartPoint.get()) {
    p->transform().setLocalPosition(start->transform().localPosition());
    p->transform().setLocalRotation(start->transform().localRotation());
    p->setPosition(start->transform().position());
  }
  p->idle();
}

void PenguinMoneyEventObject::moneyOK() {
  Penguin* p = penguin.get();
  GameScene* scene = gameScene.get();
  if (!p) return;
  // A bundle left from an earlier call goes first, since satsutaba can track just one.
  destroyBundle();
  const engine::GameObject* prefab = scene ? scene->satsutabaPrefab.get() : nullptr;
  engine::GameObject* anchor = p->itemPoint ? p->itemPoint.get() : &p->gameObject();
  if (prefab) {
    engine::GameObject* bundle = world().instantiate(*prefab, anchor);
    bundle->setActive(true);
    // Zero offset and the identity rotation (w = 1) seat the bundle exactly on its anchor,
    // whatever pose the prefab had.
    bundle->transform().setLocalPosition(glm::vec3(0));
    bundle->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    satsutaba = engine::Ref<engine::GameObject>(bundle);
  }
  p->itemGet();
}

void PenguinMoneyEventObject::penguinDash() {
  if (Penguin* p = penguin.get()) p->setEventItemDash(worldPosition(penguinEndPoint1));
}

void PenguinMoneyEventObject::penguinReturnDash(bool okFlgTemp) {
  okFlg = okFlgTemp;
  destroyBundle();
  Penguin* p = penguin.get();
  if (!p) return;
  // On failure he is moved to end point 2 before the target is set, so the way back begins there;
  // on success he starts from where he is.
  if (!okFlg) p->setPosition(worldPosition(penguinEndPoint2));
  p->setEventHashiru(worldPosition(penguinStartPoint));
  if (okFlg)
    p->itemDash();
  else
    p->syobon();
}

void PenguinMoneyEventObject::result() {
  if (Penguin* p = penguin.get()) {
    if (okFlg)
      p->hakusyu();
    else
      p->chairDrink();
  }
}

void PenguinMoneyEventObject::moneyNG() {
  if (Penguin* p = penguin.get()) {
    p->setEventHashiru(worldPosition(penguinEndPoint1));
    p->syobon();
  }
}

void PenguinMoneyEventObject::penguinKorobu() {
  if (Penguin* p = penguin.get()) p->korobu();
}

void PenguinMoneyEventObject::penguinSyobon() {
  if (Penguin* p = penguin.get()) p->syobon();
}

void PenguinMoneyEventObject::destroyBundle() {
  if (engine::GameObject* b = satsutaba.get()) world().destroy(b);
  satsutaba.reset();
}

void PenguinMoneyEventObject::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(cameraPoint);
  map.remap(penguinStartPoint);
  map.remap(penguinEndPoint1);
  map.remap(penguinEndPoint2);
  map.remap(penguin);
  map.remap(satsutaba);
}
