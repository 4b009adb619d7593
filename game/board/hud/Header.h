#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GameScene;
class Notice;
struct MouseEvent;

/// The header bar at the top of the board: money, income per second, hearts, screws, the bank
/// balance while there are savings, the view mode, a bar per running skill, the tip ticker with its
/// nodding penguin and, during a move, the squares left. Four button groups hang below the bar
/// (back to the train, map, view angle, photo) and slide away in modes where they make no sense.
/// Its buttons only set bits in `onButtonFlg`, which the board reads and clears; it decides nothing
/// but what it shows. It does no per-frame work.
class Header : public engine::Component {
  ENGINE_COMPONENT(Header)

 public:
  using TextRef = engine::Ref<engine::Text>;
  using ImageRef = engine::Ref<engine::Image>;

  engine::Ref<GameScene> gameScene;
  /// Promotion wall (1), records (4) and menu (8), always on the bar.
  ImageRef jishaWallButton, jissekiButton, menuButton;
  /// Back to the train (0x100), map (0x10), view angle (0x40), photo (0x80): one in each group.
  ImageRef focusButton, mapButton, shitenButton, cameraButton;
  /// The backing plate and the button holder of each group.
  engine::Ref<engine::GameObject> headerUnderFocus;
  ImageRef headerUnderMap, headerUnderShiten, headerUnderCamera;
  engine::Ref<engine::GameObject> headerUnderFocusButtons, headerUnderMapButtons, headerUnderShitenButtons,
      headerUnderCameraButtons;
  /// View-mode icons: fixed view (mode not 0), turning view (mode 0).
  ImageRef shiten_kotei, shiten_mawasu;
  /// The bar's background.
  ImageRef header;
  /// Money, income and bank balance, each as whole part with its point, two decimals, unit.
  TextRef headerMoneyText1, headerMoneyText2, headerMoneyText3;
  TextRef totalSpecText1, totalSpecText2, totalSpecText3;
  TextRef zandakaText1, zandakaText2, zandakaText3;
  TextRef heartText, nejiText;
  /// The squares-left plate and its number.
  ImageRef masCount;
  TextRef masText;
  /// The bank-balance plate (holds zandakaText1..3).
  engine::Ref<engine::GameObject> bankYokinzandaka;
  /// The bar of skill n at index n - 1, with its remaining time and description.
  std::array<ImageRef, 3> skillBars;
  std::array<TextRef, 3> skillBarTimeTexts;
  std::array<TextRef, 3> skillBarSetsumeiTexts;
  /// The tip ticker and the penguin beside it.
  TextRef tsuuchiText;
  ImageRef penguinIcon;
  /// The badge on the records button.
  engine::Ref<Notice> jissekiButtonNotice;

  /// 1 promotion wall, 4 records, 8 menu, 0x10 map, 0x40 view angle, 0x80 photo, 0x100 focus.
  int32_t onButtonFlg = 0;
  bool buttonEnable = false;
  /// Whether each group is out; all start out.
  bool headerUnderFocusOpened = true;
  bool headerUnderMapOpened = true;
  bool headerUnderShitenOpened = true;
  bool headerUnderCameraOpened = true;
  bool bankYokinzandakaOpened = false;
  /// The skills whose bars are out, in the order they came out; a bar's slot is its place here.
  std::vector<int32_t> skillBarNos;
  /// The tip on the ticker (a record number of the tips table) and seconds since the timer reset.
  int32_t tsuuchiNo = 0;
  float tsuuchiTextKeikaTime = 0;

  /// One tween per animated element; starting the next one kills the running one.
  engine::SequenceHandle thisSequence, headerUnderFocusSequence, headerUnderMapSequence,
      headerUnderShitenSequence, headerUnderCameraSequence, masCountSequence, bankYokinzandakaSequence,
      tsuuchiTextSequence, penguinIconSequence;

  /// Shows the header with its buttons on, refreshed.
  void init();
  /// `init`, then a fade in over 0.5 s.
  void open();
  /// Buttons off, a fade out over 0.5 s, then hidden.
  void close();
  /// The bar's buttons follow `enable`; a group's button also needs its group out.
  void buttonSetMouseEnable(bool enable);
  void headerUnderFocusButtonSetMouseEnable(bool enable);
  void headerUnderMapButtonSetMouseEnable(bool enable);
  void headerUnderShitenButtonSetMouseEnable(bool enable);
  void headerUnderCameraButtonSetMouseEnable(bool enable);
  /// Slide a group in or out (two legs of 0.2 s); nothing when it is already there.
  void headerUnderFocusOpen();
  void headerUnderFocusClose();
  void headerUnderMapOpen();
  void headerUnderMapClose();
  void headerUnderShitenOpen();
  void headerUnderShitenClose();
  void headerUnderCameraOpen();
  void headerUnderCameraClose();
  /// Redraws the numbers and the view icon, then runs the tip ticker.
  void headerUpdate();
  /// Shows the records badge while some goal's next star is reached.
  void noticeUpdate();
  /// The squares-left plate: slides in showing `GameScene.masCount`, rewrites it, slides away.
  void masCountOpen();
  void masCountUpdate();
  void masCountClose();
  /// The bank plate: slides in only while there are savings and it is not out; out when it is.
  void bankYokinzandakaOpen();
  void bankYokinzandakaClose();
  /// Skill bars: one per running skill, stacked in the order they came out.
  void addSkillBar(int32_t skillNo);
  void removeSkillBar(int32_t skillNo);
  void moveSkillBar(int32_t skillNo);
  /// Rewrites the bars' remaining times.
  void skillBarUpdate();
  /// Picks the tip for the moment and, when it changed, slides it in with a nod of the penguin.
  void tsuuchiTextUpdate();
  /// The tip the ticker's rules choose now, with the text appended to it ("" when none). Draws a
  /// random tip and resets the timer when a rule says so.
  int32_t tsuuchiChoose(std::string& appended);
  /// The description written on skill n's bar.
  static std::string skillBarSetsumei(int32_t skillNo);
  /// Kills the badge's pulse and every kept tween.
  void _remove();

  void onJishaWallButton(const MouseEvent& e);
  void onJissekiButton(const MouseEvent& e);
  void onMenuButton(const MouseEvent& e);
  void onMapButton(const MouseEvent& e);
  void onShitenButton(const MouseEvent& e);
  void onCameraButton(const MouseEvent& e);
  void onFocusButton(const MouseEvent& e);

 protected:
  void onStart() override;
  void onDestroy() override { _remove(); }

 private:
  struct Group;
  Group group(int32_t index);
  void groupSlide(int32_t index, bool open);
  void groupButtonEnable(int32_t index, bool enable);
  /// The tip's text, or nullptr when the tips table has no record for it (logged once per tip).
  const std::string* tipText(int32_t no);
  bool tipExists(int32_t no);
  int32_t priorityTip(std::string& appended);
  bool doorTip() const;
  bool stationTip() const;

  std::set<int32_t> missingTips_;
  /// Board time of the last ticker refresh; negative before the first.
  double tsuuchiClock_ = -1;
};
