#include <array>
#include <string>

#include "board/layout/BoardModels.h"
#include "depot/layout/DepotLayout.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFactory.h"

// STAND-IN: the part models shared with the board's train land with its own change; until then the
// depot draws each look here. Look 0 is the plain look, 1 the maintained one, 2 and 3 the variants;
// every look of a part has the same outline, look 0 a little smaller, so a look drawn over it covers
// it.

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;

namespace {

enum class Shape { box, cylinderUp, cylinderSide, sphere, cone, plate };

struct PartShape {
  int car;
  glm::vec3 mount;
  Shape shape;
  glm::vec3 size;
};

// Mounts in the car's space: the locomotive's front is +x, its cab at -x; the rear car follows.
const PartShape& shapeOf(int no) {
  static const std::array<PartShape, 21> shapes{{
      {1, {0, 0, 0}, Shape::box, {1, 1, 1}},
      {1, {4.2f, 4.6f, 0}, Shape::cylinderUp, {0.9f, 2.0f, 0.9f}},     // 1 chimney
      {1, {6.2f, 0.9f, 0}, Shape::cone, {1.6f, 1.4f, 2.6f}},           // 2 cow catcher
      {1, {-3.4f, 5.2f, 0}, Shape::box, {3.2f, 0.4f, 3.4f}},           // 3 cab roof
      {1, {5.4f, 3.4f, 0}, Shape::cylinderSide, {0.9f, 0.5f, 0.9f}},   // 4 headlight
      {1, {1.6f, 2.8f, 0}, Shape::cylinderSide, {2.2f, 6.2f, 2.2f}},   // 5 boiler
      {1, {3.6f, 1.2f, 1.3f}, Shape::cylinderSide, {0.8f, 1.8f, 0.8f}}, // 6 cylinder
      {1, {-3.4f, 3.2f, 0}, Shape::box, {3.0f, 3.6f, 3.0f}},           // 7 cab
      {1, {5.8f, 2.8f, 0}, Shape::plate, {0.2f, 0.8f, 1.4f}},          // 8 number plate
      {1, {1.2f, 4.4f, 0}, Shape::box, {1.4f, 0.9f, 1.0f}},            // 9 sand box
      {1, {-0.6f, 4.5f, 0}, Shape::sphere, {0.9f, 0.9f, 0.9f}},        // 10 whistle and bell
      {1, {4.0f, 0.7f, 1.35f}, Shape::cylinderSide, {1.3f, 0.3f, 1.3f}},  // 11 leading wheel
      {1, {2.6f, 4.3f, 0}, Shape::sphere, {1.1f, 0.8f, 1.1f}},         // 12 steam dome
      {1, {0.2f, 1.0f, 1.35f}, Shape::cylinderSide, {2.0f, 0.3f, 2.0f}},  // 13 driving wheels
      {1, {6.0f, 3.8f, 0}, Shape::cone, {0.8f, 0.3f, 0.8f}},           // 14 starfish ornament
      {2, {0, 0.9f, 0}, Shape::box, {7.0f, 0.6f, 3.0f}},               // 15 frame
      {2, {0, 2.4f, 1.55f}, Shape::plate, {4.0f, 1.0f, 0.2f}},         // 16 ornament plate
      {2, {2.6f, 3.6f, 0}, Shape::cone, {0.9f, 1.4f, 0.9f}},           // 17 coral ornament
      {2, {-2.0f, 0.6f, 1.4f}, Shape::cylinderSide, {1.2f, 0.3f, 1.2f}},  // 18 rear wheels
      {2, {-3.2f, 3.4f, 1.0f}, Shape::sphere, {0.8f, 1.1f, 0.8f}},     // 19 penguin ornament L
      {2, {-3.2f, 3.4f, -1.0f}, Shape::sphere, {0.8f, 1.1f, 0.8f}},    // 20 penguin ornament R
  }};
  return shapes[no >= 1 && no <= 20 ? static_cast<std::size_t>(no) : 0];
}

// The look's colours: plain grey, the maintained brass and the two variants.
Color colourOf(int no, int look) {
  static const std::array<Color, 4> looks{Color::rgb255(120, 116, 110), Color::rgb255(214, 164, 60),
                                          Color::rgb255(70, 150, 220), Color::rgb255(220, 80, 110)};
  Color c = looks[static_cast<std::size_t>(look)];
  // Parts differ a little in shade so neighbours read apart.
  const float shade = 0.9f + 0.1f * static_cast<float>(no % 3) / 2.0f;
  return Color(c.r * shade, c.g * shade, c.b * shade, 1);
}

std::shared_ptr<const engine::Mesh> meshOf(Shape shape) {
  switch (shape) {
    case Shape::box:
    case Shape::plate:
      return meshes::box();
    case Shape::cylinderUp:
    case Shape::cylinderSide:
      return meshes::cylinder(0.5f, 1, 14);
    case Shape::sphere:
      return meshes::sphere(0.5f, 14, 8);
    case Shape::cone:
      return meshes::cone(0.5f, 1, 12);
  }
  return meshes::box();
}

}  // namespace

int depotPartCar(int no) {
  return shapeOf(no).car;
}

GameObject* depotPartLook(GameObject* car, int no, int look) {
  const PartShape& s = shapeOf(no);
  look = look < 0 ? 0 : look > 3 ? 3 : look;
  GameObject* root = BoardModels::node(car, "look" + std::to_string(look), s.mount);
  const float grow = look == 0 ? 0.94f : 1.0f;
  glm::vec3 euler(0);
  if (s.shape == Shape::cylinderSide) euler = no == 5 ? glm::vec3(0, 0, 90) : glm::vec3(90, 0, 0);
  if (s.shape == Shape::cone && no == 2) euler = {0, 0, -90};
  BoardModels::part(root, "body", meshOf(s.shape), colourOf(no, look), glm::vec3(0), euler, s.size * grow);
  if (look >= 2) {
    // The variants carry a trim band, so they read apart from the maintained look at a glance.
    const Color trim = look == 2 ? Color::rgb255(250, 250, 250) : Color::rgb255(255, 214, 90);
    BoardModels::part(root, "trim", meshes::box(), trim, {0, s.size.y * 0.25f, 0}, glm::vec3(0),
                      {s.size.x * 1.04f, s.size.y * 0.12f, s.size.z * 1.04f});
  }
  return root;
}
