/*
 * Fills a notice about one train part from two sources: the game state gives the part's level, the
 * master data its name and description. `open` stores the part number before the base opening,
 * because `init` reads everything by it.
 */
#include "board/hud/PartsToritsukePop.h"

#include "app/Tutility.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "data/TrainPartsData.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "train/TrainPartSprites.h"

void PartsToritsukePop::init() {
  BoardPop::init();
  const StatusManager* st = StatusManager::Instance();
  const auto item = static_cast<std::size_t>(StatusManager::TRAIN_PARTS_ITEM_INDEX_ADD + trainPartsNo);
  // A part number below 1, a missing game state or an item past the end all count as level 0.
  const int32_t level = st && trainPartsNo >= 1 && item < st->items.size() ? st->items[item] : 0;
  engine::Image* picture = partsImage.get();
  if (picture) picture->gameObject().setActive(true);
  const Pro* pro = Pro::Instance();
  // The part number indexes the table directly; when there is no entry, the name and description
  // texts stay as they were.
  const TrainPartsData* data =
      pro && trainPartsNo >= 1 && static_cast<std::size_t>(trainPartsNo) < pro->trainPartsDatas.size()
          ? pro->trainPartsDatas[static_cast<std::size_t>(trainPartsNo)].get()
          : nullptr;
  if (data) {
    if (engine::Text* t = partsNameText.get()) t->setText(data->name() + "を\n汽車に取り付けました！");
    if (engine::Text* t = setsumeiText.get()) t->setText(Tutility::kaigyoHenkan(data->setsumei()));
  }
  // Only the step from level 0 to 1 changes this line; higher levels show the same 1.5 times.
  if (engine::Text* t = skillText.get())
    t->setText(level < 1 ? "まだ整備されていません" : "全ての駅の収益<color=#CA3054>1.5</color>倍");
  const std::string name = TrainPartSprites::levelIcon(trainPartsNo, level);
  const engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  // The picture keeps its present sprite when the name, the atlas or the sprite is missing.
  if (picture && atlas && !name.empty())
    if (const engine::Sprite* s = atlas->find(name)) picture->setSprite(s);
}

void PartsToritsukePop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(returnButton);
  map.remap(partsImage);
  map.remap(partsNameText);
  map.remap(setsumeiText);
  map.remap(skillText);
}
