/*
 * Handles lures from the drop to their disappearance, the penguins' arrival at the station, and
 * the end of the round. itemDrop finds a ground point and fills a slot, itemTimeUpdate ages the
 * slots, and penguinGetItemHakken and getItem record what penguins do with a lure. The state of a
 * lure is spread over parallel vectors sharing one slot index. The end is tested after a lure
 * vanishes and after a penguin enters the station, and gameEndFlg lets it take effect only once.
 */
#include "minigame/PenguinGetScene.h"

#include "app/MainEngine.h"
#include "app/MyUtil.h"
#include "app/SoundManager.h"
#include "board/world/Penguin.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigame/PenguinGetHelpPop.h"
#include "minigame/PenguinGetItem.h"
#include "minigame/PenguinGetResultEnsyutsu.h"
#include "minigame/PenguinGetSceneCameraViewer.h"
#include "minigame/PenguinGetSceneFooter.h"
#include "minigame/PenguinGetSceneHeader.h"
#include "minigame/PenguinGetUI.h"

// Entry i belongs to lure i + 1. The table's length also limits which lures can be dropped, since
// itemDrop refuses a number without a radius.
const std::vector<float> PenguinGetScene::ITEM_KOUKA_HANKEI{5};

namespace {

constexpr float kDropHeight = 1.5f;
constexpr float kDropTime = 0.5f;
constexpr float kResultDelay = 2;

void play(engine::GameObject* g) {
  if (!g) return;
  g->setActive(true);
  if (auto* p = g->getComponent<engine::ParticleSystem>()) p->play();
}

// A penguin busy with a lure: discovering, carrying or chasing.
bool busy(const Penguin& p) {
  return p.itemHakkenFlg || p.itemGetFlg || p.oikakeruFlg;
}

// The edge of a bar image (stage units from the screen centre) with its group's offset.
float barEdge(const engine::Image* bar, float adjY, bool lower) {
  // The anchored position is taken as the bar's centre: at y 0, height 100 and offset 500, the
  // lower edge is 450 and the upper 550.
  if (!bar) return 0;
  const engine::RectTransform* r = bar->gameObject().rectTransform();
  const float half = r->size().y / 2;
  return adjY + r->anchoredPosition().y + (lower ? -half : half);
}

}  // namespace

std::optional<float> PenguinGetScene::koukaHankei(int32_t itemNo, bool log) {
  // Lure numbers start at 1, so 0 and negative numbers are refused before the cast to an unsigned
  // index.
  if (itemNo < 1 || static_cast<std::size_t>(itemNo) > ITEM_KOUKA_HANKEI.size()) {
    if (log) engine::Log::error("ルアーの発見半径がありません: ", itemNo);
    return std::nullopt;
  }
  return ITEM_KOUKA_HANKEI[static_cast<std::size_t>(itemNo - 1)];
}

float PenguinGetScene::getPenguinGetItemRemoveTime(int32_t slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= penguinGetItemRemoveTimes.size()) return 0;
  return penguinGetItemRemoveTimes[static_cast<std::size_t>(slot)];
}

std::optional<glm::vec3> PenguinGetScene::dropPoint(glm::vec2 pointer) {
  const float scale = MainEngine::stageScale;
  // The pointer is measured in stage units from the screen's centre. Adding half the size moves
  // the origin to the corner, and the scale turns it into screen coordinates: with width 640 and
  // scale 1.5, x = -320 gives 0 and x = 0 gives 480.
  const float half = MainEngine::displayHeight / 2;
  const glm::vec2 screen{scale * (pointer.x + MainEngine::displayWidth / 2),
                         scale * (pointer.y + ITEM_POSITION_Y_ADD + half)};
  const PenguinGetSceneHeader* header = penguinGetSceneHeader.get();
  const PenguinGetSceneFooter* footer = penguinGetSceneFooter.get();
  // The header's group is shifted by adjY and the footer's by -adjY. Both edges get the same
  // offset and scale as screen.y, so the three can be compared directly.
  const float headerBottom = scale * (barEdge(header ? header->header.get() : nullptr, adjY, true) + half);
  const float footerTop = scale * (barEdge(footer ? footer->footer.get() : nullptr, -adjY, false) + half);
  if (!inDropBand(screen.y, footerTop, headerBottom)) return std::nullopt;
  const PenguinGetSceneCameraViewer* rig = penguinGetSceneCameraViewer.get();
  const engine::Camera* camera = rig ? rig->mainCamera.get() : nullptr;
  if (!camera) return std::nullopt;
  const auto hit = world().module<engine::PhysicsWorld>().raycast(camera->screenPointToRay(screen));
  if (!hit) return std::nullopt;
  // Ground is recognised by object name, not identity, so renaming a ground object in the scene
  // without care can change where lures may land. The station is refused even if its name matches
  // a ground object.
  const std::string& name = hit->name();
  bool ground = false;
  for (const auto* g : {&nankyoku_tairiku, &nankyoku_tairiku_rock, &nankyoku_tairiku_rock2, &nankyoku_tairiku_rock3,
                        &nankyoku_tairiku_rock4})
    ground = ground || (*g && (*g)->name() == name);
  if (!ground || (station && station->name() == name)) return std::nullopt;
  return hit->point;
}

bool PenguinGetScene::itemDrop(glm::vec2 pointer) {
  const std::optional<glm::vec3> at = dropPoint(pointer);
  if (!at) return false;
  // A lure number without a radius or a template is never dropped: nobody could spot it.
  const auto index = static_cast<std::size_t>(catchNo - 1);
  // With catchNo 0 the index wraps to a huge value; koukaHankei refuses that number before the
  // templates are read. All checks come before the stock is touched, so a failed drop costs
  // nothing.
  if (!koukaHankei(catchNo) || index >= itemTemplates.size() || !itemTemplates[index] || !kieruParticle) {
    engine::Log::error("落とせないルアーです: ", catchNo);
    return false;
  }
  if (catchNo == 1) {
    SoundManager::Instance()->playSE("ペンギンゲット_チラシとケーキ");
    // Only lure 1 is paid for from the stock. This has to come before the footer's buttonUpdate
    // below, which reads the new amount.
    statusManager->addItems(PENGUIN_GET_ITEM_INDEX_ADD + 1, -1);
  }
  placeLure(static_cast<std::size_t>(itemSlot()), index, *at);
  if (PenguinGetSceneFooter* f = penguinGetSceneFooter.get()) f->buttonUpdate();
  return true;
}

void PenguinGetScene::placeLure(std::size_t slot, std::size_t index, glm::vec3 at) {
  engine::GameObject* lure = world().instantiate(*itemTemplates[index], penguinGet.get());
  engine::GameObject* kieru = world().instantiate(*kieruParticle, penguinGet.get());
  // The vanishing effect is created together with the lure but stays hidden until itemKieru plays
  // it.
  kieru->setActive(false);
  penguinGetItems[slot] = engine::Ref<PenguinGetItem>(lure->getComponent<PenguinGetItem>());
  // The slot may have served an earlier lure, so its flag, both clocks and the spotter count start
  // afresh; an old clock could make the new lure vanish early.
  penguinGetItemTaberuFlgs[slot] = false;
  penguinGetItemReturnTimes[slot] = 0;
  penguinGetItemRemoveTimes[slot] = 0;
  penguinGetItemKieruParticles[slot] = engine::Ref<engine::GameObject>(kieru);
  penguinGetItemHakkenPenguinNos[slot] = 0;
  lure->setActive(true);
  // The lure starts 1.5 units above the hit point and bounces down to it in half a second.
  lure->transform().setPosition(at + glm::vec3{0, kDropHeight, 0});
  auto seq = engine::tweens::sequence(world(), lure);
  auto drop = engine::tweens::moveY(lure->transform(), at.y, kDropTime);
  drop->setEase(engine::Ease::OutBounce);
  seq->append(drop);
  if (index < itemParticleTemplates.size() && itemParticleTemplates[index]) {
    // The effect is a child of the lure, so it falls with it and is hidden when the lure is
    // switched off.
    engine::GameObject* effect = world().instantiate(*itemParticleTemplates[index], lure);
    effect->transform().setLocalPosition(glm::vec3(0));
    play(effect);
    if (PenguinGetItem* item = penguinGetItems[slot].get()) item->itemParticle = engine::Ref<engine::GameObject>(effect);
  }
}

int32_t PenguinGetScene::itemSlot() {
  // A slot is free once its reference is empty. A lure that itemKieru has merely switched off
  // still holds its slot.
  for (std::size_t i = 0; i < penguinGetItems.size(); ++i)
    if (!penguinGetItems[i]) return static_cast<int32_t>(i);
  // All six vectors grow together, which keeps a slot index valid in each of them.
  penguinGetItems.emplace_back();
  penguinGetItemTaberuFlgs.push_back(false);
  penguinGetItemReturnTimes.push_back(0);
  penguinGetItemRemoveTimes.push_back(0);
  penguinGetItemKieruParticles.emplace_back();
  penguinGetItemHakkenPenguinNos.push_back(0);
  return static_cast<int32_t>(penguinGetItems.size() - 1);
}

void PenguinGetScene::itemTimeUpdate() {
  const float dt = world().time().deltaTime;
  bool vanished = false;
  for (std::size_t i = 0; i < penguinGetItems.size(); ++i) {
    PenguinGetItem* item = penguinGetItems[i].get();
    // A vanished lure is inactive and is skipped here, so it cannot be returned to the stock a
    // second time.
    if (!item || !item->gameObject().activeSelf()) continue;
    if (penguinGetItemTaberuFlgs[i]) {
      penguinGetItemRemoveTimes[i] += dt;
      // The clock runs on while spotters are still on their way, so a lure past its time vanishes
      // at the first check after the count drops to 0.
      if (penguinGetItemRemoveTimes[i] >= PENGUIN_GET_ITEM_REMOVE_TIME_MAX && penguinGetItemHakkenPenguinNos[i] < 1) {
        itemKieru(i);
        vanished = true;
      }
    } else {
      penguinGetItemReturnTimes[i] += dt;
      if (penguinGetItemReturnTimes[i] >= PENGUIN_GET_ITEM_RETURN_TIME_MAX) {
        // An untouched lure goes back into the stock before the end is tested, so a returned lure
        // 1 keeps the round going.
        statusManager->addItems(PENGUIN_GET_ITEM_INDEX_ADD + item->penguinGetItemNo, 1);
        itemKieru(i);
        if (PenguinGetSceneFooter* f = penguinGetSceneFooter.get()) f->buttonUpdate();
        penguinGetItemReturnTimes[i] = 0;
        vanished = true;
      }
    }
  }
  // The last carrier may have got in before its lure vanished: the end is tested again here.
  if (vanished) gameEndCheck();
}

void PenguinGetScene::itemKieru(std::size_t slot) {
  PenguinGetItem* item = penguinGetItems[slot].get();
  if (engine::GameObject* effect = penguinGetItemKieruParticles[slot].get()) {
    play(effect);
    // Lure and effect were created under the same parent, so the local position can be copied as
    // it is.
    if (item) effect->transform().setLocalPosition(item->transform().localPosition());
  }
  if (item) item->gameObject().setActive(false);
}

void PenguinGetScene::penguinGetItemHakken(int32_t slot, Penguin&) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= penguinGetItems.size()) return;
  // Each spotter raises the count, and getItem lowers it again. With three spotters, one getItem
  // leaves 2, and the lure cannot be removed until the others bring it to 0.
  ++penguinGetItemHakkenPenguinNos[static_cast<std::size_t>(slot)];
  // The return clock restarts, so a lure spotted just before its time ran out waits the full time
  // again.
  penguinGetItemReturnTimes[static_cast<std::size_t>(slot)] = 0;
}

void PenguinGetScene::getItem(int32_t slot, Penguin&) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= penguinGetItems.size()) return;
  --penguinGetItemHakkenPenguinNos[static_cast<std::size_t>(slot)];
  // From here on the lure runs on the removal clock and is no longer returned to the stock.
  penguinGetItemTaberuFlgs[static_cast<std::size_t>(slot)] = true;
}

void PenguinGetScene::addPenguin() {
  if (penguinSyutsugenPoints.empty()) return;
  const int32_t point = MyUtil::xGetRandom(0, static_cast<int32_t>(penguinSyutsugenPoints.size()) - 1);
  // A spawn point whose reference is empty places the penguin at the origin.
  const engine::GameObject* at = penguinSyutsugenPoints[static_cast<std::size_t>(point)].get();
  Penguin* p = spawnPenguin(MyUtil::xGetRandom(0, 4), at ? at->transform().position() : glm::vec3(0));
  if (!p) return;
  p->setPenguinGetPenguin();
}

void PenguinGetScene::penguinStationIn(Penguin& penguin) {
  stationInPenguins.emplace_back(&penguin);
  SoundManager::Instance()->playSE("レールがでるとき_ポムンッ");
  if (engine::ParticleSystem* p = stationInParticle.get()) {
    p->gameObject().setActive(true);
    p->play();
  }
  if (engine::GameObject* s = station.get()) {
    // Penguins may enter in quick succession; the earlier bounce is stopped so that two sequences
    // do not pull at the same y scale.
    if (stationAnimationSequence) stationAnimationSequence->kill();
    auto seq = engine::tweens::sequence(world(), s);
    seq->append(engine::tweens::scaleY(s->transform(), 1.8f, 0.2f));
    seq->append(engine::tweens::scaleY(s->transform(), 1.2f, 0.2f));
    // The bounce ends at a y scale of 1.5 after 0.6 seconds in all.
    seq->append(engine::tweens::scaleY(s->transform(), 1.5f, 0.2f));
    stationAnimationSequence = seq;
  }
  const auto kind = static_cast<std::size_t>(penguin.penguinNo);
  // The count must rise before headerUpdate reads it. A kind outside the array is not counted.
  if (kind < penguinGetNums.size()) ++penguinGetNums[kind];
  if (PenguinGetSceneHeader* h = penguinGetSceneHeader.get()) h->headerUpdate();
  gameEndCheck();
}

bool PenguinGetScene::isGameEnd() const {
  // The round goes on while lure 1 is in stock, an active penguin is busy or a lure is still out.
  // Dropping the last lure therefore does not end it at once.
  if (statusManager->items[PENGUIN_GET_ITEM_INDEX_ADD + 1] >= 1) return false;
  for (const auto& p : penguins)
    if (const Penguin* penguin = p.get(); penguin && penguin->gameObject().activeSelf() && busy(*penguin))
      return false;
  for (const auto& item : penguinGetItems)
    if (item && item->gameObject().activeSelf()) return false;
  return true;
}

void PenguinGetScene::gameEndCheck() {
  if (gameEndFlg || !isGameEnd()) return;
  // Set before anything else happens, so later checks return early and the whistle and the result
  // are not started twice.
  gameEndFlg = true;
  SoundManager::Instance()->playSE("ミニゲーム_笛の音");
  if (PenguinGetHelpPop* help = penguinGetHelpPop.get(); help && help->gameObject().activeSelf()) help->close();
  if (PenguinGetUI* ui = penguinGetUI.get()) ui->finishImageOpen();
  if (PenguinGetSceneHeader* h = penguinGetSceneHeader.get()) h->buttonSetMouseEnable(false);
  if (PenguinGetSceneFooter* f = penguinGetSceneFooter.get()) f->buttonSetMouseEnable(false);
  // The delayed call holds a reference and resolves it when it fires, because the result object
  // may be gone after the two seconds.
  const engine::Ref<PenguinGetResultEnsyutsu> result = penguinGetResultEnsyutsu;
  engine::tweens::delayedCall(world(), kResultDelay, [result] {
    if (PenguinGetResultEnsyutsu* r = result.get()) r->open();
  }, this);
}

void PenguinGetScene::penguinDataUpdate() {
  for (const auto& p : penguins) {
    const Penguin* penguin = p.get();
    if (!penguin || !penguin->gameObject().activeSelf() || !busy(*penguin)) continue;
    const auto kind = static_cast<std::size_t>(penguin->penguinNo);
    // Penguins still busy with a lure are credited as caught without reaching the station. This
    // adds to the totals, so a second call, or a later arrival of the same penguin, would count it
    // again.
    if (kind < penguinGetNums.size()) ++penguinGetNums[kind];
  }
  if (PenguinGetSceneHeader* h = penguinGetSceneHeader.get()) h->headerUpdate();
}
