#pragma once

#include "board/events/BoardPop.h"

namespace engine {
class Image;
}

/// The how-to-play sheet, opened from the menu: four pages chosen by four tabs (the basics, the
/// depot, the sea animals, the money units), always opening on the basics. The tab of the page
/// on screen shows its "b" sprite and cannot be tapped. Bits: 1 `bg`, 2 / 4 / 8 / 0x10 the tabs,
/// 0x20 `closeButton`.
class HelpPop : public BoardPop {
  ENGINE_COMPONENT(HelpPop)

 public:
  engine::Ref<engine::GameObject> asobikataObject;
  engine::Ref<engine::GameObject> syaryoukichiObject;
  engine::Ref<engine::GameObject> animalObject;
  engine::Ref<engine::GameObject> coinTaniObject;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> asobikataButton;
  engine::Ref<engine::Image> syaryoukichiButton;
  engine::Ref<engine::Image> animalButton;
  engine::Ref<engine::Image> coinTaniButton;
  engine::Ref<engine::Image> closeButton;

  /// Shows the popup on the basics page.
  void init() override;
  void selectAsobikata() { select(0); }
  void selectSyaryoukichi() { select(1); }
  void selectAnimal() { select(2); }
  void selectCoinTani() { select(3); }
  /// The page on screen: 0 basics, 1 depot, 2 animals, 3 money units.
  int selectedPage() const { return selected_; }

  void remapRefs(const engine::CloneMap& map) override;

 private:
  void select(int page);
  int selected_ = 0;
};
