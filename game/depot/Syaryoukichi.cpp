/*
 * Shows the depot's world from the levels in StatusManager and stages the scene's two events in
 * it. worldCreate has to run first, because it builds trainParts, which look, the marks and the
 * copies index by part number. syaryoukichiUpdate sets the resting view; setPartsKansei,
 * partsKanseiKanryou and setPartsKyouka change it for an event, and the remove methods clear the
 * staging, after which syaryoukichiUpdate brings bottle, marks and residents back. Independently
 * of this, the cart drives its loop frame by frame.
 */
#include "depot/Syaryoukichi.h"

#include "board/scene/BoardTap.h"
#include "board/world/Penguin.h"
#include "data/StatusManager.h"
#include "depot/BinNeji.h"
#include "depot/PartsKyoukaEventObject.h"
#include "depot/SyaryoukichiScene.h"
#include "depot/TrainParts.h"
#include "depot/TrainPartsMark.h"
#include "engine/core/World.h"

namespace {

int32_t partsLevel(int32_t n) {
  const StatusManager* st = StatusManager::Instance();
  const std::size_t i = static_cast<std::size_t>(StatusManager::TRAIN_PARTS_ITEM_INDEX_ADD + n);
  return i < st->items.size() ? st->items[i] : 0;
}

void show(engine::GameObject* g, bool on) {
  if (g) g->setActive(on);
}

}  // namespace

void Syaryoukichi::worldCreate() {
  syaryoukichiPenguinPoints.assign(syaryoukichiPenguinPointLists.begin(), syaryoukichiPenguinPointLists.end());
  trainParts.assign(1, Looks{});
  // The empty first entry shifts the list by one, so that partsLooks[0] becomes trainParts[1] and
  // a part number can be used directly as the index.
  trainParts.insert(trainParts.end(), partsLooks.begin(), partsLooks.end());
  for (std::size_t i = 0; i < syaryoukichiPenguins.size() && i < syaryoukichiPenguinPoints.size(); ++i)
    if (Penguin* p = syaryoukichiPenguins[i].get(); p && !syaryoukichiPenguinPoints[i].empty())
      p->setSyaryoukichiPenguinPoint(syaryoukichiPenguinPoints[i]);
  partsKanseiPenguins.clear();
  partsKanseiKanryouPenguins.clear();
  // The first leg runs from wherever the cart stands to point 0; daisyaPointNo is still 0, so the
  // leg after it goes to point 1.
  if (!daisyaPoints.empty() && daisyaPoints[0]) setPositionDaisya(daisyaPoints[0]->transform().position());
}

void Syaryoukichi::onStart() {
  BoardTap::listen(nejiBin.get(), {nejiBinButtonDownFlg, downTime, downXY},
                   [this](const MouseEvent&) { onButtonFlg |= 1; });
}

void Syaryoukichi::onUpdate() {
  if (daisyaMoveFlg) gotoTargetPositionDaisya();
}

bool Syaryoukichi::eventRunning() const {
  const SyaryoukichiScene* scene = syaryoukichiScene.get();
  return scene && (scene->partsKanseiEvent > 0 || scene->partsKyoukaEvent > 0);
}

// Both indices are checked, so callers may pass part 0 (no part chosen yet) or look -1 (level 0
// minus one) and get nullptr.
TrainParts* Syaryoukichi::look(int32_t n, int32_t k) const {
  if (n < 1 || static_cast<std::size_t>(n) >= trainParts.size()) return nullptr;
  const Looks& looks = trainParts[static_cast<std::size_t>(n)];
  return k >= 0 && static_cast<std::size_t>(k) < looks.size() ? looks[static_cast<std::size_t>(k)].get() : nullptr;
}

void Syaryoukichi::syaryoukichiUpdate() {
  show(senjouki.get(), false);
  const SyaryoukichiScene* scene = syaryoukichiScene.get();
  if (scene && scene->partsKanseiPartsNo > 0) show(partsOkiba.get(), true);
  const bool partsLeft = scene && scene->getTrainPartsKaihouNum() < StatusManager::TRAIN_PARTS_NUM;
  show(nejiBin.get(), partsLeft);
  const bool notice = StatusManager::Instance()->neji >= StatusManager::TRAIN_PARTS_LVUP_PRICE;
  for (std::size_t n = 1; n < trainParts.size(); ++n) {
    const int32_t level = partsLevel(static_cast<int32_t>(n));
    const Looks& looks = trainParts[n];
    // Looks add up instead of replacing one another: level 2 shows looks 1 and 2 and hides look 3.
    // Look 0 is not touched here.
    for (std::size_t k = 1; k < looks.size(); ++k)
      if (TrainParts* t = looks[k].get()) t->gameObject().setActive(level >= static_cast<int32_t>(k));
    TrainParts* maintained = looks.size() > 1 ? looks[1].get() : nullptr;
    TrainPartsMark* mark = maintained ? maintained->trainPartsMark.get() : nullptr;
    if (mark && mark->gameObject().activeInHierarchy()) mark->setMaterial(notice);
  }
  trainPartsMarksEnable(true);
  for (const auto& p : syaryoukichiPenguins)
    if (Penguin* penguin = p.get()) penguin->gameObject().setActive(true);
  const int32_t bin = StatusManager::Instance()->nejiBinNeji;
  // A bottle of 120 screws reaches 50 and 100 but not 150, so models 1 and 2 show.
  for (std::size_t k = 1; k <= nejiBinNejis.size(); ++k)
    show(nejiBinNejis[k - 1].get(), bin >= 50 * static_cast<int32_t>(k));
}

void Syaryoukichi::trainPartsMarksEnable(bool enable) {
  for (std::size_t n = 1; n < trainParts.size(); ++n) {
    TrainParts* maintained = trainParts[n].size() > 1 ? trainParts[n][1].get() : nullptr;
    if (TrainPartsMark* mark = maintained ? maintained->trainPartsMark.get() : nullptr)
      mark->gameObject().setActive(enable);
  }
}

void Syaryoukichi::binNejiStart() {
  BinNeji* source = binNejiTemplate.get();
  engine::GameObject* bin = nejiBin.get();
  if (!source || !bin || !binNejiStartPoint || !binNejiEndPoint || !binNejiChukanPoint) return;
  engine::GameObject* copy = world().instantiate(source->gameObject(), bin);
  copy->setActive(true);
  // The start is copied as a local position under the bottle, so binNejiStartPoint has to be
  // placed relative to it, whereas the end and middle points are handed over in world coordinates.
  copy->transform().setLocalPosition(binNejiStartPoint->transform().localPosition());
  if (BinNeji* neji = copy->getComponent<BinNeji>())
    neji->setPosition(binNejiEndPoint->transform().position(), binNejiChukanPoint->transform().position());
}

// Gives nullptr without a template or a point; the callers accept that, so a layout with empty
// points just stages fewer penguins.
Penguin* Syaryoukichi::newPenguin(engine::GameObject* point) {
  const SyaryoukichiScene* scene = syaryoukichiScene.get();
  Penguin* source = scene ? scene->penguinTemplate.get() : nullptr;
  if (!source || !point) return nullptr;
  engine::GameObject* copy = world().instantiate(source->gameObject(), &gameObject());
  copy->setActive(true);
  Penguin* p = copy->getComponent<Penguin>();
  if (!p) return nullptr;
  p->syaryoukichiScene = engine::Ref<SyaryoukichiScene>(const_cast<SyaryoukichiScene*>(scene));
  p->setPosition(point->transform().position());
  p->transform().setRotation(engine::Transform::lookRotation(point->transform().forward()));
  p->transform().setLocalScale(source->transform().localScale());
  p->speedHosei();
  return p;
}

void Syaryoukichi::setPartsKansei() {
  // Earlier staging goes first, otherwise the old pushing penguin would stay in the world without
  // a reference and the workers would double.
  removePartsKansei();
  for (const auto& p : syaryoukichiPenguins)
    if (Penguin* penguin = p.get()) penguin->gameObject().setActive(false);
  show(nejiBin.get(), false);
  show(senjouki.get(), true);
  pushPenguin = engine::Ref<Penguin>(newPenguin(pushPenguinStartPoint.get()));
  for (std::size_t i = 0; i < partsKanseiPenguinStartPoints.size(); ++i) {
    Penguin* p = newPenguin(partsKanseiPenguinStartPoints[i].get());
    if (!p) continue;
    partsKanseiPenguins.emplace_back(p);
    // Start and end points pair up by index; a worker without an end point is not sent walking.
    engine::GameObject* end = i < partsKanseiPenguinEndPoints.size() ? partsKanseiPenguinEndPoints[i].get() : nullptr;
    if (end) p->setPartsKanseiPenguinAruku(end->transform().position(), end->transform().forward(), false);
  }
  const int32_t n = syaryoukichiScene ? syaryoukichiScene->partsKanseiPartsNo : 0;
  removeMakingTrainParts();
  // The look one below the current level, so the level must already be raised: level 1 copies look
  // 0, while level 0 would ask for look -1 and copy nothing.
  makingTrainParts = engine::Ref<TrainParts>(copyLook(n, partsLevel(n) - 1, partsOkiba.get()));
  trainPartsMarksEnable(false);
}

void Syaryoukichi::partsKanseiKanryou() {
  for (const auto& point : partsKanseiKanryouPenguinPoints) {
    Penguin* p = newPenguin(point.get());
    if (!p) continue;
    p->setNavMeshAgentEnable(false);
    p->setPosition(point->transform().position());
    p->hakusyu();
    partsKanseiKanryouPenguins.emplace_back(p);
  }
  const int32_t n = syaryoukichiScene ? syaryoukichiScene->partsKanseiPartsNo : 0;
  removeMakingTrainParts();
  makingTrainParts = engine::Ref<TrainParts>(copyLook(n, partsLevel(n), partsOkiba.get()));
}

// Unlike setPartsKansei this leaves the residents and the washer alone; the event object gets the
// part and its current level.
void Syaryoukichi::setPartsKyouka() {
  show(nejiBin.get(), false);
  const int32_t n = syaryoukichiScene ? syaryoukichiScene->partsKyoukaPartsNo : 0;
  if (PartsKyoukaEventObject* e = partsKyoukaEventObject.get()) e->partsKyoukaEventStart(n, partsLevel(n));
  trainPartsMarksEnable(false);
}

TrainParts* Syaryoukichi::copyLook(int32_t n, int32_t k, engine::GameObject* parent) const {
  const TrainParts* source = look(n, k);
  if (!source || !parent) return nullptr;
  engine::GameObject* copy = world().instantiate(source->gameObject(), parent);
  copy->setActive(true);
  TrainParts* t = copy->getComponent<TrainParts>();
  if (t && t->trainPartsMark) t->trainPartsMark->gameObject().setActive(false);
  if (t) {
    copy->transform().setLocalPosition(getMakingTrainPartsLocalPosition(n, k));
    copy->transform().setLocalScale(getMakingTrainPartsLocalScale(n, k));
    const glm::vec3 e = getMakingTrainPartsLocalEulerAngles(n, k);
    // Only x and y are replaced; the angle about z stays as it came with the copy.
    copy->transform().setLocalEulerAngles({e.x, e.y, copy->transform().localEulerAngles().z});
  }
  return t;
}

glm::vec2 Syaryoukichi::copyAngles(int32_t n, int32_t k) const {
  const TrainParts* source = look(n, k);
  glm::vec3 e = source ? source->transform().localEulerAngles() : glm::vec3(0);
  if (n == 8) e.y -= 45;
  if (n == 14 || n == 18) e.x -= 90;
  if (n == 19) e.y -= 180;
  return {e.x, e.y};
}

glm::vec3 Syaryoukichi::getMakingTrainPartsLocalPosition(int32_t n, int32_t k) const {
  if (n != 12) return glm::vec3(0);
  // Part 12 alone is offset: 0.2 along z for look 1, 1.25 up for the other looks, look 0 included.
  return k == 1 ? glm::vec3(0, 0, 0.2f) : glm::vec3(0, 1.25f, 0);
}

glm::vec3 Syaryoukichi::getMakingTrainPartsLocalScale(int32_t n, int32_t k) const {
  const TrainParts* source = look(n, k);
  return source ? source->transform().localScale() : glm::vec3(1);
}

glm::vec3 Syaryoukichi::getMakingTrainPartsLocalEulerAngles(int32_t n, int32_t k) const {
  const glm::vec2 a = copyAngles(n, k);
  return {a.x, a.y, 0};
}

// The references are dropped along with the objects, so a second call does nothing. The part copy
// in the yard is left to removeMakingTrainParts.
void Syaryoukichi::removePartsKansei() {
  if (Penguin* p = pushPenguin.get()) world().destroy(&p->gameObject());
  pushPenguin = {};
  for (auto* list : {&partsKanseiPenguins, &partsKanseiKanryouPenguins}) {
    for (const auto& p : *list)
      if (Penguin* penguin = p.get()) world().destroy(&penguin->gameObject());
    list->clear();
  }
}

void Syaryoukichi::removeMakingTrainParts() {
  if (TrainParts* t = makingTrainParts.get()) world().destroy(&t->gameObject());
  makingTrainParts = {};
}

void Syaryoukichi::removePartsKyouka() {
  if (PartsKyoukaEventObject* e = partsKyoukaEventObject.get()) e->gameObject().setActive(false);
}

void Syaryoukichi::_remove() {
  removeMakingTrainParts();
  removePartsKansei();
  removePartsKyouka();
}

void Syaryoukichi::setPositionDaisya(glm::vec3 end) {
  engine::GameObject* cart = daisya.get();
  if (!cart) return;
  // Starting from the cart's own position avoids a jump, since the previous leg may end slightly
  // short of its point.
  daisyaStartPosition = cart->transform().position();
  daisyaEndPosition = end;
  // The length counts height too, although the drive leaves y alone: 3 units across and 4 up make
  // a leg of 5, about 100 frames.
  daisyaDis = daisyaDisMax = glm::distance(daisyaStartPosition, daisyaEndPosition);
  daisyaChukanPosition = (daisyaStartPosition + daisyaEndPosition) * 0.5f;
  daisyaMoveFlg = true;
  gameObject().setActive(true);
}

void Syaryoukichi::gotoTargetPositionDaisya() {
  engine::GameObject* cart = daisya.get();
  if (!cart || daisyaPoints.empty()) return;
  if (eventRunning()) {
    // During an event the cart waits at point 0. daisyaDis is not counted down, so the leg later
    // goes on from where it was left.
    if (daisyaPoints[0]) cart->transform().setPosition(daisyaPoints[0]->transform().position());
    return;
  }
  // A per-frame step of 0.05 units, whatever the frame's length.
  daisyaDis = std::max(daisyaDis - 0.05f, 0.0f);
  // t falls from 1 at the start to 0 at the end. A leg of length 0 gives 0 instead of a division
  // by zero, and the next point is chosen at once.
  const float t = daisyaDisMax > 0 ? daisyaDis / daisyaDisMax : 0;
  if (t > 0) {
    // A quadratic Bezier curve; with its control point halfway between the ends it reduces to
    // start * t + end * (1 - t), a straight line.
    const glm::vec3 p = daisyaStartPosition * t * t + daisyaChukanPosition * 2.0f * t * (1 - t) +
                        daisyaEndPosition * (1 - t) * (1 - t);
    cart->transform().setPosition({p.x, cart->transform().position().y, p.z});
  }
  if (daisyaDis < 0.1f) {
    // With four points, point 3 is followed by point 0. An empty entry starts no leg, so daisyaDis
    // stays below 0.1 and the next frame moves on to the entry after it.
    daisyaPointNo = (daisyaPointNo + 1) % static_cast<int32_t>(daisyaPoints.size());
    if (engine::GameObject* next = daisyaPoints[static_cast<std::size_t>(daisyaPointNo)].get())
      setPositionDaisya(next->transform().position());
  }
}

void Syaryoukichi::remapRefs(const engine::CloneMap& map) {
  map.remap(syaryoukichiScene);
  for (auto* r : {&partsOkiba, &cameraPoint, &senjouki, &daisya, &nejiBin, &nejiBinCameraPoint, &pushPenguinStartPoint,
                  &pushPenguinEndPoint, &binNejiStartPoint, &binNejiEndPoint, &binNejiChukanPoint})
    map.remap(*r);
  map.remap(makingTrainParts);
  map.remap(partsKyoukaEventObject);
  map.remap(binNejiTemplate);
}
