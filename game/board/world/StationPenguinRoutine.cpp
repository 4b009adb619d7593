/*
 * Drives station residents through a loop of pausing, walking and arriving, one frame per call of
 * update. The rows built by defs hold what differs between residents, and Table indexes them by
 * station, rank and penguin number. leave advances the point index and starts a leg; arrive later
 * looks up that same index, applies its outcome and restarts the pause timer. Townsfolk rows
 * bypass this loop and go to shiminPenguin. Progress is kept in the Penguin, so residents can
 * share a row, and rows stay unchanged once the table is built.
 */
#include "board/world/StationPenguinRoutine.h"

#include <algorithm>
#include <array>

#include "app/MyUtil.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"

namespace {

using Routine = StationPenguinRoutine;
using Row = Routine::Row;
using O = Routine::Outcome;
using OK = O::Kind;
using S = Penguin::State;

// An angle of 0 is a real heading, so -1 is what marks "keep the present one". Only a non-negative
// angle makes arrive touch the rotation.
O set(S s, float angle = -1) {
  return {OK::Set, s, S::Idle, angle};
}
O pick(S a, S b) {
  return {OK::Pick, a, b, -1};
}
const O kK{OK::Korobu};
const O kNone{};

struct Key {
  int32_t s, r, p;
};
struct Def {
  std::vector<Key> keys;
  Row row;
};

Row shimin() {
  Row r;
  r.shimin = true;
  return r;
}

// A row whose arrivals depend on the point index.
Row at(std::vector<S> rest, S restEnd, S walk, std::vector<Routine::At> points, O other) {
  // Every state that restEnd, points or other can set has to be in rest too. update runs the pause
  // timer only in rest states, so a resident put into an unlisted state would never leave its
  // point.
  Row r;
  r.rest = std::move(rest);
  r.restEnd = restEnd;
  r.walk = walk;
  r.at = std::move(points);
  r.other = other;
  return r;
}

// The same for the rows that walk or run (rest end Idle).
Row atRun(std::vector<S> rest, std::vector<Routine::At> points, O other = kK) {
  // The Aruku given here has no effect once walkOrRun is set, since leave and isWalkState then use
  // Aruku and Hashiru without reading walk.
  Row r = at(std::move(rest), S::Idle, S::Aruku, std::move(points), other);
  r.walkOrRun = true;
  return r;
}

// Strollers: pause in Idle (or after a fall), walk or run, and maybe fall on a running arrival.
Row stroller(std::vector<Routine::Leaving> leaving = {}) {
  // Korobu is a rest state here because the default outcome can set it. With no points listed,
  // each arrival uses that outcome.
  Row r = atRun({S::Idle, S::Korobu}, {});
  r.leaving = std::move(leaving);
  return r;
}

std::vector<Def> defs() {
  std::vector<Def> d;
  // update returns before it reads any other field of this row, so the defaults of the rest are
  // enough.
  d.push_back({{{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}, {1, 3, 2}, {1, 4, 1}, {1, 5, 1}, {2, 1, 2},
                {2, 4, 2}, {3, 2, 1}, {3, 5, 1}, {5, 3, 1}, {5, 5, 1}, {6, 3, 2}, {6, 4, 1}, {6, 5, 1},
                {7, 1, 1}, {7, 2, 1}, {7, 3, 2}, {7, 5, 1}, {9, 1, 1}, {9, 3, 1}, {9, 5, 1}, {11, 3, 2},
                {12, 1, 2}, {12, 5, 2}, {13, 2, 3}, {13, 3, 1}, {13, 3, 3}, {13, 5, 2}, {15, 2, 1}, {15, 2, 2},
                {16, 4, 1}, {17, 1, 3}, {17, 5, 2}, {18, 3, 2}, {18, 5, 2}, {19, 1, 1}, {19, 1, 4}, {19, 2, 1},
                {19, 3, 5}, {19, 5, 1}},
               shimin()});
  d.push_back({{{3, 2, 2},  {3, 5, 2},  {4, 4, 2},  {5, 1, 1},  {6, 4, 2},  {7, 4, 2},  {7, 5, 2},  {9, 2, 2},
                {9, 2, 3},  {10, 1, 2}, {10, 3, 3}, {10, 4, 1}, {10, 4, 2}, {10, 5, 1}, {10, 5, 2}, {11, 5, 2},
                {12, 1, 3}, {13, 4, 2}, {14, 2, 2}, {14, 4, 1}, {14, 4, 2}, {15, 1, 2}, {15, 1, 3}, {15, 3, 1},
                {15, 3, 2}, {15, 4, 1}, {15, 4, 2}, {15, 5, 2}, {16, 3, 3}, {16, 4, 3}, {16, 5, 2}, {17, 5, 1},
                {17, 5, 3}, {18, 2, 2}, {20, 5, 1}, {20, 5, 2}},
               stroller()});
  // The slide replaces the drawn walk only when leaving point 0. sliderRuns stays false, so the
  // arrival from it is not a running one and ends in Idle whatever the draw.
  d.push_back({{{17, 3, 1}}, stroller({{0, S::Slider}})});
  d.push_back({{{17, 3, 2}}, stroller({{4, S::Slider}})});

  // One outcome at every point.
  d.push_back({{{1, 3, 1}}, at({S::Idle, S::Yousetsu}, S::Yousetsu, S::Aruku, {}, set(S::Yousetsu))});
  {
    // TableFuku is both the arrival outcome and restEnd, so when the state time runs out in
    // mid-pause the resident enters it again instead of dropping to Idle.
    Row waiter = at({S::Idle, S::TableFuku}, S::TableFuku, S::TrayHakobu, {}, set(S::TableFuku));
    waiter.skipsBelowRank2 = true;
    d.push_back({{{2, 1, 3}}, waiter});
  }
  d.push_back({{{3, 1, 1}, {3, 1, 2}, {3, 3, 1}, {3, 3, 2}, {5, 1, 2}},
               at({S::Idle, S::UdewokumuBack}, S::Idle, S::Aruku, {}, pick(S::Idle, S::UdewokumuBack))});
  d.push_back({{{4, 5, 2}}, at({S::Idle}, S::Idle, S::Shopping, {}, set(S::Idle))});
  d.push_back({{{9, 1, 2}}, at({S::Idle, S::Dokusyo}, S::Dokusyo, S::Aruku, {}, set(S::Dokusyo, 40))});
  d.push_back({{{9, 3, 2}}, at({S::Idle, S::Dokusyo}, S::Dokusyo, S::Aruku, {}, set(S::Dokusyo, 0))});
  d.push_back({{{11, 2, 1}}, at({S::Idle}, S::Idle, S::KatsuideAruku, {}, set(S::Idle))});
  d.push_back({{{12, 1, 1}}, at({S::Idle, S::Acrobat}, S::Idle, S::Aruku, {}, pick(S::Idle, S::Acrobat))});
  {
    Row boarder = at({S::Idle}, S::Idle, S::Aruku, {}, set(S::Idle));
    // Legs 2 to 3 and 3 to the next point use SnowBoard. Because leaving is not empty, leave sets
    // the walk state on every departure, which brings Aruku back on the legs after the slope.
    boarder.leaving = {{2, S::SnowBoard}, {3, S::SnowBoard}};
    d.push_back({{{15, 1, 1}, {15, 2, 3}}, boarder});
  }
  d.push_back({{{20, 1, 1}, {20, 3, 1}, {20, 5, 4}}, at({S::Idle}, S::Idle, S::Koutei, {}, set(S::Idle))});
  d.push_back({{{20, 2, 1}, {20, 2, 2}, {20, 3, 4}, {20, 4, 1}, {20, 5, 3}},
               at({S::Idle, S::Kunren}, S::Idle, S::HeishiWork, {}, pick(S::Idle, S::Kunren))});

  // By point index.
  const S MK = S::MiageteKansoku, SN = S::ShoppingNayamu, UB = S::UdewokumuBack, D = S::Dokusyo,
          PPS = S::PetaPetaSawaru, N = S::Nougyou, JM = S::JyouroMizuyari, KJ = S::KidsJump,
          UP = S::UkiwaPukapuka, KA = S::KatsuideAruku;
  // Point 1 turns the resident to yaw 0 and enters KidsJump; arrivals at other points fall back to
  // the Korobu draw.
  d.push_back({{{1, 4, 2}}, atRun({S::Idle, S::Korobu, KJ}, {{1, set(KJ, 0)}})});
  d.push_back({{{1, 5, 2}}, atRun({S::Idle, S::Korobu, KJ}, {{1, set(KJ, 0)}, {2, set(KJ, 40)}})});
  d.push_back({{{4, 1, 1}}, at({S::Idle, SN}, S::Idle, S::Shopping, {{1, set(SN, 255)}, {2, set(SN, 140)}},
                               set(S::Idle))});
  d.push_back({{{4, 2, 1}},
               at({S::Idle, SN}, SN, S::Shopping, {{0, set(SN, 180)}, {1, set(SN, 5)}, {2, set(SN, 70)}}, set(SN))});
  d.push_back({{{4, 3, 1}}, at({S::Idle, SN}, S::Idle, S::Shopping, {{2, set(SN, 260)}}, set(S::Idle))});
  d.push_back({{{5, 2, 1}}, at({S::Idle, MK}, S::Idle, S::Aruku, {{0, set(MK, 0)}, {2, set(MK, 80)}}, set(S::Idle))});
  // Points are matched by their index and not by their position in the list, so the order 0, 2, 1,
  // 3 changes nothing.
  d.push_back({{{5, 3, 2}}, at({S::Idle, UB}, UB, S::Aruku,
                               {{0, set(UB, 0)}, {2, set(UB, 0)}, {1, set(UB, 140)}, {3, set(UB, 190)}}, set(UB))});
  // With kNone as the fallback the four listed points are all this row can handle: minPoints and
  // maxPoints both give 4. Arriving at a fifth point would start no pause state, and the resident
  // would stay there.
  d.push_back({{{5, 4, 1}}, at({S::Idle, UB, MK}, S::Idle, S::Aruku,
                               {{0, set(UB, 135)}, {1, set(UB, 340)}, {2, set(MK, 350)}, {3, set(S::Idle)}}, kNone)});
  d.push_back({{{5, 4, 2}},
               at({S::Idle, UB, MK}, UB, S::Aruku, {{0, set(UB, 130)}, {1, set(MK, 320)}, {2, set(UB, 325)}}, kNone)});
  d.push_back({{{5, 5, 2}}, at({S::Idle, MK}, S::Idle, S::Aruku, {{1, set(MK, 0)}, {2, set(MK, 0)}, {3, set(MK, 0)}},
                               set(S::Idle))});
  d.push_back({{{6, 1, 1}}, at({S::Idle, D}, D, S::Aruku, {{0, set(D, 145)}, {1, set(D, 340)}, {2, set(D, 0)}}, set(D))});
  d.push_back({{{6, 1, 2}},
               at({S::Idle, MK}, MK, S::Aruku, {{0, set(MK, 285)}, {1, set(MK, 110)}, {2, set(MK, 10)}}, set(MK))});
  d.push_back({{{6, 2, 2}}, at({S::Idle, D}, D, S::Aruku,
                               {{0, set(D, 340)}, {2, set(D, 340)}, {1, set(D, 330)}, {3, set(D, 20)}}, set(D))});
  d.push_back({{{6, 3, 1}}, at({S::Idle, D}, D, S::Aruku, {{0, set(D, 245)}, {1, set(D, 60)}, {2, set(D, 310)}}, set(D))});
  d.push_back({{{7, 1, 2}}, at({S::Idle, MK}, S::Idle, S::Aruku,
                               {{0, set(S::Idle)}, {1, set(MK, 180)}, {2, set(S::Idle)}}, kNone)});
  d.push_back({{{7, 2, 2}}, at({S::Idle, MK}, S::Idle, S::Aruku, {{0, set(S::Idle)}, {1, set(MK, 200)}}, kNone)});
  d.push_back({{{7, 3, 1}}, at({S::Idle, MK}, S::Idle, S::Aruku,
                               {{0, set(S::Idle)}, {1, set(MK, 180)}, {2, set(MK, 0)}}, kNone)});
  d.push_back({{{7, 4, 1}}, at({S::Idle, MK, S::Jikken}, S::Jikken, S::Aruku,
                               {{0, set(S::Jikken, 145)}, {1, set(MK, 305)}, {2, set(S::Jikken, 195)}}, kNone)});
  d.push_back({{{9, 2, 1}}, at({S::Idle, D, MK}, S::Idle, S::Aruku,
                               {{0, set(S::Idle)}, {1, set(D, 0)}, {2, set(MK, 30)}}, kNone)});
  d.push_back({{{10, 2, 1}}, at({S::Idle, PPS}, S::Idle, S::Aruku,
                                {{0, set(PPS, 305)}, {1, set(PPS, 200)}, {2, set(S::Idle)}}, kNone)});
  d.push_back({{{10, 2, 2}}, at({S::Idle, S::CarBoon, S::OmochaKowasu}, S::Idle, S::Aruku,
                                {{0, set(S::Idle)}, {1, set(S::CarBoon, 180)}, {2, set(S::OmochaKowasu, 40)}}, kNone)});
  d.push_back({{{11, 1, 1}}, at({S::Idle, N}, S::Idle, KA, {{0, set(S::Idle)}, {1, set(N, 110)}, {2, set(N, 320)}}, kNone)});
  d.push_back({{{11, 1, 2}}, at({S::Idle, N}, S::Idle, KA, {{0, set(N, 260)}, {1, set(N, 250)}, {2, set(S::Idle)}}, kNone)});
  d.push_back({{{11, 3, 1}}, at({S::Idle, N}, S::Idle, KA,
                                {{0, set(S::Idle)}, {3, set(S::Idle)}, {1, set(N, 120)}, {2, set(N, 315)}}, kNone)});
  d.push_back({{{11, 5, 1}}, at({S::Idle, N}, S::Idle, KA,
                                {{0, set(N, 90)}, {1, set(N, 40)}, {2, set(N, 180)}, {3, set(N, 290)}, {4, set(S::Idle)}},
                                kNone)});
  d.push_back({{{12, 3, 3}}, atRun({S::Idle, S::Korobu, S::Hakusyu}, {{3, set(S::Hakusyu, 0)}})});
  // Korobu can be missing from rest because kNone replaces the default fall outcome, so nothing in
  // this row sets it.
  d.push_back({{{12, 4, 3}}, atRun({S::Idle, S::Hakusyu, MK},
                                   {{0, set(S::Hakusyu, 25)}, {1, set(MK, 15)}, {2, set(S::Idle, 15)}}, kNone)});
  d.push_back({{{13, 1, 2}}, at({S::Idle, JM}, S::Idle, S::Aruku, {{0, set(JM, 90)}, {1, set(S::Idle)}, {2, set(JM, 260)}},
                                kNone)});
  d.push_back({{{13, 5, 1}}, at({S::Idle, JM}, JM, S::Aruku,
                                {{0, set(JM, 0)}, {2, set(JM, 0)}, {1, set(JM, 340)}, {3, set(JM, 90)}}, kNone)});
  d.push_back({{{14, 1, 1}}, atRun({S::Idle, S::Korobu, PPS}, {{2, set(PPS, 25)}})});
  d.push_back({{{14, 2, 1}}, atRun({S::Idle, S::Korobu, PPS}, {{1, set(PPS, 240)}})});
  d.push_back({{{14, 3, 1}}, atRun({S::Idle, S::Korobu, PPS}, {{1, set(PPS, 45)}, {2, set(PPS, 0)}})});
  d.push_back({{{14, 5, 1}}, atRun({S::Idle, S::Korobu, PPS}, {{1, set(PPS, 0)}, {2, set(PPS, 180)}})});
  d.push_back({{{15, 5, 1}}, at({S::Idle, MK}, S::Idle, S::Aruku, {{0, set(MK, 60)}, {1, set(MK, 30)}, {2, set(S::Idle)}},
                                kNone)});
  d.push_back({{{16, 1, 2}}, at({S::Idle, UP}, S::Idle, S::Aruku, {{0, set(UP, 160)}, {1, set(S::Idle)}, {2, set(UP, 230)}},
                                kNone)});
  d.push_back({{{17, 1, 1}}, atRun({S::Idle, S::Korobu, MK}, {{1, set(MK, 20)}, {2, set(MK, 315)}})});
  d.push_back({{{17, 4, 1}}, at({S::Idle, MK}, S::Idle, S::Aruku,
                                {{0, set(MK, 45)}, {1, set(MK, 0)}, {2, set(MK, 50)}, {3, set(S::Idle)}}, kNone)});
  d.push_back({{{18, 1, 1}}, at({S::Idle, N}, S::Idle, KA, {{0, set(S::Idle)}, {1, set(N, 325)}, {2, set(N, 25)}}, kNone)});
  d.push_back({{{18, 2, 1}}, at({S::Idle, N}, S::Idle, KA, {{0, set(S::Idle)}, {1, set(N, 35)}, {2, set(N, 335)}}, kNone)});
  // The fallback set(N) lets the walk list grow past point 2: further points enter Nougyou without
  // a turn, and maxPoints reports no bound.
  d.push_back({{{18, 4, 1}}, at({S::Idle, N}, N, KA, {{0, set(N, 0)}, {1, set(N, 330)}, {2, set(N, 60)}}, set(N))});
  d.push_back({{{18, 4, 2}}, at({S::Idle, N}, N, KA, {{0, set(N, 330)}, {1, set(N, 145)}, {2, set(N, 60)}}, set(N))});
  d.push_back({{{18, 5, 1}}, at({S::Idle, N}, N, KA, {{0, set(N, 180)}, {1, set(N, 40)}, {2, set(N, 20)}}, set(N))});
  {
    // These outcomes carry no angle, so the resident keeps the heading it arrived with. The slide
    // from point 1 ends at point 2, whose own outcome applies, so no fall is drawn for it.
    Row ukiwa = atRun({S::Idle, S::Korobu, UP}, {{2, set(UP)}, {3, set(UP)}});
    ukiwa.leaving = {{1, S::Slider}};
    d.push_back({{{19, 1, 2}}, ukiwa});
  }
  d.push_back({{{19, 5, 4}},
               atRun({S::Idle, S::Korobu, KJ}, {{1, set(KJ, 0)}, {2, set(KJ, 0)}, {3, set(KJ, 0)}, {4, set(KJ, 0)}})});
  {
    Row slider = atRun({S::Idle, S::Korobu, KJ}, {{1, set(KJ, 0)}});
    slider.leaving = {{3, S::Slider}};
    // The slide starts at point 3 and so does not end at point 1, the one point with its own
    // outcome. It reaches the Korobu draw, and this flag lets that draw end in a fall.
    slider.sliderRuns = true;
    d.push_back({{{19, 5, 5}}, slider});
  }
  return d;
}

// Numbers start at 1 and serve as indices directly, so each size is the highest number plus one. A
// resident beyond these limits needs them raised before its key is added to defs.
constexpr int32_t kStations = 21, kRanks = 6, kPenguins = 6;

// byKey and entries hold pointers into defs, so defs must not change after construction, and a
// copy of the table would still point into the original.
struct Table {
  std::vector<Def> defs;
  std::array<const Row*, kStations * kRanks * kPenguins> byKey{};
  std::vector<Routine::Entry> entries;

  // Gives -1 when a number is out of range. Otherwise the key {19, 5, 5} becomes (19 * 6 + 5) * 6
  // + 5 = 719, and the highest, {20, 5, 5}, becomes 755, the last of 756 places.
  static int32_t slot(int32_t s, int32_t r, int32_t p) {
    if (s < 0 || s >= kStations || r < 0 || r >= kRanks || p < 0 || p >= kPenguins) return -1;
    return (s * kRanks + r) * kPenguins + p;
  }
  Table() : defs(::defs()) {
    for (const Def& def : defs)
      for (const Key& k : def.keys) {
        // The slot is used unchecked here, so every key in defs has to be in range. If a key were
        // listed twice, the later row would win the lookup while entries would hold both.
        byKey[static_cast<std::size_t>(slot(k.s, k.r, k.p))] = &def.row;
        entries.push_back({k.s, k.r, k.p, &def.row});
      }
    // Sorting by slot orders the entries by station, then rank, then penguin, however defs groups
    // them.
    std::sort(entries.begin(), entries.end(), [](const Routine::Entry& a, const Routine::Entry& b) {
      return slot(a.stationNo, a.rankNo, a.penguinNo) < slot(b.stationNo, b.rankNo, b.penguinNo);
    });
  }
};

// Built on first use and kept until the program ends, which is why find and entries can hand out
// pointers and references into it.
const Table& table() {
  static const Table t;
  return t;
}

int32_t draw() {
  return MyUtil::xGetRandom(1, 10);
}

bool agentOn(const Penguin& p) {
  const engine::NavMeshAgent* agent = p.navMeshAgent.get();
  return agent && agent->isActiveAndEnabled();
}

// Gives 0 when the scene, the player state or the station's element is missing. nextPointIndex
// then treats station 2 as below rank 2.
int32_t stationRank(const Penguin& p, int32_t stationNo) {
  const GameScene* scene = p.gameScene.get();
  const StatusManager* status = scene ? scene->statusManager : nullptr;
  if (!status || stationNo >= static_cast<int32_t>(status->stationRanks.size())) return 0;
  return status->stationRanks[static_cast<std::size_t>(stationNo)];
}

// The pause is over: the walk state for this leg, the next index, and off.
void leave(Penguin& p, const Row& row) {
  const int32_t before = p.stationPenguinPointIndex;
  // The draw is made even when a leaving entry replaces its result just below.
  S walk = row.walkOrRun ? (draw() <= 5 ? S::Aruku : S::Hashiru) : row.walk;
  for (const Routine::Leaving& l : row.leaving)
    if (l.index == before) walk = l.state;
  // A row that only ever walks in Aruku leaves the walk state as it was.
  if (row.walkOrRun || row.walk != S::Aruku || !row.leaving.empty()) p.setStationPenguinWalkState(walk);
  // The index is advanced before the next leg is requested, so during the walk it already names
  // the destination. It can be one or more past the end of the list at this moment.
  p.stationPenguinPointIndex = Routine::nextPointIndex(row, before, stationRank(p, 2));
  p.setStationPenguinNextPoint();
}

// Applies the outcome of the point just reached and sets up the next pause. A kind of Nothing
// leaves the state alone, so update can call this again on the next frame and the timer restarts
// each time.
void arrive(Penguin& p, const Row& row) {
  const S arrivedIn = p.state;
  const O& o = row.outcomeAt(p.stationPenguinPointIndex);
  switch (o.kind) {
    case OK::Set:
      if (o.angle >= 0) {
        glm::vec3 euler = p.transform().localEulerAngles();
        euler.y = o.angle;
        p.transform().setLocalEulerAngles(euler);
      }
      p.setState(o.a);
      break;
    case OK::Korobu: {
      const bool running = arrivedIn == S::Hashiru || (row.sliderRuns && arrivedIn == S::Slider);
      // Drawn for walkers as well, so an arrival uses one random number either way. A runner that
      // draws 9 falls, one that draws 8 goes to Idle, and a walker goes to Idle on both.
      const int32_t d = draw();
      p.setState(running && d >= 9 ? S::Korobu : S::Idle);
      break;
    }
    case OK::Pick:
      p.setState(draw() <= 5 ? o.a : o.b);
      break;
    case OK::Nothing:
      break;
  }
  p.nextPointIntervalTime = 0;
  // The pause lasts 5 to 10 seconds and is measured apart from the state time, so a resident can
  // change to restEnd and go on waiting.
  p.nextPointIntervalTimeMax = p.world().random().range(5.0f, 10.0f);
}

}  // namespace

bool StationPenguinRoutine::Row::isRestState(State s) const {
  return std::find(rest.begin(), rest.end(), s) != rest.end();
}

// The leaving states have to count as walking, or a resident sent off in Slider or SnowBoard would
// never have its arrival tested.
bool StationPenguinRoutine::Row::isWalkState(State s) const {
  if (walkOrRun ? (s == State::Aruku || s == State::Hashiru) : s == walk) return true;
  return std::any_of(leaving.begin(), leaving.end(), [s](const Leaving& l) { return l.state == s; });
}

const StationPenguinRoutine::Outcome& StationPenguinRoutine::Row::outcomeAt(int32_t index) const {
  for (const At& a : at)
    if (a.index == index) return a.outcome;
  return other;
}

// The highest index named by an outcome or a departure, plus one. The row of {19, 5, 5} names
// point 1 on arrival and point 3 on leaving, which gives 4; a row that names none gives 1.
int32_t StationPenguinRoutine::Row::minPoints() const {
  int32_t n = 1;
  for (const At& a : at)
    n = std::max(n, a.index + 1);
  for (const Leaving& l : leaving)
    n = std::max(n, l.index + 1);
  return n;
}

int32_t StationPenguinRoutine::Row::maxPoints() const {
  // Only a fallback of Nothing limits the list. Townsfolk rows are excluded first because their
  // unused fallback is Nothing by default and would otherwise give a bound of 1.
  return !shimin && other.kind == Outcome::Kind::Nothing ? minPoints() : 0;
}

int32_t StationPenguinRoutine::nextPointIndex(const Row& row, int32_t before, int32_t station2Rank) {
  // Below rank 2, leaving point 1 gives 3 and so passes over point 2, while leaving point 0 still
  // gives 1. From rank 2 on, 1 is followed by 2.
  const bool skip = row.skipsBelowRank2 && before != 0 && station2Rank < 2;
  return before + (skip ? 2 : 1);
}

const StationPenguinRoutine::Row* StationPenguinRoutine::find(int32_t stationNo, int32_t rankNo, int32_t penguinNo) {
  const int32_t i = Table::slot(stationNo, rankNo, penguinNo);
  return i < 0 ? nullptr : table().byKey[static_cast<std::size_t>(i)];
}

const std::vector<StationPenguinRoutine::Entry>& StationPenguinRoutine::entries() {
  return table().entries;
}

void StationPenguinRoutine::update(Penguin& p) {
  const Row* row = find(p.stationNo, p.stationRankNo, p.penguinNo);
  if (!row) return;
  if (row->shimin) {
    p.shiminPenguin();
    return;
  }
  // In a state that is neither a rest nor a walk state of the row nothing advances, and both
  // timers keep their values.
  if (row->isRestState(p.state)) {
    const float dt = p.world().time().deltaTime;
    p.stateTime += dt;
    if (p.stateTime >= p.stateTimeMax) p.setState(row->restEnd);
    p.nextPointIntervalTime += dt;
    if (p.nextPointIntervalTime >= p.nextPointIntervalTimeMax) leave(p, *row);
    return;
  }
  // Without an active agent the arrival is not tested, and the resident keeps its walking state
  // until the agent is on again.
  if (row->isWalkState(p.state) && agentOn(p) && p.isMoveEnd(0.1f)) arrive(p, *row);
}
