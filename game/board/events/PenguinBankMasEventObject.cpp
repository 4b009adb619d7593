#include "board/events/PenguinBankMasEventObject.h"

#include <string>

#include "board/layout/BoardModels.h"
#include "board/layout/PenguinModel.h"
#include "board/world/Penguin.h"
#include "engine/core/World.h"
#include "engine/render/MeshFactory.h"

namespace meshes = engine::meshes;
using engine::Color;
using engine::GameObject;

void PenguinBankMasEventObject::penguinBankMasEventStart() {
  gameObject().setActive(true);
}

void PenguinBankMasEventObject::azukeruOK() {
  if (Penguin* p = penguin.get()) p->hakusyu();
}

PenguinBankMasEventObject* buildPenguinBankMasEventObject(GameObject* parent) {
  // High above the board, like the other stages, where nothing of it comes between stage and camera.
  // The camera looks from -z at a low pitch and frames about 9 x 15 units: the hall faces -z.
  GameObject* g = BoardModels::node(parent, "penguinBankMasEventObject", {-300, 2000, 0});
  auto* o = g->addComponent<PenguinBankMasEventObject>();
  const Color marble = Color::rgb255(236, 230, 214), wood = Color::rgb255(150, 96, 60);
  const Color gold = Color::rgb255(240, 196, 70), steel = Color::rgb255(120, 140, 165);
  BoardModels::part(g, "floor", meshes::cylinder(6, 0.6f, 24), Color::rgb255(196, 208, 222), {0, -0.3f, 0});
  // The hall: a back wall between two columns under a pediment with its gold sign.
  BoardModels::part(g, "wall", meshes::box({7.4f, 6.4f, 0.5f}), marble, {0, 3.2f, 2.6f});
  for (float x : {-3.2f, 3.2f})
    BoardModels::part(g, "column", meshes::cylinder(0.45f, 6.4f, 12), Color(1, 1, 1), {x, 3.2f, 1.9f});
  BoardModels::part(g, "pediment", meshes::box({8, 0.8f, 1.6f}), marble, {0, 6.8f, 2.2f});
  BoardModels::part(g, "roof", meshes::box({7, 0.6f, 1.2f}), marble, {0, 7.5f, 2.3f});
  BoardModels::part(g, "sign", meshes::box({3.2f, 0.6f, 0.2f}), gold, {0, 6.8f, 1.35f});
  // The vault behind the teller, with its wheel.
  BoardModels::part(g, "vault", meshes::cylinder(1.0f, 0.4f, 20), steel, {2.0f, 3.9f, 2.3f}, {90, 0, 0});
  BoardModels::part(g, "vaultWheel", meshes::cylinder(0.5f, 0.2f, 12), gold, {2.0f, 3.9f, 2.0f}, {90, 0, 0});
  // The counter with its coin stacks.
  BoardModels::part(g, "counter", meshes::box({5, 1.0f, 1}), wood, {0, 0.5f, -1.2f});
  BoardModels::part(g, "counterTop", meshes::box({5.4f, 0.2f, 1.3f}), marble, {0, 1.1f, -1.2f});
  for (int k = 0; k < 3; ++k)
    BoardModels::part(g, "coins" + std::to_string(k), meshes::cylinder(0.3f, 0.3f + 0.25f * k, 12), gold,
                      {-2.1f + 0.7f * k, 1.35f + 0.125f * k, -1.2f});
  BoardModels::part(g, "step", meshes::box({2.4f, 0.9f, 1.6f}), wood, {-0.4f, 0.45f, 0.2f});
  GameObject* teller = PenguinModel::build(g, "penguin", -1);
  teller->transform().setLocalPosition({-0.4f, 0.9f, 0.2f});
  teller->transform().setLocalEulerAngles({0, 180, 0});
  o->penguin = engine::Ref<Penguin>(teller->getComponent<Penguin>());
  o->cameraPoint = engine::Ref<GameObject>(BoardModels::node(g, "cameraPoint", {0, 2.6f, 0}));
  g->setActive(false);
  return o;
}
