/*
 * Turns the outcome of opening the save store into a popup for the player. openFor() takes the
 * text from message() and the file name from fileName(), fills the labels and opens the popup,
 * while a flag in a world module keeps it from coming back when the title is entered again.
 */
#include "app/SaveNoticePop.h"

#include <filesystem>

#include "data/MySQL.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace {

/// Whether the run's notice has been shown: kept by the world, which lives as long as the run.
struct SaveNoticeShown : engine::WorldModule {
  explicit SaveNoticeShown(engine::World&) {}
  bool shown = false;
};

}  // namespace

void SaveNoticePop::remapRefs(const engine::CloneMap& map) {
  StandardPop::remapRefs(map);
  map.remap(bg);
  map.remap(titleText);
  map.remap(messageText);
  map.remap(fileText);
  map.remap(okButton);
}

// The 1 is the same bit that onOKButton() sets in onButtonFlg.
std::vector<std::pair<engine::GameObject*, std::int32_t>> SaveNoticePop::popButtons() {
  return {{okButton.get(), 1}};
}

std::string SaveNoticePop::message(const MySQL& store) {
  switch (store.openOutcome()) {
    case MySQL::OpenOutcome::Opened:
      return "";
    case MySQL::OpenOutcome::DamagedSetAside:
      return "セーブデータがこわれていたため\n新しいゲームを始めました。\n元のファイルは\n次の名前で残してあります。";
    case MySQL::OpenOutcome::Unsaved:
      return "セーブデータを使えません。\n（ほかで使用中・書きこみ禁止・\n空き容量不足など）\n今回の進み具合は保存されません。";
  }
  return "";
}

std::string SaveNoticePop::fileName(const MySQL& store) {
  if (store.openOutcome() != MySQL::OpenOutcome::DamagedSetAside) return "";
  return std::filesystem::path(store.setAsidePath()).filename().string();
}

bool SaveNoticePop::openFor(const MySQL& store) {
  const std::string text = message(store);
  auto& once = world().module<SaveNoticeShown>();
  if (text.empty() || once.shown) return false;
  // Set only once there is something to tell, so a normal opening does not use up the run's one
  // notice.
  once.shown = true;
  engine::Log::info("セーブデータのお知らせを表示します");
  if (engine::Text* t = messageText ? messageText->getComponent<engine::Text>() : nullptr) t->setText(text);
  // For an unsaved run the name is "", which also clears any text left in the label.
  if (engine::Text* t = fileText ? fileText->getComponent<engine::Text>() : nullptr) t->setText(fileName(store));
  open();
  return true;
}
