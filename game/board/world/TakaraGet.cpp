/*
 * A treasure chest is built from simple meshes, and its opening is played as one sequence. The
 * builder makes the parts, links them to the component and hides the prop; each start then shows
 * it, puts the parts back to their first pose and runs the sequence again. The pose in the builder
 * and the one at the start belong together, as the lid's hinge and the item's height appear in
 * both.
 */
#include "board/world/TakaraGet.h"

#include "app/PopAnimation.h"
#include "app/SoundManager.h"
#include "board/layout/BoardModels.h"
#include "engine/core/World.h"
#include "engine/render/MeshFactory.h"
#include "engine/tween/Tweens.h"

namespace meshes = engine::meshes;

void TakaraGet::takaraGetStart() {
  gameObject().setActive(true);
  // The old run is stopped first, or its tweens would go on moving the parts that are reset below.
  PopAnimation::kill(playableDirector);
  engine::GameObject* c = chest.get();
  engine::GameObject* l = lid.get();
  engine::GameObject* item = itemParticle.get();
  // With a part missing the prop stays visible but nothing is played.
  if (!c || !l || !item) return;
  c->transform().setLocalPosition({0, 6, 0});
  l->transform().setLocalEulerAngles({0, 0, 0});
  item->transform().setLocalPosition({0, 0.6f, 0});
  // Scale 0 keeps the item invisible until it rises.
  item->transform().setLocalScale(0.0f);
  playableDirector = engine::tweens::sequence(world(), &gameObject());
  auto drop = engine::tweens::moveLocal(c->transform(), {0, 0, 0}, 0.8f);
  drop->setEase(engine::Ease::OutBounce);
  playableDirector->append(drop);
  // The drop takes 0.8 seconds, so the lid starts at 2.0, is open at 2.5, and the item has risen
  // by 3.7 seconds.
  playableDirector->appendInterval(1.2f);
  playableDirector->appendCallback([this] { takaraOpen(); });
  playableDirector->append(engine::tweens::rotateLocal(l->transform(), {-110, 0, 0}, 0.5f));
  playableDirector->appendCallback([this] { kirakira(); });
  playableDirector->append(engine::tweens::moveLocal(item->transform(), {0, 2.6f, 0}, 1.2f));
  // Joined to the rise, so the item grows to full size while it moves up.
  playableDirector->join(engine::tweens::scale(item->transform(), 1.0f, 1.2f));
}

void TakaraGet::takaraOpen() { SoundManager::Instance()->playSE("宝箱を開ける音"); }
void TakaraGet::kirakira() { SoundManager::Instance()->playSE("しゃらららん"); }
// Parts stay as they are when stopped; the next start resets them.
void TakaraGet::_remove() { PopAnimation::kill(playableDirector); }

TakaraGet* buildTakaraGet(engine::GameObject* parent) {
  engine::World& w = parent->world();
  engine::GameObject* root = w.createObject("takaraGet", parent);
  auto* t = root->addComponent<TakaraGet>();
  const engine::Color wood = engine::Color::rgb255(150, 86, 44), band = engine::Color::rgb255(236, 190, 70);
  engine::GameObject* chest = BoardModels::node(root, "chest");
  BoardModels::part(chest, "box", meshes::box({2.4f, 1.4f, 1.6f}), wood, {0, 0.7f, 0});
  // The band is 0.1 wider and deeper than the box, so it stands out by 0.05 on each side.
  BoardModels::part(chest, "band", meshes::box({2.5f, 0.25f, 1.7f}), band, {0, 1.0f, 0});
  // The lid hinges on the chest's back edge.
  engine::GameObject* lid = BoardModels::node(chest, "lid", {0, 1.4f, -0.8f});
  // The node sits at the box's top (0.7 + 0.7 = 1.4) and back (-1.6 / 2 = -0.8). Moving the mesh
  // forward by 0.8, half its depth, puts its back edge on the pivot, so turning the node swings
  // the lid open.
  BoardModels::part(lid, "top", meshes::box({2.4f, 0.5f, 1.6f}), wood, {0, 0.25f, 0.8f});
  BoardModels::part(lid, "lock", meshes::box({0.4f, 0.5f, 0.2f}), band, {0, 0.1f, 1.65f});
  // A child of the root and not of the chest, so it does not fall with the chest.
  engine::GameObject* item = BoardModels::node(root, "itemParticle", {0, 0.6f, 0});
  BoardModels::part(item, "glow", meshes::sphere(0.5f, 10, 6), engine::Color::rgb255(255, 236, 140));
  BoardModels::part(item, "star", BoardModels::star(0.2f), engine::Color::rgb255(255, 250, 220), {0, 0, 0.4f},
                    {90, 0, 0}, glm::vec3(0.8f));
  // takaraGetStart plays nothing unless these three are set.
  t->chest = engine::Ref<engine::GameObject>(chest);
  t->lid = engine::Ref<engine::GameObject>(lid);
  t->itemParticle = engine::Ref<engine::GameObject>(item);
  root->setActive(false);
  return t;
}
