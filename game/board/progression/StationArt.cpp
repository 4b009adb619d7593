/*
 * Shared helpers that put atlas pictures, captions and click states on the station screens and
 * play the level-up flash. setImage() looks the picture up by name and uses the same name to fetch
 * the caption, so picture and label change together.
 */
#include "board/progression/StationArt.h"

#include <map>

#include "app/MyClickManager.h"
#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"

std::string StationArt::caption(const std::string& spriteName) {
  // Built once, on the first call. Both the a and b pictures of a button usually share a caption,
  // so a new button picture needs its own entry here or its label is blank.
  static const std::map<std::string, std::string> kCaptions = {
      {"リスト画面_増築ボタンa", "増築"},         {"リスト画面_増築ボタンc", "増築"},
      {"リスト画面_整備ボタンa", "レベルUP"},     {"リスト画面_整備ボタンb", "レベルUP"},
      {"リスト画面_建設ボタンa", "建設"},         {"リスト画面_建設ボタンb", "建設"},
      {"ポップ画面_増築ボタンa", "増築"},         {"ポップ画面_増築ボタンb", "増築"},
      {"ポップ画面_ランクアップボタンa", "レベルアップ"},
      {"ポップ画面_ランクアップボタンb", "レベルアップ"},
      {"ポップ画面_建設ボタンa", "建設"},         {"ポップ画面_建設ボタンb", "建設"},
      {"ランクアップx1", "x1"},                   {"ランクアップx5", "x5"},
      {"ランクアップx10", "x10"},                 {"ランクアップx5_mini", "x5"},
      {"ランクアップx10_mini", "x10"},
  };
  auto it = kCaptions.find(spriteName);
  return it == kCaptions.end() ? std::string() : it->second;
}

void StationArt::setImage(engine::Image* image, const std::string& name, bool nativeSize) {
  if (!image) return;
  engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  const engine::Sprite* sprite = atlas ? atlas->find(name) : nullptr;
  // A missing picture ends the call before anything is touched: tint, size and label also stay.
  if (!sprite) return;
  image->setSprite(sprite);
  // Only the colour goes back to white; the alpha is kept, so a faded image stays faded.
  image->setColor(engine::Color(1, 1, 1, image->color().a));
  if (nativeSize) image->setNativeSize();
  if (engine::GameObject* label = image->gameObject().find("label"))
    if (auto* t = label->getComponent<engine::Text>()) t->setText(caption(name));
}

std::string StationArt::spriteName(const engine::Image* image) {
  return image && image->sprite() ? image->sprite()->name : std::string();
}

void StationArt::enable(const engine::Ref<engine::Image>& button, bool on) {
  if (engine::Image* b = button.get()) MyClickManager::Instance()->SetMouseEnable(&b->gameObject(), on);
}

bool StationArt::enabled(const engine::Ref<engine::Image>& button) {
  const engine::Image* b = button.get();
  const auto* click = b ? b->gameObject().getComponent<engine::Button>() : nullptr;
  return click && click->interactable();
}

engine::Routine StationArt::flash(std::vector<engine::Ref<engine::Image>>& images, int32_t& frame, bool& running) {
  running = true;
  // The destructor clears the flag when the routine ends and also when its frame is destroyed
  // midway. Otherwise the flag would stay true and lvupAnimationStart() would never start another
  // flash.
  struct Running {
    bool& flag;
    ~Running() { flag = false; }
  } guard{running};
  while (true) {
    for (const auto& image : images)
      show(image, false);
    // With three pictures, frames 0, 1 and 2 are shown in turn; at 3 everything has just been
    // hidden and the routine ends. `frame` is the owner's variable, so setting it to 0 during a
    // run starts the pictures over.
    if (frame >= static_cast<int32_t>(images.size())) co_return;
    show(images[static_cast<std::size_t>(frame)], true);
    ++frame;
    co_await engine::NextFrame{};
  }
}
