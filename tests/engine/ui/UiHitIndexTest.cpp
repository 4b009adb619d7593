/*
 * Compares two ways of finding the graphics under a point: the UiSystem's indexed raycast and its
 * full walk, which serves as the reference. HitMap builds a crowded canvas, supplies probe points
 * and reports where the two answers differ. The first test compares them before a change, straight
 * after it and after a frame, once for each kind of change. The second test reads the index's
 * counters to show that moving the whole layer rebuilds nothing, while moving one square rebuilds
 * one area.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

/// A canvas with a scrolling layer of many images as a map has them: a grid of squares, some large
/// enough to overlap their neighbours, and among them hidden, untargeted, masked, grouped, turned and
/// nested ones, an image under a plain (non-UI) transform and a list of its own with many children.
struct HitMap {
  // The world must stay declared before the ui reference, because members are initialised in
  // declaration order and the reference is taken from the world. The pointers below belong to
  // objects in the world, so one goes stale when its object is destroyed.
  World world;
  UiSystem& ui;
  GameObject* canvas = nullptr;
  GameObject* content = nullptr;
  std::vector<Image*> squares;
  GameObject* viewport = nullptr;
  Image* inMask = nullptr;
  GameObject* group = nullptr;
  GameObject* list = nullptr;
  GameObject* plain = nullptr;
  Image* tilted = nullptr;
  Image* leaning = nullptr;
  Image* stretched = nullptr;
  Image* cornered = nullptr;

  // Returns the same world so that it can be used in the constructor's initialiser list, where the
  // screen size has to be set before the UiSystem is first asked for.
  static World& sized(World& w) {
    w.screen() = {640, 1120};
    return w;
  }

  HitMap() : ui(sized(world).module<UiSystem>()) {
    canvas = ui::canvas(world, "canvas", 0);
    ui::image(canvas, "backdrop", Color(), {0, 0}, {640, 1120});
    content = ui::node(canvas, "content", {10, -20}, {600, 600});
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) {
        const int k = y * 12 + x;
        // Centres are 50 apart, so squares of 40 leave gaps of 10, while one of 90 reaches 45 from
        // its centre and overlaps neighbours that reach 20 back towards it.
        const float size = k % 7 == 3 ? 90.0f : 40.0f;
        squares.push_back(ui::image(content, "sq" + std::to_string(k), Color(),
                                    {-275.0f + 50.0f * static_cast<float>(x), -275.0f + 50.0f * static_cast<float>(y)},
                                    {size, size}));
      }
    squares[5]->gameObject().setActive(false);
    squares[6]->setRaycastTarget(false);
    viewport = ui::node(content, "viewport", {100, 100}, {60, 60});
    viewport->addComponent<RectMask>();
    // The image spans -20 to 80 across inside a mask spanning -30 to 30, so part of it is cut off
    // and must not be hit.
    inMask = ui::image(viewport, "inMask", Color(), {30, 0}, {100, 40});
    group = ui::node(content, "group", {-100, 150}, {80, 80});
    group->addComponent<CanvasGroup>()->setBlocksRaycasts(false);
    ui::image(group, "grouped", Color(), {0, 0}, {80, 80});
    ui::button(content, "button", Color(), {-150, -150}, {70, 30});
    list = ui::node(content, "list", {150, -150}, {200, 200});
    for (int i = 0; i < 40; ++i)
      ui::image(list, "item" + std::to_string(i), Color(),
                {-90.0f + 20.0f * static_cast<float>(i % 10), -90.0f + 20.0f * static_cast<float>(i / 10)}, {18, 18});
    tilted = ui::image(content, "tilted", Color(), {-200, 200}, {120, 20});
    tilted->transform().setLocalEulerAngles({0, 0, 30});
    leaning = ui::image(content, "leaning", Color(), {200, 200}, {120, 60});
    // A turn about x takes the image out of the screen's plane, so its outline on screen is no
    // longer simply its own rectangle turned.
    leaning->transform().setLocalEulerAngles({50, 0, 0});
    plain = world.createObject("plain", content);
    plain->transform().setLocalPosition({0, -250, 0});
    ui::image(plain, "underPlain", Color(), {0, 0}, {60, 60});
    stretched = ui::image(content, "stretched", Color(), {0, 0}, {0, 0});
    // Insets of 250 on each side leave 100 by 100 of the 600 by 600 content, so this rectangle
    // depends on the parent's size.
    stretched->gameObject().rectTransform()->stretch(250, 250, 250, 250);
    cornered = ui::image(content, "cornered", Color(), {0, 0}, {30, 30});
    cornered->gameObject().rectTransform()->setAnchors({1, 1}, {1, 1});
    // Anchored to the content's top right corner, the 30 by 30 image moves in by half its size and
    // so sits flush in that corner.
    cornered->gameObject().rectTransform()->setAnchoredPosition({-15, -15});
    ui.layout();
  }

  /// Pixel points (y from the bottom) over the content and round it: a lattice, and the corners
  /// of every rectangle and points just inside and outside them, where rounding would show.
  std::vector<glm::vec2> points() const {
    std::vector<glm::vec2> out;
    for (float y = 0; y <= 1120; y += 16)
      for (float x = 0; x <= 640; x += 16)
        out.push_back({x, y});
    const StageMetrics& m = ui.stage();
    // A std::function is used so that the lambda can call itself. Objects without a RectTransform
    // add no corners, but their children are still visited.
    std::function<void(const GameObject&)> corners = [&](const GameObject& g) {
      if (const RectTransform* r = g.rectTransform())
        for (const glm::vec3& c : r->worldCorners())
          for (const float d : {-0.01f, 0.0f, 0.01f})
            out.push_back({(c.x + d) * m.scale + m.displayWidth * 0.5f * m.scale,
                           (c.y + d) * m.scale + m.displayHeight * 0.5f * m.scale});
      for (const auto& c : g.children())
        corners(*c);
    };
    corners(*content);
    return out;
  }

  /// The indexed hits at every point, against the full walk's.
  void expectSameHits(const std::string& what) {
    int shown = 0;
    for (const glm::vec2 p : points()) {
      const auto indexed = ui.raycastAll(p);
      const auto walked = ui.raycastAllWalked(p);
      bool same = indexed.size() == walked.size();
      // Order counts as well as content, since hits are listed front to back. Testing same first
      // stops the loop at a difference and keeps it from indexing lists of unequal length.
      for (std::size_t i = 0; same && i < indexed.size(); ++i)
        same = indexed[i].object == walked[i].object && indexed[i].graphic == walked[i].graphic;
      // Only mismatches raise the counter, so at most five are reported for each call and a broken
      // index does not flood the log.
      if (!same && shown++ < 5) {
        std::string a, b;
        for (const auto& h : indexed)
          a += h.object->name() + " ";
        for (const auto& h : walked)
          b += h.object->name() + " ";
        ADD_FAILURE() << what << " at (" << p.x << ", " << p.y << "): indexed [" << a << "] walked [" << b << "]";
      }
    }
  }
};

void moveBy(GameObject& g, glm::vec2 by) {
  RectTransform* r = g.rectTransform();
  r->setAnchoredPosition(r->anchoredPosition() + by);
}

}  // namespace

TEST(UiHitIndex, HitsAreTheFullWalksWhateverChanges) {
  struct Case {
    const char* name;
    std::function<void(HitMap&)> change;
  } cases[] = {
      {"as built", [](HitMap&) {}},
      {"squares moved over others",
       [](HitMap& m) {
         // Lands square 0 at (-215, -220), on top of square 13 at (-225, -225).
         moveBy(m.squares[0]->gameObject(), {60, 55});
         moveBy(m.squares[17]->gameObject(), {-300, 120});
         m.squares[40]->transform().setLocalScale(glm::vec3(2.5f, 1.5f, 1));
         m.squares[41]->transform().setLocalEulerAngles({0, 0, 45});
       }},
      {"content moved, zoomed and turned",
       [](HitMap& m) {
         m.content->transform().setLocalPosition({-120, 80, 0});
         m.content->transform().setLocalScale(glm::vec3(0.4f, 0.4f, 1));
         m.content->transform().setLocalEulerAngles({0, 0, 20});
       }},
      {"content zoomed in past the screen",
       [](HitMap& m) { m.content->transform().setLocalScale(glm::vec3(3.25f, 3.25f, 1)); }},
      {"shown and hidden",
       [](HitMap& m) {
         m.squares[5]->gameObject().setActive(true);
         m.squares[9]->gameObject().setActive(false);
         m.viewport->setActive(false);
         m.list->child(3)->setActive(false);
       }},
      {"mask and its image moved",
       [](HitMap& m) {
         moveBy(*m.viewport, {-40, -60});
         moveBy(m.inMask->gameObject(), {-50, 10});
         m.viewport->rectTransform()->setSizeDelta({120, 30});
       }},
      {"squares added and destroyed",
       [](HitMap& m) {
         for (int i = 0; i < 20; ++i)
           ui::image(m.content, "new" + std::to_string(i), Color(), {-290.0f + 31.0f * static_cast<float>(i), 5}, {45, 45});
         for (int k : {1, 13, 14, 70, 143})
           m.world.destroy(&m.squares[static_cast<std::size_t>(k)]->gameObject());
         m.world.destroy(m.list->child(0));
         // Ending the frame here puts the destroys and the frame's end before the check made at
         // once. The stale pointers left in squares do no harm because the probes walk the
         // content's children instead.
         m.world.endFrame();
       }},
      {"squares added while others moved",
       [](HitMap& m) {
         for (int i = 0; i < 3; ++i)
           ui::image(m.content, "late" + std::to_string(i), Color(), {-200.0f + 150.0f * static_cast<float>(i), 100}, {45, 45});
         moveBy(m.squares[2]->gameObject(), {0, 260});
         // The child reaches from -65 to -15 across, while its parent reaches only from -20 to 20,
         // so it can be hit where the parent cannot.
         ui::image(&m.squares[90]->gameObject(), "child of a square", Color(), {-40, 30}, {50, 50});
       }},
      {"reordered",
       [](HitMap& m) {
         // Squares 3, 10 and 24 are all of the large size, so they overlap their neighbours and a
         // new sibling order changes the order of hits.
         m.squares[3]->gameObject().setAsLastSibling();
         m.squares[10]->gameObject().setAsFirstSibling();
         m.squares[24]->gameObject().setSiblingIndex(50);
         m.list->child(39)->setAsFirstSibling();
       }},
      {"content resized",
       [](HitMap& m) { m.content->rectTransform()->setSizeDelta({400, 800}); }},
      {"reparented",
       [](HitMap& m) {
         // The three moves cover both values of the flag and both directions between the content
         // and its list. The last also takes an image out from under its mask.
         m.squares[30]->gameObject().setParent(m.list, false);
         m.list->child(5)->setParent(m.content, true);
         m.inMask->gameObject().setParent(m.content, true);
         ui::image(m.squares[60]->gameObject().parent() == m.content ? &m.squares[60]->gameObject() : m.content,
                   "child of a square", Color(), {35, 35}, {50, 50});
       }},
      {"groups, targets and controls changed",
       [](HitMap& m) {
         // Switches go both ways here: some graphics start to be hit and others stop, without any
         // rectangle changing.
         m.group->getComponent<CanvasGroup>()->setBlocksRaycasts(true);
         m.squares[6]->setRaycastTarget(true);
         m.squares[7]->setRaycastTarget(false);
         m.squares[8]->gameObject().addComponent<CanvasGroup>()->setBlocksRaycasts(false);
         m.squares[11]->setEnabled(false);
       }},
      {"plain transform moved",
       [](HitMap& m) { m.plain->transform().setLocalPosition({-200, 0, 0}); }},
      {"turned out of the screen's plane and back",
       [](HitMap& m) {
         // One image comes back into the plane as the other leaves it, so each changes from one
         // kind to the other after the index was made.
         m.leaning->transform().setLocalEulerAngles({0, 0, 0});
         m.tilted->transform().setLocalEulerAngles({0, 60, 0});
       }},
      {"nested list's items moved", [](HitMap& m) { moveBy(*m.list->child(7), {-400, 300}); }},
  };
  for (const Case& c : cases) {
    // A fresh map for each case keeps changes from adding up. The first comparison also makes the
    // index, so the change meets one already in use.
    HitMap m;
    m.expectSameHits(std::string(c.name) + ", before");
    // Without this, the comparison could pass with no grid in use at all.
    EXPECT_GT(m.ui.hitIndex().gridsMade(), 0u) << c.name << ": the content is indexed";
    c.change(m);
    // At once, before the frame's catch-up, and after it.
    m.expectSameHits(std::string(c.name) + ", at once");
    m.world.frame(1.0f / 60);
    m.expectSameHits(std::string(c.name) + ", after a frame");
  }
}

TEST(UiHitIndex, MovingTheIndexedLayerRedoesNoArea) {
  HitMap m;
  const glm::vec2 centre(320, 560);
  m.world.frame(1.0f / 60);
  ASSERT_FALSE(m.ui.raycastAll(centre).empty());
  // The counters are read after a frame and a raycast, so the work of first making the index is
  // not counted against the moves below.
  const std::uint64_t areas = m.ui.hitIndex().areasMade(), grids = m.ui.hitIndex().gridsMade();
  for (int i = 1; i <= 10; ++i) {
    m.content->transform().setLocalPosition({-8.0f * static_cast<float>(i), 5.0f * static_cast<float>(i), 0});
    m.content->transform().setLocalScale(glm::vec3(1.0f + 0.1f * static_cast<float>(i)));
    m.world.frame(1.0f / 60);
    (void)m.ui.raycastAll(centre);
  }
  EXPECT_EQ(m.ui.hitIndex().areasMade(), areas);
  EXPECT_EQ(m.ui.hitIndex().gridsMade(), grids);
  // One square moved: its area alone is made again.
  moveBy(m.squares[20]->gameObject(), {3, 3});
  (void)m.ui.raycastAll(centre);
  // Square 20 lies well away from the probed centre, yet its area is remade by the raycast there;
  // the count must rise by exactly one.
  EXPECT_EQ(m.ui.hitIndex().areasMade(), areas + 1);
}
