#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GachaCapsule;
class GameScene;
class Notice;

/// The footer bar at the bottom of the board: the depot, the dice (with the gunpowder stock or the
/// time to the next gunpowder), the station and animal lists with their badges, the three skill
/// buttons with their cooldowns, the skill-charge button and the capsule button. Its buttons only
/// set bits in `onButtonFlg`, which the board reads and clears; it shows state and decides nothing.
/// Its per-frame work is the turning glow behind a capsule's prize.
class Footer : public engine::Component {
  ENGINE_COMPONENT(Footer)

 public:
  using ImageRef = engine::Ref<engine::Image>;
  using TextRef = engine::Ref<engine::Text>;

  /// Local x of the gunpowder text over the dice button: the stock, the countdown.
  static constexpr float KAYAKU_TEXT_STOCK_X = -5.7f;
  static constexpr float KAYAKU_TEXT_INTERVAL_X = 0;
  /// The skill-charge button bobs between these local y (one second each way).
  static constexpr float SKILL_CHARGE_BUTTON_Y = -310;
  static constexpr float SKILL_CHARGE_BUTTON_BOB_Y = -315;

  engine::Ref<GameScene> gameScene;
  /// The depot button (2), the dice button (4) and its gunpowder text.
  ImageRef penguinScoutButton;
  ImageRef diceButton;
  TextRef kayakuText;
  /// Station list (8), animal list (0x10).
  ImageRef stationListButton, animalListButton;
  /// The skill row: skill n's button (0x20, key n) and cooldown text at index n - 1.
  ImageRef skillBg;
  std::array<ImageRef, 3> skillButtons;
  std::array<TextRef, 3> skillButtonIntervalTexts;
  /// Clear every cooldown with a video (0x40).
  ImageRef skillChargeButton;
  /// The capsule button (0x80) and its panel; the stock (or the countdown) with its unit.
  ImageRef gachaButton, gachaBg;
  TextRef gachaNumText, gachaNumTaniText;
  /// The bobbing tap hint and the speech bubble over the capsule button.
  ImageRef gachaTapImage, gachaFukidashi;
  /// The prize display: the turning glow, the prize picture and its amount in three texts.
  ImageRef gachaGokou, gachaItemImage;
  engine::Ref<engine::GameObject> gachaItemTextObject;
  TextRef gachaItemText1, gachaItemText2, gachaItemText3;
  engine::Ref<GachaCapsule> gachaCapsule;
  /// The badges of the station-list, depot and animal-list buttons (read by the header's tips).
  engine::Ref<Notice> stationListButtonNotice;
  engine::Ref<Notice> penguinScoutButtonNotice;
  engine::Ref<Notice> animalListButtonNotice;

  /// 2 depot, 4 dice, 8 station list, 0x10 animal list, 0x20 skill, 0x40 skill charge, 0x80 capsule.
  int32_t onButtonFlg = 0;
  /// The skill (1 to 3) of the last skill-button tap.
  int32_t onButtonNo = 0;
  bool buttonEnable = false;
  /// A capsule tap draws at once (else it first opens the capsule notice); armed for the board's life.
  bool gachaTapOK = false;
  /// The prize on show: its item number and amount.
  int32_t gachaItemNo = 0;
  double gachaItemNum = 0;

  /// The bar's fade and the skill-charge button's bob; starting one kills the running one.
  engine::SequenceHandle thisSequence;
  engine::SequenceHandle skillChargeButtonSequence;
  /// The tap hint's bob, the panel's squash and the prize display.
  engine::SequenceHandle gachaTapImageSequence, gachaBgSequence, gachaCapsuleSequence;

  /// Shows the footer with its buttons on, refreshed.
  void init();
  /// `init`, then a fade in over 0.5 s.
  void open();
  /// Buttons off, a fade out over 0.5 s, then hidden.
  void close();
  /// Every button follows `enable` (the locked and cooling ones stay off), then the skill row.
  void buttonSetMouseEnable(bool enable);
  /// The dice text and sprite, the tutorial locks of the animal-list and depot buttons, the skills.
  void buttonUpdate();
  /// The three badges: something to unlock, a train part to improve, an animal to rank up.
  void noticeUpdate();
  /// Skill button n pulses; skill 2 also brings out its header bar; then the skill row refreshes.
  void skillStart(int32_t skillNo);
  /// The skill row, the skill buttons and cooldowns, the header's skill bars, the charge button.
  void skillButtonUpdate();
  /// The capsule button from the stock, the countdown and whether taps are armed.
  void gachaButtonUpdate();
  /// The prize display and the capsule hidden, the tap hint's bob stopped, the button refreshed.
  void gachaUpdate();
  /// The presentation of a prize already credited: the panel squashes and the capsule pops out.
  void gachaStart(int32_t itemNoTemp, double itemNumTemp);
  /// The prize shown under the glow for two seconds once the capsule has opened, then hidden.
  void capsuleOpen();
  /// Stops the badges' pulses and the kept tweens.
  void _remove();

  /// Whether the depot, station-list and animal-list badges are lit for this player state.
  static bool stationListNoticeLit();
  static bool penguinScoutNoticeLit();
  static bool animalListNoticeLit();

 protected:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override { _remove(); }

 private:
  /// Sets an image's sprite from the footer atlas, when that atlas is loaded.
  static void setFooterSprite(engine::Image* image, const std::string& name);
  /// The animal-list button stays on its "b" sprite and off until the animal tutorial is done, the
  /// depot button until the opening is done.
  void tutorialLockUpdate();
  void lockUpdate(engine::Image* button, int32_t tutorialBit, const std::string& spriteStem);
  void skillChargeButtonUpdate(bool allCooling);
  void gachaItemShow(engine::Image& image, float scale, float textX, bool money);
};
