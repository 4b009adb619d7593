/*
 * Checks that the game state survives the way into the save file and back, and that odd or damaged
 * saves are brought into a usable form when loaded. StatusSaveKeys ties each saved name to a field
 * of the state; dataSave hands the fields to the store, and a boot reads them back, mends what
 * does not fit and logs the mend. The usual path is to fill a folder through one StateHarness, let
 * it end so that its writes are on file, and boot a second one on the same folder. Rows read
 * straight from the file show what was stored, apart from what loading made of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "app/MainEngine.h"
#include "app/MyUtil.h"
#include "data/MySQL.h"
#include "data/MySQLEncoding.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "data/StatusSaveKeys.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "support/SaveRows.h"
#include "support/StateHarness.h"
#include "support/TempDir.h"

namespace {

using SM = StatusManager;

// Counts log lines by the fixed text of the mend message, so a change to that wording must be made
// here and in mendLogged as well; otherwise this returns 0 and the check for an unmended save
// passes without testing anything.
int mendLines() {
  int n = 0;
  for (const std::string& line : engine::Log::captured())
    if (line.find("セーブデータを補正しました") != std::string::npos) ++n;
  return n;
}

/// A new game's save with its opening over, then the given values (a null value removes the key).
void writeSave(const std::string& dir, const std::map<std::string, SaveValue>& values) {
  StateHarness run(dir);
  run.boot();
  MySQL& store = run.store();
  // Without this the next boot would take the save for one whose opening never ended and replace
  // it with a new game. It is set before the given values, so a test can still override it.
  store.data.insert_or_assign("tutorialFlg", int32_t{SM::TUTORIAL_OPENING_END});
  for (const auto& [key, value] : values)
    if (std::holds_alternative<SaveNull>(value))
      store.data.erase(key);
    else
      store.data.insert_or_assign(key, value);
  // The flush puts the rows on file before the caller boots its own harness. A failed ASSERT
  // leaves only this helper; the calling test goes on.
  ASSERT_TRUE(store.flush().ok());
}

/// Whether a mend of this key was logged.
bool mendLogged(const std::string& key) {
  // The message and the key must be on the same line; a mend of some other key does not count.
  for (const std::string& line : engine::Log::captured())
    if (line.find("セーブデータを補正しました") != std::string::npos && line.find(key) != std::string::npos)
      return true;
  return false;
}

}  // namespace

// These names are the keys in players' files. A renamed key would be missing from existing saves,
// and loading would fill its field with a default. A new key has to be added here, in its place,
// and to the row count in the next test.
TEST(StatusSave, KeysAreTheGamesOwnInSaveOrder) {
  const char* expected[] = {"loadOK",
                            "playTime",
                            "bgmMute",
                            "seMute",
                            "reviewFlg",
                            "money",
                            "kayaku",
                            "heart",
                            "neji",
                            "yokin",
                            "yokinTime",
                            "items",
                            "stationLevels",
                            "stationRanks",
                            "loginBonusInterval",
                            "loginBonusNo",
                            "kayakuInterval",
                            "cameraSettingV",
                            "cameraSettingH",
                            "renderQuality",
                            "railKaihouFlg",
                            "railItemGetFlg",
                            "trainPlaceX",
                            "trainPlaceY",
                            "trainHoukou",
                            "trainPartsCustomNos",
                            "penguinGetBestScore",
                            "mokuhyouTasseiJoukyous",
                            "mokuhyouTasseiStarNums",
                            "skillSpecUpTime",
                            "skillSpecUpInterval",
                            "skillMoneyGetTime",
                            "skillMoneyGetInterval",
                            "skillNejiHeartTime",
                            "skillNejiHeartInterval",
                            "worldHeartNum",
                            "worldHeartInterval",
                            "worldNejiNum",
                            "worldNejiInterval",
                            "moneyRewardInterval",
                            "heartRewardInterval",
                            "nejiRewardInterval",
                            "gachaNum",
                            "gachaInterval",
                            "penguinMoneyFlg",
                            "takaraBigSmallFlg",
                            "nejiBinNeji",
                            "ojamaKaihouLevel",
                            "tutorialFlg",
                            "skipNum",
                            "logSkips",
                            "logEventNames",
                            "logEventLevels",
                            "rewardKayakuKaifukuLog",
                            "rewardHouchiBonusLog",
                            "rewardSkillChargeLog",
                            "rewardTicketGetLog",
                            "rewardMoneyRewardLog",
                            "rewardHeartRewardLog",
                            "rewardNejiRewardLog",
                            "rewardMasRewardLog",
                            "penguinBankMasRewardLog",
                            "rewardDice3HasshaLog"};
  const auto& keys = StatusSaveKeys::all();
  // Must stop the test on a mismatch, since the loop below indexes expected by the position in
  // keys.
  ASSERT_EQ(keys.size(), std::size(expected));
  for (std::size_t i = 0; i < keys.size(); ++i)
    EXPECT_STREQ(keys[i].name, expected[i]) << i;
}

TEST(StatusSave, FirstStartSavesANewGame) {
  testing_support::TempDir dir;
  int64_t stamp = 0;
  {
    // The inner block ends the run before the file is read, because closing the world waits for a
    // commit that is still being written.
    StateHarness run(dir.path());
    SM& state = run.boot();
    EXPECT_FALSE(state.loadOK);
    stamp = state.deactiveTime_money;
    EXPECT_EQ(stamp, MyUtil::GetMsec());
  }
  const auto rows = saveRows(dir.path());
  EXPECT_EQ(rows.size(), 65u) << "the 63 keys and the two stamps";
  // Each entry is the row's text and its type tag. An empty logSkips is stored as plain text,
  // while the empty name and level lists carry a list tag. In the station rows only index 1 starts
  // unlocked, with level 1 and rank 1 among -1 and 0.
  const std::map<std::string, std::pair<std::string, std::string>> values = {
      {"loadOK", {"False", "PB"}},
      {"playTime", {"0", "PI"}},
      {"money", {"0", "PD"}},
      {"kayaku", {"5", "PI"}},
      {"yokinTime", {"0", "PF"}},
      {"gachaNum", {"3", "PI"}},
      {"trainPlaceX", {"7", "PI"}},
      {"trainPlaceY", {"95", "PI"}},
      {"trainHoukou", {"3", "PI"}},
      {"worldHeartInterval", {"120", "PI"}},
      {"worldNejiInterval", {"120", "PI"}},
      {"tutorialFlg", {"0", "PI"}},
      {"logSkips", {"", "PS"}},
      {"logEventNames", {"", "VS"}},
      {"logEventLevels", {"", "VS"}},
      {"trainPartsCustomNos", {"0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "PS"}},
      {"stationLevels", {"-1,1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", "PS"}},
      {"stationRanks", {"0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "PS"}},
      {"mokuhyouTasseiJoukyous", {"0,0,0,0,0,0,0,0,0,0", "PS"}},
      {"mokuhyouTasseiStarNums", {"0,0,0,0,0,0,0,0,0,0", "PS"}},
      {"deactiveTime_money", {std::to_string(stamp), "PL"}},
      {"deactiveTime_other", {std::to_string(stamp), "PL"}},
  };
  for (const auto& [key, row] : values)
    EXPECT_EQ(rows.at(key), row) << key;
  // The row is one comma-separated text, so it is parsed and compared as 401 zeros rather than
  // spelled out.
  EXPECT_EQ(MyUtil::StringToList(rows.at("items").first), std::vector<int32_t>(401, 0));

  // The first run's world is gone by now, and Pro needs a world with assets to tell the number of
  // rails and the starting rail.
  engine::World probe;
  probe.module<engine::AssetManager>();
  const Pro& pro = *Pro::Instance();
  const int32_t start = StatusSaveKeys::startRailIndex(pro);
  // An index of 0 or less would mean that no usable starting rail was found, and flags[start]
  // below relies on it.
  ASSERT_GT(start, 0);
  for (const char* rail : {"railKaihouFlg", "railItemGetFlg"}) {
    const std::vector<int32_t> flags = MyUtil::StringToList(rows.at(rail).first);
    ASSERT_EQ(flags.size(), static_cast<std::size_t>(pro.railCount)) << rail;
    // Exactly one rail is open, and the next check pins it to the starting rail; together they
    // rule out an additional flag elsewhere.
    EXPECT_EQ(std::count(flags.begin(), flags.end(), 1), 1) << rail;
    EXPECT_EQ(flags[start], 1) << rail;
  }
}

TEST(StatusSave, SaveThenLoadGivesTheSameStateFieldByField) {
  testing_support::TempDir dir;
  // Each field's row as the store writes it: {text, type tag}.
  auto row = [](const SM& state, const StatusSaveKeys::Key& key) {
    // Encodes the field as the store would, so fields of different types can be compared as text.
    // A null becomes "<null>", which keeps it apart from an empty text.
    const etc_data record = MySQLEncoding::createRecord(key.name, StatusSaveKeys::valueOf(state, key));
    return std::make_pair(record.value.value_or("<null>"), record.type.value_or("<null>"));
  };
  std::vector<std::pair<std::string, std::string>> saved;
  {
    StateHarness run(dir.path());
    SM& s = run.boot();
    const auto& keys = StatusSaveKeys::all();
    // Gives neighbouring number fields different values, so that two swapped keys show up. The key
    // at index 1 gets 8, the one at index 7 gets 14, each cut to the key's own range so that
    // loading has nothing to mend.
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (auto* field = std::get_if<int32_t SM::*>(&keys[i].field))
        s.*(*field) =
            static_cast<int32_t>(std::clamp<double>(7 + static_cast<double>(i), keys[i].lo, keys[i].hi));
    // The lines from here on replace some of the loop's values with special ones; a negative skill
    // time, for one, has to come back unchanged.
    s.skillMoneyGetTime = -5;
    // Needs a value past the opening, or the second boot would throw this save away and start a
    // new game.
    s.tutorialFlg = SM::TUTORIAL_END_ALL;
    // 12345.5 and 33.25 have exact binary forms, so a difference after loading comes from the save
    // and not from rounding. 1e100 checks that a very large amount keeps its digits.
    s.money = 12345.5;
    s.yokin = 1e100;
    s.yokinTime = 33.25f;
    s.items[101] = 5;
    s.items[SM::ANIMAL_ITEM_INDEX_ADD + 1] = 2;
    s.items[SM::TRAIN_PARTS_ITEM_INDEX_ADD + 1] = 3;
    s.items[SM::DICE_TICKET_ITEM_INDEX_ADD + 1] = 1500;  // slot tickets pass ITEM_MAX
    s.stationLevels[2] = 40;
    s.stationRanks[2] = 1;
    s.railKaihouFlg[2] = 1;
    s.railItemGetFlg[3] = 1;
    s.trainPartsCustomNos[3] = 2;
    s.mokuhyouTasseiJoukyous[1] = -4;
    s.mokuhyouTasseiStarNums[2] = SM::MOKUHYOU_STAR_NUM_MAX;
    s.trainPlaceX = 7;
    s.trainPlaceY = 96;
    s.trainHoukou = SM::TrainHoukou::Left;
    s.addLog("スキップ", "1");
    s.addLog("駅解放", "Lv.2");
    // The train must stand on a rail for this save to count as a sound one. mapDatas is indexed by
    // row first, so [96][7] is y = 96, x = 7.
    ASSERT_NE(Pro::Instance()->mapDatas[96][7].railType(), 0);
    s.dataSave();
    // The expected rows come from the state in memory, not from the file, so an error in writing
    // shows up as well as one in reading.
    for (const auto& key : keys)
      saved.push_back(row(s, key));
  }
  StateHarness again(dir.path());
  SM& loaded = again.boot();
  EXPECT_TRUE(loaded.loadOK);
  // Holds only while the values above stay within the ranges that loading accepts; a value outside
  // them would be mended and logged.
  EXPECT_EQ(mendLines(), 0) << "a save the game wrote needs no mending";
  const auto& keys = StatusSaveKeys::all();
  // "loadOK" is not loaded: it tells whether this run found a save.
  for (std::size_t i = 1; i < keys.size(); ++i)
    EXPECT_EQ(row(loaded, keys[i]), saved[i]) << keys[i].name;
}

TEST(StatusSave, AnEmptyPlayLogStaysEmptyAndAligned) {
  testing_support::TempDir dir;
  // All three lists are written empty, each in the form a new game uses: a text for the skips,
  // lists for the names and levels.
  writeSave(dir.path(), {{"logSkips", std::string("")},
                         {"logEventNames", SaveList<std::string>{}},
                         {"logEventLevels", SaveList<std::string>{}}});
  StateHarness run(dir.path());
  SM& s = run.boot();
  EXPECT_TRUE(s.logSkips.empty()) << "the empty text reads as [0]; the log has no entry";
  s.addLog("スキップ", "1");
  // Had the 0 stayed in logSkips, it would now have two entries against one name, and the skips
  // would no longer line up with their events.
  EXPECT_EQ(s.logSkips.size(), s.logEventNames.size());
}

TEST(StatusSave, ASaveBeforeTheOpeningEndedIsReplacedByANewGame) {
  testing_support::TempDir dir;
  // The 0 overrides the finished opening that writeSave sets, while play time and money make the
  // old save easy to tell from a new game.
  writeSave(dir.path(), {{"tutorialFlg", int32_t{0}}, {"playTime", int32_t{500}}, {"money", 1e6}});
  {
    StateHarness run(dir.path());
    SM& s = run.boot();
    // loadOK tells that a save was found, even though its contents were then dropped for a new
    // game's 0 money and 5 kayaku.
    EXPECT_TRUE(s.loadOK);
    EXPECT_EQ(s.money, 0);
    EXPECT_EQ(s.kayaku, 5);
  }
  // The new game must also have replaced the old rows on file, not just the state in memory.
  EXPECT_EQ(saveRows(dir.path()).at("playTime").first, "0");
  EXPECT_EQ(saveRows(dir.path()).at("money").first, "0");
}

TEST(StatusSave, AnUnreadableTutorialValueKeepsTheSave) {
  testing_support::TempDir dir;
  // Read as 0, the text would look like an opening that never ended and would cost the player the
  // whole save. It is taken as TUTORIAL_OPENING_END instead. The amount of 4.5e9 does not fit into
  // 32 bits.
  writeSave(dir.path(), {{"tutorialFlg", std::string("garbage")}, {"money", 4.5e9}});
  {
    StateHarness run(dir.path());
    SM& s = run.boot();
    EXPECT_EQ(s.money, 4.5e9);
    EXPECT_EQ(s.tutorialFlg, SM::TUTORIAL_OPENING_END);
  }
  // The first run may have written the file again, so a second start shows that what it left
  // behind still loads.
  StateHarness next(dir.path());
  EXPECT_EQ(next.boot().money, 4.5e9) << "the next start loads the save again";
}

TEST(StatusSave, NothingIsSavedOrStampedBeforeTheStateIsLoaded) {
  testing_support::TempDir dir;
  writeSave(dir.path(), {{"money", 777.0}, {"deactiveTime_money", int64_t{12345}}});
  // Builds the world by hand, because the harness's boot would run past the moment this test is
  // about.
  engine::World world;
  engine::Log::setCapture(true);
  world.clock().setManual(engine::WallClock::ticksOf(2027, 1, 1));
  world.module<engine::Platform>().setDataDir(dir.path());
  world.module<engine::AssetManager>();
  SM* state = SM::Instance();  // before the application's first frame: no store yet
  ASSERT_EQ(MainEngine::Instance()->so, nullptr);
  // With no store and nothing loaded, the state holds none of the player's values. A save here
  // would write over the 777 on file, and a stamp would replace the 12345.
  state->dataSave();
  state->houchiStart();
  EXPECT_EQ(state->houchiEnd(), 0);
  EXPECT_EQ(saveRows(dir.path()).at("money").first, "777");
  EXPECT_EQ(saveRows(dir.path()).at("deactiveTime_money").first, "12345");
  // The state loads within the first frames. The limit of five lets the test fail instead of
  // looping for ever if loading never completes.
  for (int i = 0; i < 5 && !state->dataLoadCompleteFlg; ++i)
    world.frame(1.0f / 60);
  ASSERT_TRUE(state->dataLoadCompleteFlg);
  EXPECT_EQ(state->money, 777);
  // Capture was switched on by hand above, so it is switched off here and does not stay on for
  // later tests.
  engine::Log::setCapture(false);
}

// Each case writes one or more odd values, boots on them and checks the mended state. Unreadable
// and missing values fall back to a default, numbers out of range go to the nearest limit, and
// readable numbers of another kind are converted: the text " 7 " gives 7 and the double 3.9 gives
// 3.
TEST(StatusSave, EveryLoadedValueIsBroughtIntoShape) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // With 500 entries it is 99 longer than the 401 the state keeps, so the surplus must be cut.
  const std::string longItems = MyUtil::ListToString(std::vector<int32_t>(500, 1));
  const struct {
    const char* what;
    std::map<std::string, SaveValue> save;
    std::function<void(const SM&)> check;
  } cases[] = {
      {"money as text", {{"money", std::string("abc")}}, [](const SM& s) { EXPECT_EQ(s.money, 0); }},
      {"money NaN", {{"money", nan}}, [](const SM& s) { EXPECT_EQ(s.money, 0); }},
      {"money negative", {{"money", -5.0}}, [](const SM& s) { EXPECT_EQ(s.money, 0); }},
      {"money infinite", {{"money", inf}}, [](const SM& s) { EXPECT_EQ(s.money, SM::MONEY_MAX); }},
      {"money as int", {{"money", int32_t{42}}}, [](const SM& s) { EXPECT_EQ(s.money, 42); }},
      {"yokinTime too large for a float",
       {{"yokinTime", 1e300}},
       [](const SM& s) { EXPECT_EQ(s.yokinTime, FLT_MAX); }},
      {"kayaku too many",
       {{"kayaku", int32_t{500}}},
       [](const SM& s) { EXPECT_EQ(s.kayaku, SM::KAYAKU_MAX); }},
      {"kayaku as 64 bits",
       {{"kayaku", int64_t{1} << 40}},
       [](const SM& s) { EXPECT_EQ(s.kayaku, SM::KAYAKU_MAX); }},
      {"kayaku as text", {{"kayaku", std::string(" 7 ")}}, [](const SM& s) { EXPECT_EQ(s.kayaku, 7); }},
      {"kayaku as double", {{"kayaku", 3.9}}, [](const SM& s) { EXPECT_EQ(s.kayaku, 3); }},
      {"heart as a dictionary", {{"heart", SaveDictionary{}}}, [](const SM& s) { EXPECT_EQ(s.heart, 0); }},
      {"items short",
       {{"items", std::string("1,2")}},
       [](const SM& s) {
         // Stops the test if the list was not filled up, since the next checks index into it. The
         // two saved values stay in front, and zeros follow.
         ASSERT_EQ(s.items.size(), 401u);
         EXPECT_EQ(s.items[1], 2);
         EXPECT_EQ(s.items[400], 0);
       }},
      {"items long", {{"items", longItems}}, [](const SM& s) { EXPECT_EQ(s.items.size(), 401u); }},
      {"item values", {{"items", std::string("-4,0,0")}}, [](const SM& s) { EXPECT_EQ(s.items[0], 0); }},
      {"levels of animals and parts",
       {{"items", MyUtil::ListToString([] {
           std::vector<int32_t> v(401, 0);
           v[151] = 9;
           v[351] = 1000000000;  // a multiplier loop of a billion steps
           v[261] = 1500;
           return v;
         }())}},
       [](const SM& s) {
         // The limit depends on the index: 151 and 351 are cut to the maxima of their own groups,
         // while 1500 at index 261 stays as it is.
         EXPECT_EQ(s.items[151], SM::ANIMAL_LV_MAX);
         EXPECT_EQ(s.items[351], SM::TRAIN_PARTS_LV_MAX);
         EXPECT_EQ(s.items[261], 1500);
       }},
      {"station levels empty",
       {{"stationLevels", std::string("")}},
       [](const SM& s) {
         ASSERT_EQ(s.stationLevels.size(), 21u);
         EXPECT_EQ(s.stationLevels[1], 1) << "padded with the new game's station 1";
         EXPECT_EQ(s.stationLevels[20], -1);
       }},
      {"station rank of an unlocked station",
       {{"stationLevels", std::string("0,5,3")}, {"stationRanks", std::string("0,0,9")}},
       [](const SM& s) {
         // Station 1 has level 5 but rank 0, and an unlocked station has at least rank 1. Station
         // 2 shows the other end, with 9 cut to the maximum.
         EXPECT_EQ(s.stationRanks[1], 1);
         EXPECT_EQ(s.stationRanks[2], SM::STATION_RANK_MAX);
       }},
      {"rails as a list of another kind",
       {{"railKaihouFlg", SaveList<double>{1, 0, 7}}},
       [](const SM& s) {
         // The three doubles are converted, padded to one flag per rail, and any 7 among them
         // becomes a plain 1.
         EXPECT_EQ(s.railKaihouFlg.size(), static_cast<std::size_t>(Pro::Instance()->railCount));
         EXPECT_EQ(s.railKaihouFlg[2], 1);
       }},
      {"train off the grid",
       {{"trainPlaceX", int32_t{999}}, {"trainHoukou", int32_t{2}}},
       [](const SM& s) {
         // A bad x sends the train back to the new game's cell, 7 and 95, and the saved heading is
         // dropped along with the place.
         EXPECT_EQ(s.trainPlaceX, 7);
         EXPECT_EQ(s.trainPlaceY, 95);
         EXPECT_EQ(s.trainHoukou, SM::TrainHoukou::Bottom);
       }},
      {"train heading unknown",
       {{"trainHoukou", int32_t{9}}},
       [](const SM& s) { EXPECT_EQ(s.trainHoukou, SM::TrainHoukou::Bottom); }},
      {"obstacles cleared",
       {{"ojamaKaihouLevel", int32_t{12}}},
       [](const SM& s) {
         // The saved 12 is cut to 6. stationListRange has no key of its own in the save, so it
         // must be set from the mended level while loading.
         EXPECT_EQ(s.ojamaKaihouLevel, 6);
         EXPECT_EQ(s.stationListRange, 20);
       }},
      {"tutorial bits",
       {{"tutorialFlg", int32_t{1 | 128}}},
       [](const SM& s) { EXPECT_EQ(s.tutorialFlg, 1); }},
      {"skill time",
       {{"skillSpecUpTime", int32_t{1000000000}}},
       [](const SM& s) { EXPECT_EQ(s.skillSpecUpTime, SM::SKILL_SPEC_UP_TIME_MAX); }},
      {"missing key",
       {{"gachaNum", SaveNull{}}},
       [](const SM& s) { EXPECT_EQ(s.gachaNum, SM::GACHA_NUM_MAX); }},
      {"play log out of step",
       {{"logSkips", std::string("1,2,3")},
        {"logEventNames", SaveList<std::optional<std::string>>{std::string("a"), std::nullopt}},
        {"logEventLevels", SaveList<std::string>{"1"}}},
       [](const SM& s) {
         // The lists arrive with 3, 2 and 1 entries and must end up equally long. Here each gets
         // two, as many as there are names: the third skip is dropped, the missing level becomes
         // an empty text, and so does the null name.
         EXPECT_EQ(s.logSkips, (std::vector<int32_t>{1, 2}));
         EXPECT_EQ(s.logEventNames, (std::vector<std::string>{"a", ""}));
         EXPECT_EQ(s.logEventLevels, (std::vector<std::string>{"1", ""}));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir dir;
    // Each case has its own folder, so no mended save of an earlier case can serve as the start of
    // the next.
    writeSave(dir.path(), c.save);
    StateHarness run(dir.path());
    const SM& s = run.boot();
    c.check(s);
    // Asks for a log entry for each key the case wrote, so a harmless conversion, such as money
    // stored as an int, has to be logged too.
    for (const auto& [key, value] : c.save)
      EXPECT_TRUE(mendLogged(key)) << "the mend of " << key << " is logged";
  }
}

TEST(StatusSave, ASaveIsOneTransaction) {
  testing_support::TempDir dir;
  StateHarness run(dir.path());
  SM& s = run.boot();
  std::vector<std::string> statements;
  // Installed after the boot, so the list starts with the statements that follow the new game's
  // start.
  run.store().manager->database()->setStatementListener(
      [&statements](std::string_view sql) { statements.emplace_back(sql); });
  // Changes three separate parts of the state before one dataSave, so that a commit per key or per
  // change would show up in the counts.
  s.addMoney(100);
  s.items[101] = 4;
  s.addLog("スキップ", "1");
  s.dataSave();
  // The writer thread runs the statements; they are all in once it is done.
  ASSERT_TRUE(run.store().waitForFlushes().ok());
  auto count = [&statements](const char* word) {
    // Looks for the word anywhere in the statement, so keys and values written in this test must
    // not contain BEGIN or COMMIT.
    return std::count_if(statements.begin(), statements.end(),
                         [word](const std::string& sql) { return sql.find(word) != std::string::npos; });
  };
  EXPECT_EQ(count("BEGIN"), 1);
  EXPECT_EQ(count("COMMIT"), 1);
  EXPECT_EQ(saveRows(dir.path()).at("money").first, "100");
  // In a list of texts each entry is followed by a line break, the last one too, which sets one
  // entry apart from an empty list.
  EXPECT_EQ(saveRows(dir.path()).at("logEventNames").first, "スキップ\n");
}
