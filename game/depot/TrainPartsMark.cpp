/*
 * Animates the mark and switches its material. The bob lives from onEnable to onDisable and always
 * works around initY, which onCreate must read before the first bob moves the object.
 */
#include "depot/TrainPartsMark.h"

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

void TrainPartsMark::onCreate() {
  // A renderer assigned beforehand is kept.
  if (!meshRenderer) meshRenderer = engine::Ref<engine::MeshRenderer>(gameObject().getComponent<engine::MeshRenderer>());
  initY = transform().localPosition().y;
}

void TrainPartsMark::onEnable() {
  // Hiding may have stopped the bob halfway, so the height is reset before a new one starts.
  transform().setLocalY(initY);
  _remove();
  upDownSequence = engine::tweens::sequence(world(), &gameObject());
  upDownSequence->append(engine::tweens::moveLocalY(transform(), initY - 0.2f, 1))
      .append(engine::tweens::moveLocalY(transform(), initY, 1));
  upDownSequence->setLoops(-1);
}

void TrainPartsMark::onUpdate() {
  // A per-frame step, whatever the frame's length.
  transform().rotate({0, 4, 0});
}

void TrainPartsMark::setMaterial(bool noticeFlg) {
  engine::MeshRenderer* r = meshRenderer.get();
  const auto& m = noticeFlg ? trainPartsMarkMaterial1 : trainPartsMarkMaterial2;
  // A missing material leaves the present one in place.
  if (r && m) r->setSharedMaterial(m);
}

bool TrainPartsMark::noticeLook() const {
  const engine::MeshRenderer* r = meshRenderer.get();
  // Compares the pointer, not the contents, so an equal copy of material 1 does not count.
  return r && trainPartsMarkMaterial1 && r->sharedMaterial() == trainPartsMarkMaterial1;
}

void TrainPartsMark::_remove() {
  if (upDownSequence) upDownSequence->kill();
  upDownSequence = {};
}

void TrainPartsMark::remapRefs(const engine::CloneMap& map) {
  map.remap(meshRenderer);
}
