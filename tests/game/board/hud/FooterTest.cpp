#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../BoardFixture.h"
#include "app/MyClickManager.h"
#include "app/SoundManager.h"
#include "board/camera/CameraUI.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/Notice.h"
#include "board/hud/SkillKujira.h"
#include "board/hud/Tutorial.h"
#include "board/world/GoldKujira.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Img = engine::Ref<engine::Image>;

std::string spriteOf(const Img& image) {
  const engine::Sprite* s = image->sprite();
  return s ? s->name : "";
}

bool interactable(const Img& image) {
  const auto* b = image->gameObject().getComponent<engine::Button>();
  return b && b->interactable();
}

bool shown(const engine::GameObject& g) {
  return g.activeInHierarchy();
}

int played(const char* clip) {
  int n = 0;
  for (const std::string& line : engine::Log::captured())
    n += line.find("audio play") != std::string::npos && line.find(clip) != std::string::npos;
  return n;
}

// The tutorials done, three stations open and no skill running or cooling.
void skillsReady(StatusManager& st) {
  st.tutorialFlg = StatusManager::TUTORIAL_END_ALL;
  for (int s = 1; s <= 3; ++s)
    st.stationLevels[static_cast<std::size_t>(s)] = 1;
  st.skillSpecUpTime = st.skillSpecUpInterval = st.skillMoneyGetInterval = 0;
  st.skillNejiHeartTime = st.skillNejiHeartInterval = 0;
}

}  // namespace

TEST(Footer, DiceTextAndTheTutorialLocksFollowThePlayerState) {
  BoardFixture b;
  Footer& f = *b.scene->footer;
  StatusManager& st = *StatusManager::Instance();
  struct Case {
    int32_t kayaku, kayakuInterval, tutorialFlg;
    const char* text;
    float x;
    const char* dice;
    bool depot, animals;
  } cases[] = {
      {0, 125, 0, "02:05", 0, "サイコロボタンb", false, false},
      {7, 0, StatusManager::TUTORIAL_OPENING_END, "7", -5.7f, "サイコロボタンa", true, false},
      {1, 0, StatusManager::TUTORIAL_ANIMAL_END, "1", -5.7f, "サイコロボタンa", false, true},
      {3, 0, StatusManager::TUTORIAL_END_ALL, "3", -5.7f, "サイコロボタンa", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    st.kayaku = c.kayaku;
    st.kayakuInterval = c.kayakuInterval;
    st.tutorialFlg = c.tutorialFlg;
    f.buttonSetMouseEnable(true);
    f.buttonUpdate();
    EXPECT_EQ(f.kayakuText->text(), c.text);
    EXPECT_FLOAT_EQ(f.kayakuText->gameObject().rectTransform()->anchoredPosition().x, c.x);
    EXPECT_EQ(spriteOf(f.diceButton), c.dice);
    EXPECT_TRUE(interactable(f.diceButton)) << "the dice button has no lock of its own";
    EXPECT_EQ(interactable(f.penguinScoutButton), c.depot);
    EXPECT_EQ(spriteOf(f.penguinScoutButton),
              std::string("メイン画面_車両基地ボタン") + (c.depot ? "a" : "b"));
    EXPECT_EQ(interactable(f.animalListButton), c.animals);
    EXPECT_EQ(spriteOf(f.animalListButton), std::string("メイン画面_生き物ボタン") + (c.animals ? "a" : "b"));
  }
  // Unlocked buttons still follow the footer's switch.
  f.buttonSetMouseEnable(false);
  EXPECT_FALSE(interactable(f.animalListButton));
  EXPECT_FALSE(interactable(f.diceButton));
}

// Whatever switches the footer on keeps the tutorial locks: the pickup popup's close and many
// events call `buttonSetMouseEnable(true)` between two 1-second ticks.
TEST(Footer, TutorialLocksHoldWhateverEnablesTheFooter) {
  BoardFixture b;
  GameScene& s = *b.scene;
  Footer& f = *s.footer;
  StatusManager& st = *StatusManager::Instance();
  struct Entry {
    const char* name;
    std::function<void()> run;
  } entries[] = {
      {"init", [&] { f.init(); }},
      {"buttonSetMouseEnable", [&] { f.buttonSetMouseEnable(true); }},
      {"one-second tick", [&] { s.oneSecondUpdate(); }},
  };
  const int32_t bits[] = {0, StatusManager::TUTORIAL_OPENING_END, StatusManager::TUTORIAL_ANIMAL_END,
                          StatusManager::TUTORIAL_OPENING_END | StatusManager::TUTORIAL_ANIMAL_END};
  for (const Entry& e : entries) {
    for (const int32_t flg : bits) {
      SCOPED_TRACE(std::string(e.name) + " with bits " + std::to_string(flg));
      // Start from a footer whose two buttons are live on their "a" sprites.
      st.tutorialFlg = StatusManager::TUTORIAL_END_ALL;
      f.init();
      ASSERT_TRUE(interactable(f.penguinScoutButton));
      ASSERT_TRUE(interactable(f.animalListButton));
      st.tutorialFlg = flg;
      e.run();
      const bool depot = (flg & StatusManager::TUTORIAL_OPENING_END) != 0;
      const bool animals = (flg & StatusManager::TUTORIAL_ANIMAL_END) != 0;
      EXPECT_EQ(interactable(f.penguinScoutButton), depot);
      EXPECT_EQ(spriteOf(f.penguinScoutButton),
                std::string("メイン画面_車両基地ボタン") + (depot ? "a" : "b"));
      EXPECT_EQ(interactable(f.animalListButton), animals);
      EXPECT_EQ(spriteOf(f.animalListButton), std::string("メイン画面_生き物ボタン") + (animals ? "a" : "b"));
      EXPECT_TRUE(interactable(f.diceButton)) << "the dice button has no lock of its own";
    }
  }
}

TEST(Footer, SkillRowCooldownsAndTheChargeButton) {
  BoardFixture b;
  Footer& f = *b.scene->footer;
  StatusManager& st = *StatusManager::Instance();
  skillsReady(st);
  // The row: hidden with two stations open, shown from the third or with the unlock tutorial.
  st.tutorialFlg = StatusManager::TUTORIAL_OPENING_END | StatusManager::TUTORIAL_ANIMAL_END;
  st.stationLevels[3] = 0;
  f.skillButtonUpdate();
  EXPECT_FALSE(shown(f.skillBg->gameObject()));
  EXPECT_FALSE(shown(f.skillButtons[0]->gameObject()));
  b.scene->tutorial->tutorialStationKaihouEvent = 1;
  f.skillButtonUpdate();
  EXPECT_TRUE(shown(f.skillButtons[0]->gameObject()));
  b.scene->tutorial->tutorialStationKaihouEvent = 0;
  st.stationLevels[3] = 1;
  f.skillButtonUpdate();
  EXPECT_TRUE(shown(f.skillBg->gameObject()));

  f.buttonSetMouseEnable(true);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(spriteOf(f.skillButtons[static_cast<std::size_t>(i)]), "スキル" + std::to_string(i + 1) + "_a");
    EXPECT_FALSE(shown(f.skillButtonIntervalTexts[static_cast<std::size_t>(i)]->gameObject()));
    EXPECT_TRUE(interactable(f.skillButtons[static_cast<std::size_t>(i)]));
  }
  EXPECT_FALSE(shown(f.skillChargeButton->gameObject()));

  // Skill 1 running with its cooldown, skill 3 cooling: "b" with the cooldown; skill 2 still ready.
  st.skillSpecUpTime = 30;
  st.skillSpecUpInterval = 1799;
  st.skillNejiHeartInterval = 61;
  f.skillButtonUpdate();
  EXPECT_EQ(spriteOf(f.skillButtons[0]), "スキル1_b");
  EXPECT_EQ(f.skillButtonIntervalTexts[0]->text(), "29:59");
  EXPECT_FALSE(interactable(f.skillButtons[0]));
  EXPECT_EQ(f.skillButtonIntervalTexts[2]->text(), "01:01");
  EXPECT_TRUE(interactable(f.skillButtons[1]));
  EXPECT_EQ(b.scene->header->skillBarNos, std::vector<int32_t>{1}) << "a running skill 1 has its bar";
  EXPECT_FALSE(shown(f.skillChargeButton->gameObject()));

  // All three cooling: the charge button comes out at -310 and bobs down to -315 and back.
  st.skillMoneyGetInterval = 5;
  f.skillButtonUpdate();
  ASSERT_TRUE(shown(f.skillChargeButton->gameObject()));
  engine::RectTransform* charge = f.skillChargeButton->gameObject().rectTransform();
  EXPECT_FLOAT_EQ(charge->anchoredPosition().y, -310);
  b.seconds(1.0);
  EXPECT_NEAR(charge->anchoredPosition().y, -315, 0.3f);
  f.skillButtonUpdate();  // a refresh does not restart the bob
  b.seconds(1.0);
  EXPECT_NEAR(charge->anchoredPosition().y, -310, 0.3f);
  st.skillMoneyGetInterval = 0;
  f.skillButtonUpdate();
  EXPECT_FALSE(shown(f.skillChargeButton->gameObject()));
  EXPECT_FALSE(f.skillChargeButtonSequence);
}

TEST(Footer, BadgesTellWhatCanBeBought) {
  BoardFixture b;
  Footer& f = *b.scene->footer;
  StatusManager& st = *StatusManager::Instance();
  const auto lit = [&] {
    f.noticeUpdate();
    return std::array<bool, 3>{shown(f.stationListButtonNotice->gameObject()),
                               shown(f.penguinScoutButtonNotice->gameObject()),
                               shown(f.animalListButtonNotice->gameObject())};
  };
  // Nothing affordable.
  st.money = 0;
  st.neji = 0;
  st.heart = 0;
  for (std::size_t s = 1; s < st.stationLevels.size(); ++s)
    st.stationLevels[s] = s <= 2 ? 1 : -1;
  EXPECT_EQ(lit(), (std::array<bool, 3>{false, false, false}));
  // A station ready to unlock and the money for it.
  st.stationLevels[3] = 0;
  st.money = 1e30;
  EXPECT_TRUE(lit()[0]);
  // Screws: 500 minus what the bottle holds; a part at level 0 counts, none at 3.
  st.neji = 499;
  st.nejiBinNeji = 1;
  EXPECT_TRUE(lit()[1]);
  for (int j = 1; j <= 20; ++j)
    st.items[static_cast<std::size_t>(StatusManager::TRAIN_PARTS_ITEM_INDEX_ADD + j)] =
        StatusManager::TRAIN_PARTS_LV_MAX;
  EXPECT_FALSE(lit()[1]);
  // Hearts: 600 and an owned animal below level 3.
  st.heart = 600;
  EXPECT_FALSE(lit()[2]) << "no animal owned";
  st.items[StatusManager::ANIMAL_ITEM_INDEX_ADD + 4] = 3;
  EXPECT_FALSE(lit()[2]) << "only a maxed animal";
  st.items[StatusManager::ANIMAL_ITEM_INDEX_ADD + 9] = 2;
  EXPECT_TRUE(lit()[2]);
  st.heart = 599;
  EXPECT_FALSE(lit()[2]);
}

TEST(Footer, SkillTapsStartTheirSkillOnlyWhenReady) {
  BoardFixture b([](StatusManager& st) { skillsReady(st); });
  GameScene& s = *b.scene;
  Footer& f = *s.footer;
  StatusManager& st = *StatusManager::Instance();
  ASSERT_TRUE(b.h.until([] { return SoundManager::Instance()->isLoaded("seresources_gamescene"); }));
  skillsReady(st);
  f.buttonSetMouseEnable(true);

  // A tap during the cooldown does nothing, not even the sound.
  st.skillSpecUpInterval = 1;
  int before = played("ボタン決定音_プニッ");
  f.onButtonNo = 1;
  f.onButtonFlg = 0x20;
  b.frame(2);
  EXPECT_EQ(f.onButtonFlg, 0);
  EXPECT_EQ(st.skillSpecUpTime, 0);
  EXPECT_EQ(played("ボタン決定音_プニッ"), before);

  // Ready: skill 1 runs with its cooldown, its bar comes out, the button pulses.
  st.skillSpecUpInterval = 0;
  f.onButtonNo = 1;
  f.onButtonFlg = 0x20;
  b.frame(2);
  EXPECT_EQ(st.skillSpecUpTime, st.getSkillSpecUpTimeMax());
  EXPECT_EQ(st.skillSpecUpInterval, StatusManager::SKILL_SPEC_UP_INTERVAL_MAX);
  EXPECT_EQ(played("ボタン決定音_プニッ"), before + 1);
  EXPECT_GT(f.skillButtons[0]->transform().localScale().x, 1.0f);
  EXPECT_EQ(spriteOf(f.skillButtons[0]), "スキル1_b");

  // Skill 3; and two bits in one frame act on the first only (the dice wait).
  f.onButtonNo = 3;
  f.onButtonFlg = 0x20 | 0x40;
  b.frame(2);
  EXPECT_EQ(st.skillNejiHeartTime, st.getSkillNejiHeartTimeMax());
  EXPECT_EQ(st.skillNejiHeartInterval, StatusManager::SKILL_NEJI_HEART_INTERVAL_MAX);
  EXPECT_TRUE(std::find(s.header->skillBarNos.begin(), s.header->skillBarNos.end(), 3) !=
              s.header->skillBarNos.end());
  f.onButtonFlg = 4 | 0x20;
  b.frame();
  EXPECT_EQ(s.getDiceEvent(), 1) << "the dice bit comes before the skill bit";
}

TEST(Footer, TheGoldWhalePaysInTheTapsFrameAndItsLabelTakesTheBarAway) {
  BoardFixture b([](StatusManager& st) { skillsReady(st); });
  GameScene& s = *b.scene;
  StatusManager& st = *StatusManager::Instance();
  skillsReady(st);
  st.spec = 2;
  const double money = st.money;
  s.footer->onButtonNo = 2;
  s.footer->onButtonFlg = 0x20;
  b.frame();
  const double paid = 2.0 * StatusManager::SKILL_MONEY_GET_MONEY_SECOND * st.getSkillMoneyGetSpec();
  EXPECT_DOUBLE_EQ(st.skillMoneyGetMoney, paid);
  EXPECT_DOUBLE_EQ(st.money, money + paid) << "in the frame of the tap";
  EXPECT_EQ(st.skillMoneyGetInterval, StatusManager::SKILL_MONEY_GET_INTERVAL_MAX);
  EXPECT_EQ(spriteOf(s.footer->skillButtons[1]), "スキル2_b");
  EXPECT_TRUE(s.goldKujira->gameObject().activeSelf());
  EXPECT_EQ(s.goldKujira->targetPointNo, 1);
  EXPECT_EQ(s.skill2Event, 1);
  EXPECT_TRUE(s.cameraViewer->cameraControlFlg);
  EXPECT_EQ(s.header->skillBarNos, std::vector<int32_t>{2});

  // Two seconds on the whale, then its label: the amount, and the bar stays until the label closes.
  b.seconds(2.1);
  EXPECT_EQ(s.skill2Event, 3);
  ASSERT_TRUE(s.skillKujira->gameObject().activeSelf());
  EXPECT_EQ(s.skillKujira->getMoney, paid);
  EXPECT_EQ(s.header->skillBarNos, std::vector<int32_t>{2});
  b.seconds(2.2);
  EXPECT_TRUE(s.header->skillBarNos.empty());
  EXPECT_FALSE(s.skillKujira->gameObject().activeSelf());
  // Five seconds after the label, back over the train with the bars' buttons on.
  b.seconds(3.0);
  EXPECT_EQ(s.skill2Event, 0);
  EXPECT_TRUE(s.footer->buttonEnable);
}

TEST(Footer, TheWhaleVisitSkipsThroughInPhotoModeAndASwipeEndsItWithoutLeavingTheBar) {
  for (bool swipe : {false, true}) {
    SCOPED_TRACE(swipe ? "a gesture in state 2" : "the skip flag");
    BoardFixture b([](StatusManager& st) { skillsReady(st); });
    GameScene& s = *b.scene;
    skillsReady(*StatusManager::Instance());
    s.footer->onButtonNo = 2;
    s.footer->onButtonFlg = 0x20;
    b.frame();
    if (swipe) {
      // The rig's swipe in the frame the whale view starts, before the label opened.
      b.seconds(1.5);
      ASSERT_TRUE(b.h.until([&] { return s.skill2Event == 2; }, 120));
      s.skill2EventCut();
      b.frame();
      EXPECT_EQ(s.skill2Event, 0);
      EXPECT_FALSE(s.skillKujira->gameObject().activeSelf()) << "the label never opened";
    } else {
      s.ensyutsuFlgSkill2EventSkip = true;  // as the frame loop sets it while a list is shown
      s.cameraUI->open();                   // the photo mode keeps the flag up
      b.frame(4);
      EXPECT_EQ(s.skill2Event, 0) << "one state a frame";
      EXPECT_FALSE(s.skillKujira->gameObject().activeSelf());
    }
    b.seconds(0.5);
    EXPECT_TRUE(s.header->skillBarNos.empty());
  }
}
