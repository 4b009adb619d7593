/*
 * Puts together the board's popups and full-screen effects on one layer by calling their builders
 * in a fixed order. That order matters because later children of the layer are drawn over earlier
 * ones, so moving a call changes what covers what. Some builders return their object and the
 * reference is stored in the scene here; others, such as buildPartsPops and buildMokuhyouTassei,
 * take the scene and store their own.
 */
#include "board/layout/BoardLayout.h"

#include <initializer_list>

#include "board/events/DougaMissPop.h"
#include "board/events/EventStartEnsyutsu.h"
#include "board/events/RouletteEnsyutsu.h"
#include "board/events/SlotEnsyutsu.h"
#include "board/events/SlotKakuninPop.h"
#include "board/events/SlotTicketGetPop.h"
#include "board/events/TakaraGetPop.h"
#include "board/events/TicketPop.h"
#include "board/layout/HudParts.h"
#include "board/scene/GameScene.h"
#include "board/world/TakaraGet.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/ReviewPop.h"
#include "services/SharePop.h"

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

namespace {

struct PopButton {
  const char* label;
  int32_t bit;
};

// A hidden popup: a dimmed screen, a frame with its title and a row of buttons.
template <class T>
engine::Ref<T> pop(GameScene& scene, GameObject* layer, const std::string& name, const std::string& title,
                   std::initializer_list<PopButton> buttons) {
  GameObject* root = ui::fill(layer, name);
  root->addComponent<engine::CanvasGroup>();
  auto* p = root->addComponent<T>();
  p->gameScene = engine::Ref<GameScene>(&scene);
  ui::image(root, "dim", Color(0, 0, 0, 0.45f), {0, 0}, {4000, 4000});
  GameObject* waku = &HudParts::frame(root, "waku", {0, 40}, {540, 420})->gameObject();
  p->waku = engine::Ref<GameObject>(waku);
  engine::Text* t = ui::text(waku, "title", title, 34, Color::rgb255(40, 60, 90), {0, 90}, {500, 120});
  t->setWrap(true);
  t->setRaycastTarget(false);
  const float width = 200, gap = 30;
  // Centres the row: the first button is placed half the row's total step to the left. Two buttons
  // with a step of 230 land at -115 and 115, and a single one at 0.
  float x = -(static_cast<float>(buttons.size()) - 1) * (width + gap) * 0.5f;
  for (const PopButton& b : buttons) {
    engine::Image* button = HudParts::button(waku, b.label, b.label, HudParts::kButton, {x, -120}, {width, 80}, 30);
    p->addButton(&button->gameObject(), b.bit);
    x += width + gap;
  }
  root->setActive(false);
  return engine::Ref<T>(p);
}

void squarePops(GameScene& s, GameObject* l) {
  s.takaraGetPop = engine::Ref<TakaraGetPop>(buildTakaraGetPop(s, l));
  BoardLayout::buildChancePops(s, l);
}

void dicePops(GameScene& s, GameObject* l) {
  s.slotKakuninPop = engine::Ref<SlotKakuninPop>(buildSlotKakuninPop(s, l));
  s.slotTicketGetPop = engine::Ref<SlotTicketGetPop>(buildSlotTicketGetPop(s, l));
  s.dougaMissPop = engine::Ref<DougaMissPop>(buildDougaMissPop(l));
  // buildDougaMissPop is given only the layer, so the scene reference has to be filled in
  // afterwards.
  s.dougaMissPop->gameScene = engine::Ref<GameScene>(&s);
}

void progressionPops(GameScene& s, GameObject* l) {
  BoardLayout::buildKayakuKaifukuPop(s, l);
  BoardLayout::buildMokutekichiPop(s, l);
}

}  // namespace

void BoardLayout::buildPops(GameScene& scene, GameObject* popLayer) {
  // The full-screen games lie under every popup; the iris over everything.
  scene.rouletteEnsyutsu = engine::Ref<RouletteEnsyutsu>(buildRouletteEnsyutsu(scene, popLayer));
  // Built before the popups so that they can open in front of the game.
  scene.slotEnsyutsu = engine::Ref<SlotEnsyutsu>(buildSlotEnsyutsu(scene, popLayer));
  // This one belongs to the seabed rather than the popup layer, so its place among these calls has
  // no effect on stacking. Without a seabed nothing is built and scene.takaraGet keeps the value
  // it had.
  if (GameObject* seabed = scene.dorvalin.get()) scene.takaraGet = engine::Ref<TakaraGet>(buildTakaraGet(seabed));
  buildItemPops(scene, popLayer);
  squarePops(scene, popLayer);
  BoardLayout::buildPenguinBankMas(scene, popLayer);
  BoardLayout::buildMiniGameMasPop(scene, popLayer);
  BoardLayout::buildRewardKansyasaiMas(scene, popLayer);
  BoardLayout::buildWarps(scene, popLayer);
  BoardLayout::buildOjamaPops(scene, popLayer);
  progressionPops(scene, popLayer);
  BoardLayout::buildPartsPops(scene, popLayer);
  BoardLayout::buildRewardPops(scene, popLayer);
  BoardLayout::buildHouchiPops(scene, popLayer);
  BoardLayout::buildGachaPop(scene, popLayer);
  // Given the popup layer for its choice popup; the stage itself goes under the seabed.
  BoardLayout::buildMokuhyouTassei(scene, popLayer);
  dicePops(scene, popLayer);
  BoardLayout::buildTicketPop(scene, popLayer);
  BoardLayout::buildTicketKakuninPop(scene, popLayer);
  BoardLayout::buildStationPops(scene, popLayer);
  buildKanryouEnsyutsus(scene, popLayer);
  BoardLayout::buildMenuPops(scene, popLayer);
  BoardLayout::buildWhiteOut(scene, popLayer);
  scene.eventStartEnsyutsu = engine::Ref<EventStartEnsyutsu>(buildEventStartEnsyutsu(popLayer));
  BoardLayout::buildAnimalPops(scene, popLayer);
  scene.reviewPop = engine::Ref<ReviewPop>(buildReviewPop(popLayer));
  scene.sharePop = engine::Ref<SharePop>(buildSharePop(popLayer));
  // Comes last, so what it adds to the layer lies in front of the popups built above. Put new
  // popups before this call unless they should cover it.
  BoardLayout::buildTutorialPop(scene, popLayer);
}
