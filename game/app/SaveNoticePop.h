#pragma once

#include <cstdint>
#include <string>

#include "app/StandardPop.h"

class MySQL;

/// The title's notice that the save could not be used as it was: a damaged save set aside (a new
/// game was started, the old file kept under its new name), or a run that saves nothing (the save
/// is held by another copy of the game, read-only or on a full disk). It opens at most once a run;
/// its OK closes it (onButtonFlg bit 1, read by the title's frame loop).
class SaveNoticePop : public StandardPop {
  ENGINE_COMPONENT(SaveNoticePop)

 public:
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> titleText;
  engine::Ref<engine::GameObject> messageText;
  /// The set-aside file's name, in a smaller type under the message.
  engine::Ref<engine::GameObject> fileText;
  engine::Ref<engine::GameObject> okButton;

  /// What the notice tells of the store's opening ("" when the save is in use as it should be).
  static std::string message(const MySQL& store);
  /// The name of the file set aside as damaged ("" when none was).
  static std::string fileName(const MySQL& store);
  /// Opens the notice when the store's opening has something to tell and no notice was shown in
  /// this run yet; returns whether it opened.
  bool openFor(const MySQL& store);

  void onOKButton() { onButtonFlg |= 1; }

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  std::vector<std::pair<engine::GameObject*, std::int32_t>> popButtons() override;
};
