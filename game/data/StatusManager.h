#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "engine/core/Routine.h"

class MainEngine;
class MySQL;
namespace engine {
class RenderSystem;
}

/// The player's game state for the whole run: currencies, item values by item number, station
/// levels and ranks, rail flags, the train's cell and heading, goals, skill, reward and recovery
/// timers, the play log, and the run-time flags scenes use to talk to each other. Scenes read and
/// change the fields directly; amounts go through the clamped add operations. Timers are whole
/// seconds and count as run out at 0 or below (the idle catch-up can leave them negative).
///
/// The creation step starts the load routine, which loads the save store's state (normalising
/// every value to the shapes and ranges below) or starts and saves a new game; dataLoadCompleteFlg
/// tells scenes when it has. Nothing is saved before that.
class StatusManager : public Singleton<StatusManager> {
  ENGINE_COMPONENT(StatusManager)

 public:
  /// The train's heading on the board grid: towards row - 1, column + 1, row + 1, column - 1.
  enum class TrainHoukou : int32_t { None = 0, Top = 1, Right = 2, Bottom = 3, Left = 4 };

  static constexpr int32_t PLAY_TIME_MAX = 999999999;
  static constexpr double MONEY_MAX = 9.99999e155;
  static constexpr int32_t KAYAKU_MAX = 99;
  static constexpr int32_t HEART_MAX = 9999;
  static constexpr int32_t NEJI_MAX = 9999;
  static constexpr int32_t ITEM_MAX = 999;
  static constexpr int32_t STATION_LV_MAX = 999;
  static constexpr int32_t STATION_RANK_MAX = 5;
  static constexpr int32_t ANIMAL_LV_MAX = 3;
  static constexpr int32_t TRAIN_PARTS_LV_MAX = 3;
  static constexpr int32_t MOKUHYOU_NUM_MAX = 999999;
  static constexpr int32_t MOKUHYOU_STAR_NUM_MAX = 10;
  static constexpr int32_t WORLD_HEART_NUM_MAX = 30;
  static constexpr int32_t WORLD_NEJI_NUM_MAX = 30;
  static constexpr int32_t TRAIN_PARTS_NUM = 20;

  static constexpr int32_t STATION_RANK2_RANKUP_JOUKEN_LV = 201;
  static constexpr int32_t STATION_RANK3_RANKUP_JOUKEN_LV = 401;
  static constexpr int32_t STATION_RANK4_RANKUP_JOUKEN_LV = 601;
  static constexpr int32_t STATION_RANK5_RANKUP_JOUKEN_LV = 801;

  static constexpr float RENDER_QUALITY_HIGH = 1.0f;
  static constexpr float RENDER_QUALITY_NORMAL = 0.8f;
  static constexpr float RENDER_QUALITY_LOW = 0.6f;

  /// Seconds.
  static constexpr float INTER_INTERVAL = 120.0f;

  /// Shortest absence (seconds) that earns idle income, and the longest credited without animals.
  static constexpr int32_t CHUDAN_TIME_MIN = 60;
  static constexpr int32_t CHUDAN_TIME_MAX_INIT = 10800;

  /// Timer lengths, seconds.
  static constexpr int32_t LOGIN_BONUS_INTERVAL_MAX = 28800;
  static constexpr int32_t KAYAKU_INTERVAL_MAX = 900;
  static constexpr int32_t WORLD_HEART_INTERVAL_MAX = 120;
  static constexpr int32_t WORLD_NEJI_INTERVAL_MAX = 120;
  static constexpr int32_t MONEY_REWARD_INTERVAL_MAX = 900;
  static constexpr int32_t HEART_REWARD_INTERVAL_MAX = 900;
  static constexpr int32_t NEJI_REWARD_INTERVAL_MAX = 900;
  static constexpr int32_t GACHA_INTERVAL_MAX = 300;

  static constexpr int32_t GACHA_NUM_MAX = 3;
  static constexpr int32_t KAYAKU_KAIFUKU_NUM = 3;

  /// Amounts ending in _SECOND are seconds of income: the payer multiplies them by spec.
  static constexpr int32_t MONEY_DOUGA_REWARD_SECOND = 10800;
  static constexpr int32_t HEART_DOUGA_REWARD_NUM = 300;
  static constexpr int32_t NEJI_DOUGA_REWARD_NUM = 200;

  static constexpr int32_t TSUUKA_COIN_MONEY_SECOND_MIN = 120;
  static constexpr int32_t TSUUKA_COIN_MONEY_SECOND_MAX = 1200;
  static constexpr int32_t TSUUKA_HEART_MIN = 20;
  static constexpr int32_t TSUUKA_HEART_MAX = 80;
  static constexpr int32_t TSUUKA_NEJI_MIN = 20;
  static constexpr int32_t TSUUKA_NEJI_MAX = 80;

  static constexpr int32_t MAS_COIN_MONEY_SECOND_MIN = 1800;
  static constexpr int32_t MAS_COIN_MONEY_SECOND_MAX = 3600;
  static constexpr int32_t MAS_HEART_MIN = 80;
  static constexpr int32_t MAS_HEART_MAX = 150;
  static constexpr int32_t MAS_NEJI_MIN = 80;
  static constexpr int32_t MAS_NEJI_MAX = 150;

  static constexpr int32_t HEART_TAP_NUM = 10;
  static constexpr int32_t NEJI_TAP_NUM = 10;

  static constexpr int32_t MOKUHYOU_COIN_MONEY_SECOND_MIN = 2400;
  static constexpr int32_t MOKUHYOU_COIN_MONEY_SECOND_MAX = 4800;
  static constexpr int32_t MOKUHYOU_HEART_MIN = 120;
  static constexpr int32_t MOKUHYOU_HEART_MAX = 240;
  static constexpr int32_t MOKUHYOU_NEJI_MIN = 120;
  static constexpr int32_t MOKUHYOU_NEJI_MAX = 240;

  /// Presses on scrolling content, in 100-ns wall-clock ticks: shorter than the first is a click.
  static constexpr int64_t SCROLL_CLICK_MOKUHYOU_TIME = 1500000;
  static constexpr int64_t SCROLL_DOWN_KEIZOKU_MOKUHYOU_TIME1 = 3000000;
  static constexpr int64_t SCROLL_DOWN_KEIZOKU_MOKUHYOU_TIME2 = 1500000;
  /// A pointer move of this many stage units along either axis cancels the click.
  static constexpr float SCROLL_MOVE_DISTANCE = 15.0f;

  static constexpr int32_t CHIRASHI_PRICE_SECOND = 60;
  static constexpr int32_t OYATSU_PRICE_SECOND = 120;
  static constexpr int32_t SATSUTABA_PRICE_SECOND = 180;
  static constexpr int32_t ANIMAL_LVUP_PRICE = 600;
  static constexpr int32_t TRAIN_PARTS_LVUP_PRICE = 500;

  static constexpr int32_t SKILL_SPEC_UP_TIME_MAX = 119;
  static constexpr int32_t SKILL_MONEY_GET_TIME_MAX = 0;
  static constexpr int32_t SKILL_NEJI_HEART_TIME_MAX = 59;
  static constexpr int32_t SKILL_SPEC_UP_INTERVAL_MAX = 1799;
  static constexpr int32_t SKILL_MONEY_GET_INTERVAL_MAX = 2699;
  static constexpr int32_t SKILL_NEJI_HEART_INTERVAL_MAX = 3599;
  static constexpr float SKILL_SPEC_UP_BAIRITSU = 3.0f;
  static constexpr int32_t SKILL_MONEY_GET_MONEY_SECOND = 4500;
  static constexpr float SKILL_NEJI_HEART_BAIRITSU = 1.5f;

  /// Item number = base + number within the kind.
  static constexpr int32_t TSUUKA_ITEM_INDEX_ADD = 50;
  static constexpr int32_t TAKARA_ITEM_INDEX_ADD = 100;
  static constexpr int32_t ANIMAL_ITEM_INDEX_ADD = 150;
  static constexpr int32_t OJAMA_ITEM_INDEX_ADD = 200;
  static constexpr int32_t PENGUIN_GET_ITEM_INDEX_ADD = 250;
  static constexpr int32_t DICE_TICKET_ITEM_INDEX_ADD = 260;
  static constexpr int32_t EVENT_ITEM_INDEX_ADD = 300;
  static constexpr int32_t WARP_EVENT_ITEM_INDEX_ADD = 330;
  static constexpr int32_t TRAIN_PARTS_ITEM_INDEX_ADD = 350;

  /// Bits of tutorialFlg, set when that tutorial is finished.
  static constexpr int32_t TUTORIAL_OPENING_END = 1;
  static constexpr int32_t TUTORIAL_ANIMAL_END = 2;
  static constexpr int32_t TUTORIAL_STATION_KAIHOU_END = 4;
  static constexpr int32_t TUTORIAL_STATION_LIST_END = 8;
  static constexpr int32_t TUTORIAL_TRAIN_CUSTOM_END = 16;
  static constexpr int32_t TUTORIAL_SYARYOUKICHI_END = 32;
  static constexpr int32_t TUTORIAL_END_ALL = 63;

  /// The application object, which holds the save store.
  MainEngine* main = nullptr;
  /// Set once the load routine has loaded or created the state; never cleared.
  bool dataLoadCompleteFlg = false;
  /// Whether the store held a save when it was tested.
  bool loadOK = false;
  /// Seconds played, at most PLAY_TIME_MAX.
  int32_t playTime = 0;
  /// 1 = muted.
  int32_t bgmMute = 0;
  int32_t seMute = 0;
  /// 1 once the store review has been offered.
  int32_t reviewFlg = 0;
  /// Coins, 0 to MONEY_MAX.
  double money = 0;
  /// Income in coins per second; valid after setTotalSpec.
  double spec = 0;
  /// Gunpowder (dice ammunition), hearts, screws.
  int32_t kayaku = 0;
  int32_t heart = 0;
  int32_t neji = 0;
  /// Penguin-bank savings, 0 to MONEY_MAX, and the bank's time (its reward pays spec x yokinTime).
  double yokin = 0;
  float yokinTime = 0;
  /// Income multiplier from animals and train parts.
  double specBairitsu = 0;
  /// Value by item number (0 to 400): counts, animal friendship levels, train-part levels.
  std::vector<int32_t> items;
  /// By station number (0 to 20, entry 0 unused): level (-1 not unlocked) and rank (0 not unlocked).
  std::vector<int32_t> stationLevels;
  std::vector<int32_t> stationRanks;
  /// Seconds until the login bonus (counted down by the idle catch-up only) and its number.
  int32_t loginBonusInterval = 0;
  int32_t loginBonusNo = 0;
  /// Seconds until the next gunpowder recovery.
  int32_t kayakuInterval = 0;
  /// Wall-clock stamps (ms) of idle income and of the timer catch-up; the store's keys are the
  /// reference, these mirror them.
  int64_t deactiveTime_money = 0;
  int64_t deactiveTime_other = 0;
  int32_t cameraSettingV = 0;
  int32_t cameraSettingH = 0;
  /// Graphics quality: 0 high, 1 normal, 2 low.
  int32_t renderQuality = 0;
  /// A scene change has shown an interstitial since the depot or minigame last cleared it.
  bool showInterOnceFlg = false;
  /// The interstitial detour scene uses a white background.
  bool showInterBgWhiteFlg = false;
  /// The next scene change may show an interstitial.
  bool sceneChangeShowInterFlg = false;
  /// By rail-piece number: 1 = opened; 1 = the square's item has been collected.
  std::vector<int32_t> railKaihouFlg;
  std::vector<int32_t> railItemGetFlg;
  /// The train's grid cell (column, row) and heading.
  int32_t trainPlaceX = 0;
  int32_t trainPlaceY = 0;
  TrainHoukou trainHoukou = TrainHoukou::None;
  /// Level-up batch chosen in the station screens: 0, 1, 2 for 1, 5, 10 levels.
  int32_t stationLvupx10SelectFlg = 0;
  /// By train-part number (0 to 20): the customisation chosen.
  std::vector<int32_t> trainPartsCustomNos;
  int32_t penguinGetBestScore = 0;
  /// By goal number (0 to 9): progress (goal 8 minutes played, goal 9 percent of rail opened) and stars.
  std::vector<int32_t> mokuhyouTasseiJoukyous;
  std::vector<int32_t> mokuhyouTasseiStarNums;
  /// Seconds credited by the last idle catch-up.
  int32_t keikaSec = 0;
  /// Seconds left of each skill and until it can be used again.
  int32_t skillSpecUpTime = 0;
  int32_t skillSpecUpInterval = 0;
  int32_t skillMoneyGetTime = 0;
  int32_t skillMoneyGetInterval = 0;
  /// What skill 2 pays, set by the board when it fires.
  double skillMoneyGetMoney = 0;
  int32_t skillNejiHeartTime = 0;
  int32_t skillNejiHeartInterval = 0;
  /// Hearts and screws lying on the board, and seconds until the next one is spawned.
  int32_t worldHeartNum = 0;
  int32_t worldHeartInterval = 0;
  int32_t worldNejiNum = 0;
  int32_t worldNejiInterval = 0;
  /// Seconds until each video reward is offered again.
  int32_t moneyRewardInterval = 0;
  int32_t heartRewardInterval = 0;
  int32_t nejiRewardInterval = 0;
  /// Capsule draws left (0 to GACHA_NUM_MAX) and seconds until they refill.
  int32_t gachaNum = 0;
  int32_t gachaInterval = 0;
  int32_t penguinMoneyFlg = 0;
  /// 1 once the big-or-small treasure event has been played.
  int32_t takaraBigSmallFlg = 0;
  /// Screws put into the depot's screw bottle.
  int32_t nejiBinNeji = 0;
  /// Obstacles cleared, 0 to 6.
  int32_t ojamaKaihouLevel = 0;
  /// Run-time flags of the board: the falling reward chest was dropped; the train reward button.
  bool fallChestRewardFlg = false;
  bool trainRewardButtonFlg = false;
  /// Seconds.
  float trainRewardButtonTime = 0;
  /// A train part finished in the depot, fitted when the board starts; 0 = none.
  int32_t trainPartsToritsukePartsNo = 0;
  /// Number of stations the station list shows.
  int32_t stationListRange = 0;
  /// Tutorial bits (TUTORIAL_...).
  int32_t tutorialFlg = 0;
  /// Count of test-build autoplay skips.
  int32_t skipNum = 0;
  /// The play log, entry i of each list belonging to the same event.
  std::vector<int32_t> logSkips;
  std::vector<std::string> logEventNames;
  std::vector<std::string> logEventLevels;
  /// How many times each rewarded video has been collected.
  int32_t rewardKayakuKaifukuLog = 0;
  int32_t rewardHouchiBonusLog = 0;
  int32_t rewardSkillChargeLog = 0;
  int32_t rewardTicketGetLog = 0;
  int32_t rewardMoneyRewardLog = 0;
  int32_t rewardHeartRewardLog = 0;
  int32_t rewardNejiRewardLog = 0;
  int32_t rewardMasRewardLog = 0;
  int32_t penguinBankMasRewardLog = 0;
  int32_t rewardDice3HasshaLog = 0;

  StatusManager() = default;
  /// One state per run: never copied into a template instance.
  StatusManager(const StatusManager&) = delete;

  /// money += num, clamped to [0, MONEY_MAX]; an amount that is not a number is ignored.
  void addMoney(double num);
  /// yokin += num, clamped to [0, MONEY_MAX]; an amount that is not a number is ignored.
  void addYokin(double num);
  /// kayaku += num, clamped to [0, KAYAKU_MAX].
  void addKayaku(int32_t num);
  /// heart += num, clamped to [0, HEART_MAX].
  void addHeart(int32_t num);
  /// neji += num, clamped to [0, NEJI_MAX].
  void addNeji(int32_t num);
  /// items[itemNo] += num, clamped to [0, ITEM_MAX]; itemNo is 0 to 400.
  void addItems(int32_t itemNo, int32_t num);
  /// Goal progress += num, lowered to MOKUHYOU_NUM_MAX if above; no lower bound. Goal 0 to 9.
  void addMokuhyouTasseiJoukyous(int32_t mokuhyouNo, int32_t num);
  /// Appends skipNum, the name and the level text to the three play-log lists.
  void addLog(const std::string& eventName, const std::string& eventLevel);
  /// Stations 1 to 20 whose level is above 0.
  int32_t getStationKaihouNum() const;
  /// Sets stationListRange from the obstacles cleared.
  void stationListRangeUpdate();
  /// Sets the pipeline's 3-D render scale from renderQuality (0, 1, 2); other values and a null
  /// pipeline change nothing.
  void renderQualityUpdate(engine::RenderSystem* pipeline) const;

  /// The 0.1-second tick: while skill 1 runs, 3 x spec of income.
  void zeroOneSecondUpdate();
  /// The 1-second tick: play time, income, gunpowder, skill and reward timers, capsules.
  void oneSecondUpdate();
  /// Recomputes specBairitsu and spec (income per second) from stations, animals and train parts.
  void setTotalSpec();
  /// Recomputes specBairitsu only.
  void setTotalSpecBairitsu();
  /// Longest absence credited by the idle catch-up, seconds.
  int32_t getChudanTimeMax() const;
  /// Skill durations, seconds, with the befriended animals' bonuses.
  int32_t getSkillSpecUpTimeMax() const;
  int32_t getSkillMoneyGetTimeMax() const;
  int32_t getSkillNejiHeartTimeMax() const;
  /// Multiplier of skill 2's payment.
  float getSkillMoneyGetSpec() const;
  /// value to the power n by repeated multiplication; 1 when n <= 0.
  static double pow(double value, int32_t n);

  /// The load routine: waits for the save store, then loads the save or starts a new game.
  engine::Routine dataLoadCoroutine();
  /// Puts every key of the state into the store's write map, in key order, and flushes once.
  /// Refused (logged) until the state has been loaded or created.
  void dataSave();
  /// Sets the fields from the store's write map, normalising each value (logged when mended).
  void dataLoad();
  /// Stamps the idle clocks as Pro's permissions allow, and saves.
  void houchiStart();
  /// Idle income (coins, not yet added to money; 0 when none) of the absence since the money
  /// stamp, capped at getChudanTimeMax; catches the timers up. keikaSec holds the credited seconds.
  double houchiEnd();

 protected:
  void onCreate() override;

 private:
  /// The application object's save store; nullptr until the application has opened it.
  MySQL* saveStore() const;
  void newGame();
  bool openingFinished(const MySQL& store) const;
  static bool hasProgress(const MySQL& store);
  void mendLoadedState();
  void mendItemLevels();
  void mendStations();
  void mendTrain();
  void mendTimers();
  void alignPlayLog();
  int32_t animalSum(int32_t specType) const;
  std::optional<int64_t> storedStamp(const char* key) const;
  int32_t idleSeconds(std::optional<int64_t> stamp, int32_t cap) const;
  void catchUpTimers(int32_t seconds);

  // The state has been loaded or created, so a save writes real progress.
  bool stateInPlace_ = false;
};
