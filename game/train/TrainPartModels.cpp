/*
 * Builds the looks of the train parts out of boxes, cylinders, cones and spheres. A part number
 * picks its row in the part table, its own colour and either a shape function or a wheel layout;
 * palette turns the colour and the look number into three colours, and the shape function hangs
 * its pieces under a new node at the part's mount. Meshes come from one cache that lives as long
 * as the program. Wheel parts can be built as one object per look, or as four sets that share the
 * turning pieces and differ only in trim.
 */
#include "train/TrainPartModels.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "board/layout/BoardModels.h"
#include "engine/render/MeshFactory.h"

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;
using Kind = TrainPartModels::Kind;
using MeshPtr = std::shared_ptr<const engine::Mesh>;

namespace {

// Mounts are in each car's model space: the locomotive's model faces +z with its frame at y 0.9;
// the rear car's body top is at y 2.0.
const TrainPartModels::Part kParts[TrainPartModels::PARTS] = {
    {1, 1, "entotsu", Kind::oneOf, {0, 3.3f, 2.0f}},
    {2, 1, "cowCatcher", Kind::optional, {0, 0.8f, 3.0f}},
    {3, 1, "enshitsu", Kind::oneOf, {0, 2.1f, 2.35f}},
    {4, 1, "headLight", Kind::optional, {0, 3.05f, 2.75f}},
    {5, 1, "boiler", Kind::oneOf, {0, 2.1f, 0.5f}},
    {6, 1, "silinder", Kind::optional, {0, 1.0f, 1.9f}},
    {7, 1, "untenshitsu", Kind::oneOf, {0, 2.4f, -1.8f}},
    {8, 1, "numberPlate", Kind::optional, {0, 1.9f, -1.8f}},
    {9, 1, "sunabako", Kind::oneOf, {0, 3.15f, 0.95f}},
    {10, 1, "kitekiAndKane", Kind::optional, {0, 3.15f, -0.55f}},
    {11, 1, "senrin", Kind::wheelSet, {0, 0, 2.2f}},
    {12, 1, "joukiryuu", Kind::optional, {0, 3.15f, 0.0f}},
    {13, 1, "dourin", Kind::wheelSet, {0, 0, 0}},
    {14, 1, "hitodeSousyoku", Kind::optional, {0, 2.1f, 2.8f}},
    {15, 2, "daiwaku", Kind::oneOf, {0, 1.15f, 0}},
    {16, 2, "sousyokuPlate", Kind::optional, {0, 1.65f, 0}},
    {17, 2, "sangoSousyoku", Kind::optional, {0, 2.0f, -1.35f}},
    {18, 2, "dourin", Kind::wheelSet, {0, -0.25f, 0}},
    {19, 2, "penguinSousyokuL", Kind::optional, {-0.8f, 2.0f, -1.35f}},
    {20, 2, "penguinSousyokuR", Kind::optional, {0.8f, 2.0f, -1.35f}},
};

/// The colours of one look: the body, the trim and a small accent.
struct Palette {
  Color main, trim, accent;
};

// These must stay above kOwn, which copies kBlack and kBrass: namespace-scope objects in one file
// are initialised in the order they are defined.
const Color kBrass = Color::rgb255(236, 186, 72);
const Color kBlack = Color::rgb255(44, 46, 56);
const Color kLamp = Color::rgb255(255, 246, 200);

Color darker(Color c) {
  return {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a};
}

// The maintained look keeps the part's own colour with brass trim; the variants recolour it teal
// and silver, or pink and gold; the plain look is the own colour a shade darker with dull trim.
Palette palette(Color own, int32_t look) {
  switch (look) {
    case 0: return {darker(own), Color::rgb255(96, 90, 86), Color::rgb255(150, 142, 130)};
    case 2: return {Color::rgb255(34, 168, 170), Color::rgb255(206, 216, 228), Color::rgb255(120, 236, 222)};
    case 3: return {Color::rgb255(232, 96, 150), Color::rgb255(255, 206, 64), Color::rgb255(255, 238, 160)};
    default: return {own, kBrass, Color::rgb255(250, 246, 236)};
  }
}

// Indexed by the part number itself, so entry 0 is only a filler; kParts has no filler and is read
// at number minus one. A new part needs a row in both, and a shape or a wheel layout besides.
const Color kOwn[TrainPartModels::PARTS + 1] = {
    kBlack,
    kBlack,                       // 1 chimney
    Color::rgb255(210, 48, 52),   // 2 cow catcher
    Color::rgb255(58, 60, 72),    // 3 smoke box
    Color::rgb255(70, 74, 90),    // 4 head light
    Color::rgb255(210, 48, 52),   // 5 boiler
    Color::rgb255(40, 62, 120),   // 6 cylinders
    Color::rgb255(40, 90, 170),   // 7 cab
    Color::rgb255(200, 40, 44),   // 8 number plates
    kBrass,                       // 9 sand dome
    Color::rgb255(220, 170, 60),  // 10 whistle and bell
    Color::rgb255(210, 48, 52),   // 11 leading wheels
    Color::rgb255(236, 186, 72),  // 12 steam dome
    Color::rgb255(210, 48, 52),   // 13 driving wheels
    Color::rgb255(255, 130, 80),  // 14 starfish
    Color::rgb255(58, 60, 72),    // 15 under-frame
    Color::rgb255(250, 210, 90),  // 16 side plates
    Color::rgb255(255, 110, 120), // 17 coral
    Color::rgb255(210, 48, 52),   // 18 rear wheels
    Color::rgb255(40, 44, 60),    // 19 penguin, left
    Color::rgb255(40, 44, 60),    // 20 penguin, right
};

// Meshes are made once per run and shared by every copy.
MeshPtr cached(const std::string& key, const std::function<MeshPtr()>& make) {
  // The key has to name the shape and every size that affects it, since two calls with equal keys
  // get the same mesh. std::to_string writes six decimals, so sizes that differ only beyond those
  // share one entry. make runs only on a miss, before the new entry is stored.
  static std::map<std::string, MeshPtr> cache;
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, make()).first;
  return it->second;
}

MeshPtr box(glm::vec3 s) {
  return cached("box" + std::to_string(s.x) + "," + std::to_string(s.y) + "," + std::to_string(s.z),
                [s] { return meshes::box(s); });
}
MeshPtr cylinder(float r, float h, int seg = 12) {
  return cached("cyl" + std::to_string(r) + "," + std::to_string(h) + "," + std::to_string(seg),
                [=] { return meshes::cylinder(r, h, seg); });
}
MeshPtr cone(float r, float h, int seg = 10) {
  return cached("cone" + std::to_string(r) + "," + std::to_string(h) + "," + std::to_string(seg),
                [=] { return meshes::cone(r, h, seg); });
}
MeshPtr sphere(float r) {
  return cached("sph" + std::to_string(r), [=] { return meshes::sphere(r, 10, 5); });
}
MeshPtr star() {
  return cached("star", [] { return BoardModels::star(0.25f); });
}

GameObject* piece(GameObject* at, const char* name, const MeshPtr& mesh, Color color, glm::vec3 position,
                  glm::vec3 euler = glm::vec3(0), glm::vec3 scale = glm::vec3(1)) {
  return BoardModels::part(at, name, mesh, color, position, euler, scale);
}

// Pieces of each part, in the look's node space (the node at the part's mount). A look from 1
// adds a trim detail, a variant a second one, so the looks tell apart by shape as well as colour.
void chimney(GameObject* n, const Palette& p, int32_t look) {
  // The stack is 1.1 high and centred at 0.25, so it runs from -0.3 to 0.8: its foot sinks into
  // the boiler and smoke box below, and the cap, from 0.75 up, overlaps its top without a gap.
  piece(n, "stack", cylinder(0.35f, 1.1f), p.main, {0, 0.25f, 0});
  piece(n, "cap", cylinder(0.5f, 0.3f), p.trim, {0, 0.9f, 0});
  if (look >= 2) piece(n, "band", cylinder(0.4f, 0.15f), p.accent, {0, 0.35f, 0});
}

void cowCatcher(GameObject* n, const Palette& p, int32_t look) {
  piece(n, "plough", cone(1.0f, 1.0f, 4), p.main, {0, 0, 0}, {90, 45, 0}, {1, 1, 0.6f});
  piece(n, "beam", box({2.2f, 0.16f, 0.16f}), p.trim, {0, 0.35f, -0.3f});
  if (look >= 2) piece(n, "beam2", box({1.6f, 0.14f, 0.14f}), p.accent, {0, 0.05f, 0.05f});
}

void smokeBox(GameObject* n, const Palette& p, int32_t look) {
  piece(n, "drum", cylinder(1.12f, 0.7f, 14), p.main, {0, 0, 0}, {90, 0, 0});
  // The drum is 0.7 deep, so its front face is at 0.35; the door's own face reaches 0.41 and
  // stands clear of it, which keeps the two from being drawn in the same plane.
  piece(n, "door", cylinder(0.8f, 0.1f, 14), p.trim, {0, 0, 0.36f}, {90, 0, 0});
  if (look >= 2) piece(n, "hinge", box({0.2f, 0.9f, 0.1f}), p.accent, {0.55f, 0, 0.4f});
}

void headLight(GameObject* n, const Palette& p, int32_t look) {
  piece(n, "housing", box({0.62f, 0.6f, 0.5f}), p.main, {0, 0, 0});
  piece(n, "lamp", sphere(0.24f), kLamp, {0, 0, 0.2f});
  if (look >= 1) piece(n, "visor", box({0.72f, 0.1f, 0.6f}), p.trim, {0, 0.34f, 0.05f});
  if (look >= 2) piece(n, "rim", cylinder(0.3f, 0.06f, 12), p.accent, {0, 0, 0.26f}, {90, 0, 0});
}

void boiler(GameObject* n, const Palette& p, int32_t look) {
  piece(n, "barrel", cylinder(1.05f, 3.0f, 14), p.main, {0, 0, 0}, {90, 0, 0});
  for (float z : {-0.9f, 0.9f})
    piece(n, "band", cylinder(1.08f, 0.12f, 14), p.trim, {0, 0, z}, {90, 0, 0});
  if (look >= 2) piece(n, "stripe", box({0.2f, 0.1f, 3.0f}), p.accent, {0, 1.05f, 0});
}

void cylinders(GameObject* n, const Palette& p, int32_t look) {
  for (float x : {-1.2f, 1.2f}) {
    piece(n, "cylinder", cylinder(0.35f, 0.9f), p.main, {x, 0, 0}, {90, 0, 0});
    piece(n, "cover", cylinder(0.38f, 0.1f), p.trim, {x, 0, 0.45f}, {90, 0, 0});
    if (look >= 2) piece(n, "valve", box({0.2f, 0.25f, 0.6f}), p.accent, {x, 0.42f, 0});
  }
}

void cab(GameObject* n, const Palette& p, int32_t look) {
  piece(n, "cab", box({2.6f, 2.6f, 1.8f}), p.main, {0, 0, 0});
  piece(n, "roof", box({2.9f, 0.25f, 2.2f}), p.trim, {0, 1.4f, 0});
  for (float x : {-1.31f, 1.31f})
    piece(n, "window", box({0.06f, 0.7f, 0.9f}), p.accent, {x, 0.5f, 0});
  if (look >= 2) piece(n, "vent", box({0.8f, 0.2f, 0.8f}), p.accent, {0, 1.6f, 0});
}

void numberPlates(GameObject* n, const Palette& p, int32_t look) {
  // Clear of the cab's wall at 1.3, since both parts are mounted on the same centre line: the
  // plate spans 1.32 to 1.40. The factor 1.01 moves the number outwards on either side, and its
  // face ends at about 1.42, in front of the plate.
  for (float x : {-1.36f, 1.36f}) {
    piece(n, "plate", box({0.08f, 0.5f, 0.9f}), p.main, {x, 0, 0});
    piece(n, "number", box({0.1f, 0.2f, 0.5f}), p.trim, {x * 1.01f, 0, 0});
    if (look >= 2) piece(n, "border", box({0.09f, 0.6f, 0.1f}), p.accent, {x, 0, 0.45f});
  }
}

void sandDome(GameObject* n, const Palette& p, int32_t look) {
  // Flattened to 0.8, the sphere has its top at 0.05 + 0.36 = 0.41, which is where the knob sits.
  piece(n, "dome", sphere(0.45f), p.main, {0, 0.05f, 0}, {0, 0, 0}, {1, 0.8f, 1});
  piece(n, "base", cylinder(0.5f, 0.15f), p.trim, {0, -0.2f, 0});
  if (look >= 2) piece(n, "knob", sphere(0.12f), p.accent, {0, 0.42f, 0});
}

void whistleAndBell(GameObject* n, const Palette& p, int32_t look) {
  piece(n, "whistle", cylinder(0.12f, 0.6f, 8), p.trim, {0.45f, 0.3f, 0});
  piece(n, "bell", cone(0.25f, 0.35f), p.main, {-0.45f, 0.22f, 0});
  piece(n, "bellTop", sphere(0.08f), p.trim, {-0.45f, 0.44f, 0});
  if (look >= 2) piece(n, "yoke", box({0.08f, 0.45f, 0.5f}), p.accent, {-0.45f, 0.2f, 0});
}

void steamDome(GameObject* n, const Palette& p, int32_t look) {
  piece(n, "dome", sphere(0.42f), p.main, {0, 0.1f, 0}, {0, 0, 0}, {1, 1.1f, 1});
  piece(n, "base", cylinder(0.46f, 0.14f), p.trim, {0, -0.15f, 0});
  if (look >= 2) piece(n, "valve", cylinder(0.1f, 0.3f, 8), p.accent, {0, 0.6f, 0});
}

void starfish(GameObject* n, const Palette& p, int32_t look) {
  piece(n, "star", star(), p.main, {0, 0, 0}, {90, 0, 0}, glm::vec3(0.45f));
  piece(n, "centre", sphere(0.12f), p.trim, {0, 0, 0.1f});
  if (look >= 2) piece(n, "ring", cylinder(0.55f, 0.05f, 16), p.accent, {0, 0, -0.05f}, {90, 0, 0});
}

void underFrame(GameObject* n, const Palette& p, int32_t look) {
  piece(n, "frame", box({2.3f, 0.3f, 4.0f}), p.main, {0, 0, 0});
  for (float z : {-2.05f, 2.05f})
    piece(n, "beam", box({2.4f, 0.35f, 0.2f}), p.trim, {0, 0, z});
  if (look >= 2)
    for (float x : {-0.7f, 0.7f})
      piece(n, "buffer", cylinder(0.14f, 0.3f, 8), p.accent, {x, 0, 2.25f}, {90, 0, 0});
}

void sidePlates(GameObject* n, const Palette& p, int32_t look) {
  for (float x : {-1.09f, 1.09f}) {
    piece(n, "plate", box({0.08f, 0.45f, 2.6f}), p.main, {x, 0, 0});
    piece(n, "stripe", box({0.1f, 0.12f, 2.2f}), p.trim, {x * 1.01f, 0, 0});
    if (look >= 2) piece(n, "jewel", sphere(0.12f), p.accent, {x * 1.02f, 0, 0});
  }
}

void coral(GameObject* n, const Palette& p, int32_t look) {
  piece(n, "trunk", cylinder(0.1f, 0.5f, 8), p.main, {0, 0.25f, 0});
  for (float s : {-1.0f, 1.0f}) {
    // s mirrors the branch and its lean. Half of the 0.4 length tilted by 35 degrees ends about
    // 0.12 across and 0.16 up from the branch's centre, near (0.26, 0.71), so the tip's position
    // has to follow any change of length or angle.
    piece(n, "branch", cylinder(0.07f, 0.4f, 8), p.main, {s * 0.14f, 0.55f, 0}, {0, 0, -s * 35});
    piece(n, "tip", sphere(0.1f), p.trim, {s * 0.26f, 0.72f, 0});
  }
  if (look >= 2) piece(n, "crown", sphere(0.13f), p.accent, {0, 0.6f, 0});
}

void penguin(GameObject* n, const Palette& p, int32_t look) {
  piece(n, "body", sphere(0.28f), p.main, {0, 0.3f, 0}, {0, 0, 0}, {1, 1.3f, 0.9f});
  piece(n, "belly", sphere(0.2f), Color::rgb255(250, 250, 246), {0, 0.26f, 0.12f}, {0, 0, 0}, {1, 1.2f, 0.8f});
  piece(n, "beak", cone(0.07f, 0.16f, 6), p.trim, {0, 0.5f, 0.26f}, {90, 0, 0});
  if (look >= 2) piece(n, "hat", cylinder(0.16f, 0.14f, 10), p.accent, {0, 0.7f, 0});
}

using Shape = void (*)(GameObject*, const Palette&, int32_t);

// A wheel axle: a wheel on either side and the spokes, centred on the axle node.
GameObject* axle(GameObject* parent, const char* name, float radius, glm::vec3 at, const Palette& p) {
  // The node sits at the wheels' centre, so turning it about x rolls both wheels, the spokes and
  // any trim hung under it. The wheels span 0.9 to 1.2 on each side, and the 2.3 wide spoke bar
  // ends inside them at 1.15.
  GameObject* g = BoardModels::node(parent, name, at);
  for (float x : {-1.05f, 1.05f})
    piece(g, "wheel", cylinder(radius, 0.3f, 12), p.main, {x, 0, 0}, {0, 0, 90});
  piece(g, "spoke", box({2.3f, 0.12f, radius * 1.6f}), kBlack, {0, 0, 0});
  return g;
}

// A rod on both sides of the car.
GameObject* rod(GameObject* parent, float length, glm::vec3 at, const Palette& p) {
  GameObject* g = BoardModels::node(parent, "connectingRod", at);
  for (float x : {-1.28f, 1.28f})
    piece(g, "bar", box({0.12f, 0.14f, length}), p.trim, {x, 0, 0});
  return g;
}

// The turning pieces of a wheel part, in the set's space: wheels first, then the rod.
struct WheelLayout {
  float radius;
  std::vector<glm::vec3> wheels;
  float rodLength;
  glm::vec3 rod;
};

// Part 18 is the fall-through, so any other number gets its layout too; callers check for a wheel
// set first. A new wheel part needs its own line here.
WheelLayout wheelLayout(int32_t no) {
  if (no == 11) return {0.45f, {{0, 0.65f, 0}}, 1.2f, {0, 0.677f, -0.48f}};
  if (no == 13) return {0.7f, {{0, 0.8f, 0.5f}, {0, 0.8f, -0.9f}, {0, 0.8f, -2.3f}}, 2.9f, {0, 0.8f, -0.55f}};
  return {0.45f, {{0, 0.8f, 1.2f}, {0, 0.8f, -1.0f}}, 2.4f, {0, 0.8f, 0.45f}};
}

// The trim of one look on a wheel: a hub disc on either face, a variant adds a rim.
GameObject* wheelTrim(GameObject* wheel, float radius, int32_t look) {
  // Only trim and accent are used, and those do not depend on the own colour, so part 11's entry
  // serves all three wheel parts.
  const Palette p = palette(kOwn[11], look);
  GameObject* g = BoardModels::node(wheel, "trim" + std::to_string(look));
  // The wheel's face is at 1.2: the hub reaches 1.25 and the smaller accent disc about 1.28, so
  // each layer shows in front of the last.
  for (float x : {-1.22f, 1.22f}) {
    piece(g, "hub", cylinder(radius * 0.55f, 0.06f, 12), p.trim, {x, 0, 0}, {0, 0, 90});
    if (look >= 2) piece(g, "rim", cylinder(radius * 0.2f, 0.08f, 8), p.accent, {x * 1.02f, 0, 0}, {0, 0, 90});
  }
  return g;
}

Shape shapeOf(int32_t no) {
  // The null entries are 0 and the wheel parts 11, 13 and 18, which have no shape function.
  // buildLook calls the result without a check, so each part that isn't a wheel set needs an entry
  // here.
  static const Shape shapes[TrainPartModels::PARTS + 1] = {
      nullptr,   chimney,      cowCatcher, smokeBox, headLight, boiler,  cylinders,
      cab,       numberPlates, sandDome,   whistleAndBell,      nullptr, steamDome,
      nullptr,   starfish,     underFrame, sidePlates, coral,   nullptr, penguin,
      penguin};
  return no >= 1 && no <= TrainPartModels::PARTS ? shapes[no] : nullptr;
}

// The plain look is drawn a little smaller, so a look over it hides it.
constexpr float kPlainScale = 0.94f;

}  // namespace

const TrainPartModels::Part* TrainPartModels::part(int32_t no) {
  return no >= 1 && no <= PARTS ? &kParts[no - 1] : nullptr;
}

int32_t TrainPartModels::sharedWheelPieces(int32_t no) {
  const Part* p = part(no);
  if (!p || p->kind != Kind::wheelSet) return 0;
  // The one added is the rod: part 11 gives 2, part 13 gives 4 and part 18 gives 3. buildWheelSets
  // puts exactly these pieces at the front of every set.
  return static_cast<int32_t>(wheelLayout(no).wheels.size()) + 1;
}

GameObject* TrainPartModels::buildLook(GameObject* parent, int32_t no, int32_t look) {
  const Part* p = part(no);
  if (!p || !parent) return nullptr;
  // The clamp comes before the name and the colours, so asking for look 9 of part 5 gives a node
  // named boiler3 in look 3's colours.
  look = std::clamp(look, 0, LOOKS - 1);
  GameObject* n = BoardModels::node(parent, std::string(p->list) + std::to_string(look), p->mount);
  const Palette colours = palette(kOwn[no], look);
  if (p->kind == Kind::wheelSet) {
    const WheelLayout w = wheelLayout(no);
    // The wheels keep the maintained colours whatever the look, as in buildWheelSets; here the rod
    // does follow the look.
    for (glm::vec3 at : w.wheels)
      wheelTrim(axle(n, "wheel", w.radius, at, palette(kOwn[no], 1)), w.radius, look);
    rod(n, w.rodLength, w.rod, colours);
  } else {
    shapeOf(no)(n, colours, look);
  }
  // Set on the node, whose origin is the mount, so all pieces shrink towards that point together.
  if (look == 0) n->transform().setLocalScale(kPlainScale);
  return n;
}

std::vector<engine::Ref<GameObject>> TrainPartModels::buildLooks(GameObject* parent, int32_t no) {
  std::vector<engine::Ref<GameObject>> looks;
  for (int32_t k = 0; k < LOOKS; ++k) {
    GameObject* g = buildLook(parent, no, k);
    // Whether buildLook fails depends on the parent and the part number, not on the look, so it
    // fails on the first pass or not at all and no half-built list is left behind.
    if (!g) return {};
    g->setActive(k == 0);
    looks.emplace_back(g);
  }
  return looks;
}

std::array<std::vector<engine::Ref<GameObject>>, 4> TrainPartModels::buildWheelSets(GameObject* parent,
                                                                                   int32_t no) {
  std::array<std::vector<engine::Ref<GameObject>>, 4> sets;
  const Part* p = part(no);
  if (!p || p->kind != Kind::wheelSet || !parent) return sets;
  const WheelLayout w = wheelLayout(no);
  GameObject* n = BoardModels::node(parent, p->list, p->mount);
  // The turning pieces exist once for all four sets, so they take one look's colours, and they are
  // not shrunk for look 0 as buildLook does.
  const Palette wheelColours = palette(kOwn[no], 1);
  std::vector<GameObject*> wheels;
  for (glm::vec3 at : w.wheels)
    wheels.push_back(axle(n, "wheel", w.radius, at, wheelColours));
  GameObject* r = rod(n, w.rodLength, w.rod, wheelColours);
  for (int32_t k = 0; k < LOOKS; ++k) {
    std::vector<engine::Ref<GameObject>>& set = sets[static_cast<std::size_t>(k)];
    // The order matters: shared pieces first, then the set's own trim. For part 13 each set has 7
    // entries, 3 wheels, the rod and 3 trims, and the first 4 are the same objects in every set.
    // Code that hides one set must leave those first sharedWheelPieces(no) entries alone, or the
    // wheels of the set being shown vanish too.
    for (GameObject* g : wheels)
      set.emplace_back(g);
    set.emplace_back(r);
    for (GameObject* g : wheels) {
      GameObject* trim = wheelTrim(g, w.radius, k);
      trim->setActive(k == 0);
      set.emplace_back(trim);
    }
  }
  return sets;
}
