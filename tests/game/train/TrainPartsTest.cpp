/*
 * Checks the twenty train parts in three stages: the models built for each look, the button
 * sprites for choosing them, and the looks that the two cars show. Parts are addressed by numbers
 * from 1 and looks by 0 to 3. The last test joins the stages by writing fitted values into
 * StatusManager, calling trainUpdate on both cars and reading back which objects are active.
 */
#include <set>

#include <gtest/gtest.h>

#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "engine/core/World.h"
#include "game/board/BoardFixture.h"
#include "train/TrainPartModels.h"
#include "train/TrainPartSprites.h"

namespace {

using Kind = TrainPartModels::Kind;

// Each look is named after its part's list plus the look number and sits at the part's mount
// point. The two cars must share out all the parts, 14 + 6 = 20. A bad part number gives null,
// while a bad look number is clamped and still builds.
TEST(TrainPartModels, EveryPartBuildsFourLooksOfItsOwnAndUnknownPartsNone) {
  engine::World world;
  engine::GameObject* root = world.createObject("root");
  int locomotive = 0, rear = 0;
  for (int32_t no = 1; no <= TrainPartModels::PARTS; ++no) {
    SCOPED_TRACE(no);
    const TrainPartModels::Part* p = TrainPartModels::part(no);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->no, no);
    (p->car == 1 ? locomotive : rear)++;
    for (int32_t look = 0; look < TrainPartModels::LOOKS; ++look) {
      engine::GameObject* g = TrainPartModels::buildLook(root, no, look);
      ASSERT_NE(g, nullptr);
      EXPECT_EQ(g->name(), std::string(p->list) + std::to_string(look));
      EXPECT_GT(g->childCount(), 0u) << "a look has pieces";
      EXPECT_EQ(g->transform().localPosition(), p->mount);
    }
  }
  EXPECT_EQ(locomotive, 14);
  EXPECT_EQ(rear, 6);
  for (int32_t bad : {0, -1, 21})
    EXPECT_EQ(TrainPartModels::buildLook(root, bad, 1), nullptr);
  EXPECT_EQ(TrainPartModels::part(21), nullptr);
  EXPECT_NE(TrainPartModels::buildLook(root, 5, 9), nullptr) << "a look out of range is clamped";
}

// The turning pieces are the same objects in all four sets; each set's trim is its own and only
// set 0's shows at first.
TEST(TrainPartModels, WheelSetsShareTheirTurningPiecesAndDifferInTheirTrim) {
  engine::World world;
  engine::GameObject* root = world.createObject("root");
  // Each pair is a part number and how many turning pieces lead each of its sets. The trim follows
  // from that index on.
  for (auto [no, shared] : {std::pair{11, 2}, std::pair{13, 4}, std::pair{18, 3}}) {
    SCOPED_TRACE(no);
    EXPECT_EQ(TrainPartModels::sharedWheelPieces(no), shared);
    const auto sets = TrainPartModels::buildWheelSets(root, no);
    std::set<engine::GameObject*> trims;
    for (const auto& set : sets) {
      ASSERT_GT(static_cast<int>(set.size()), shared);
      for (int i = 0; i < shared; ++i)
        EXPECT_EQ(set[i].get(), sets[0][i].get());
      for (std::size_t i = static_cast<std::size_t>(shared); i < set.size(); ++i) {
        // `trims` spans all four sets, so the insert fails as soon as a piece turns up in a second
        // set.
        EXPECT_TRUE(trims.insert(set[i].get()).second) << "trim belongs to one set";
        // The address tells whether this is set 0, which works because the loop takes the sets by
        // reference.
        EXPECT_EQ(set[i]->activeSelf(), &set == &sets[0]);
      }
    }
  }
  // Part 5 is not a wheel set, so it has no shared pieces and its first set comes back empty.
  EXPECT_EQ(TrainPartModels::sharedWheelPieces(5), 0);
  EXPECT_TRUE(TrainPartModels::buildWheelSets(root, 5)[0].empty());
}

// The fitted variant gets the selected frame whatever the level; otherwise the frame shows whether
// the level has reached the variant. Icon and availability follow the level alone: level 1 with
// variant 3 fitted gives the selected frame, yet still the plain "b" icon and not available.
TEST(TrainPartSprites, ButtonsByLevelAndFittedVariant) {
  const char* A = TrainPartSprites::FRAME_AVAILABLE;
  const char* B = TrainPartSprites::FRAME_LOCKED;
  const char* C = TrainPartSprites::FRAME_SELECTED;
  struct Case {
    int32_t level, fitted, variant;
    const char* frame;
    const char* icon;
    bool available;
  } cases[] = {
      {0, 0, 1, B, "パーツのアイコン7b", false},  {0, 0, 3, B, "パーツのアイコン7b", false},
      {1, 0, 1, A, "パーツのアイコン7a", true},   {1, 0, 2, B, "パーツのアイコン7b", false},
      {2, 0, 2, A, "パーツBのアイコン7a", true},  {2, 0, 3, B, "パーツのアイコン7b", false},
      {3, 0, 3, A, "パーツCのアイコン7a", true},  {3, 2, 2, C, "パーツBのアイコン7a", true},
      {3, 2, 1, A, "パーツのアイコン7a", true},   {1, 3, 3, C, "パーツのアイコン7b", false},
      {0, 1, 1, C, "パーツのアイコン7b", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.fitted << " " << c.variant);
    const TrainPartSprites::Button b = TrainPartSprites::customButton(7, c.level, c.fitted, c.variant);
    EXPECT_EQ(b.frame, c.frame);
    EXPECT_EQ(b.icon, c.icon);
    EXPECT_EQ(b.available, c.available);
  }
  EXPECT_EQ(TrainPartSprites::levelIcon(12, 0), "パーツのアイコン12b");
  EXPECT_EQ(TrainPartSprites::levelIcon(12, 1), "パーツのアイコン12a");
  EXPECT_EQ(TrainPartSprites::levelIcon(12, 2), "パーツBのアイコン12a");
  // Levels run from 0 to 3, and one outside that range gives no icon name.
  EXPECT_EQ(TrainPartSprites::levelIcon(12, 3), "パーツCのアイコン12a");
  EXPECT_EQ(TrainPartSprites::levelIcon(12, 4), "");
  EXPECT_EQ(TrainPartSprites::levelIcon(12, -1), "");
}

// trainUpdate of both cars, by list kind and fitted value: one-of shows look c alone; optional
// leaves look 0 as it was and shows look c from 1; a wheel set shows set c alone.
TEST(TrainParts, BothCarsShowTheFittedLooksByListKind) {
  BoardFixture b;
  Train1& front = *b.scene->train1;
  Train2& rear = *b.scene->train2;
  // One row per part: either `list` holds its four looks or `sets` its four wheel sets, and the
  // other pointer is null.
  struct Slot {
    int32_t no;
    const std::vector<engine::Ref<engine::GameObject>>* list;
    const std::array<std::vector<engine::Ref<engine::GameObject>>, 4>* sets;
  } slots[] = {
      {1, &front.entotsu, nullptr},        {2, &front.cowCatcher, nullptr}, {11, nullptr, &front.senrin},
      {13, nullptr, &front.dourin},        {14, &front.hitodeSousyoku, nullptr}, {15, &rear.daiwaku, nullptr},
      {16, &rear.sousyokuPlate, nullptr},  {17, &rear.sangoSousyoku, nullptr},   {18, nullptr, &rear.dourin},
      {19, &rear.penguinSousyokuL, nullptr}, {20, &rear.penguinSousyokuR, nullptr},
  };
  // A reference into the singleton, indexed by part number, so a value written here is what the
  // next trainUpdate reads.
  std::vector<int32_t>& fitted = StatusManager::Instance()->trainPartsCustomNos;
  for (const Slot& s : slots) {
    const Kind kind = TrainPartModels::part(s.no)->kind;
    for (bool plainShown : {true, false}) {
      for (int32_t c = 0; c <= 3; ++c) {
        SCOPED_TRACE(testing::Message() << "part " << s.no << " fitted " << c << " plain " << plainShown);
        // Look 0 is forced to a known state before each update. An optional part must leave it so:
        // hidden beforehand and fitted with 2, it stays hidden while look 2 shows. A one-of part
        // must override it both ways.
        if (s.list) (*s.list)[0]->setActive(plainShown);
        fitted[static_cast<std::size_t>(s.no)] = c;
        front.trainUpdate();
        rear.trainUpdate();
        if (kind == Kind::wheelSet) {
          // Only the trim is compared, since the turning pieces belong to every set and cannot
          // follow a single one.
          for (int32_t k = 0; k < 4; ++k)
            for (std::size_t i = static_cast<std::size_t>(TrainPartModels::sharedWheelPieces(s.no));
                 i < (*s.sets)[k].size(); ++i)
              EXPECT_EQ((*s.sets)[k][i]->activeSelf(), k == c);
          EXPECT_TRUE((*s.sets)[0][0]->activeSelf()) << "the turning pieces always show";
          continue;
        }
        ASSERT_EQ(s.list->size(), 4u);
        for (int32_t k = 1; k < 4; ++k)
          EXPECT_EQ((*s.list)[k]->activeSelf(), k == c);
        const bool plain = (*s.list)[0]->activeSelf();
        EXPECT_EQ(plain, kind == Kind::oneOf ? c == 0 : plainShown);
      }
    }
    // Back to the plain look, so that this part's last value of 3 does not carry over into the
    // rounds of the next part.
    fitted[static_cast<std::size_t>(s.no)] = 0;
  }
}

}  // namespace
