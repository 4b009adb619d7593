/*
 * Builds the review popup in code, hidden and ready for ReviewPop::open. buildReviewPop makes the
 * root with its component and dimmer, then calls panel once for each of the three pages. panel
 * creates the frame, message and buttons and stores the buttons in pop.reviewButtons. The first
 * numbers passed in (1, 4 and 6) must continue one another, because ReviewPop's click bits and
 * enable ranges rely on that numbering.
 */
#include "services/ReviewPop.h"

#include "engine/assets/AssetManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/ServicesArt.h"

using namespace engine;

namespace {

const Color kWhite(1, 1, 1, 1);
const Color kInk = Color::rgb255(24, 52, 84);

const Sprite* art(const std::string& name) {
  return servicesArt(World::current(), name);
}

struct PanelButton {
  const char* label;
  bool main;  // the main look (orange, 220 x 84) or the secondary one (blue, 200 x 76)
  glm::vec2 at;
};

GameObject* panel(ReviewPop& pop, GameObject* root, const std::string& name, const std::string& message,
                  std::initializer_list<PanelButton> buttons, int firstButton) {
  Image* frame = ui::image(root, name, kWhite, {0, 0}, {540, 520}, art("reviewWaku"));
  frame->setRaycastTarget(false);
  GameObject* waku = &frame->gameObject();
  Text* text = ui::text(waku, "message", message, 30, kInk, {0, 30}, {480, 180});
  text->setBold(true);
  text->setRaycastTarget(false);
  // k gives both the object name and the slot k - 1: starting at 4, two buttons become
  // reviewButton4 and reviewButton5 at indexes 3 and 4. The array access is unchecked, so k must
  // stay within 1 to 6.
  int k = firstButton;
  for (const PanelButton& b : buttons) {
    const glm::vec2 size = b.main ? glm::vec2{220, 84} : glm::vec2{200, 76};
    Button* button = ui::button(waku, "reviewButton" + std::to_string(k), kWhite, b.at, size,
                                art(b.main ? "reviewButton" : "reviewButtonSub"));
    Text* label = ui::text(&button->gameObject(), "label", b.label, 28, kWhite, {0, 0}, size);
    label->setBold(true);
    // The label is as large as its button and lies over it, so it must not take the tap itself.
    label->setRaycastTarget(false);
    pop.reviewButtons[static_cast<std::size_t>(k - 1)] = Ref<GameObject>(&button->gameObject());
    ++k;
  }
  return waku;
}

}  // namespace

ReviewPop* buildReviewPop(GameObject* popLayer) {
  GameObject* root = ui::fill(popLayer, "reviewPop");
  root->addComponent<CanvasGroup>();
  auto* pop = root->addComponent<ReviewPop>();
  // The dimmer takes the taps that would reach the board below.
  ui::image(root, "dim", Color(0, 0.05f, 0.12f, 0.6f), {0, 0}, {4000, 4000});
  // The two lower buttons are 200 wide and centred at -110 and 110, which leaves a gap of 20
  // between them.
  pop->waku1 = Ref<GameObject>(panel(*pop, root, "waku1", "Dorvalinは\nたのしんでいますか？",
                                     {{"たのしい！", true, {0, -95}},
                                      {"ふつう", false, {-110, -195}},
                                      {"いまいち", false, {110, -195}}},
                                     1));
  pop->waku2 = Ref<GameObject>(panel(*pop, root, "waku2", "ありがとうございます！\nよろしければレビューで\nおうえんしてください",
                                     {{"レビューする", true, {-115, -170}}, {"あとで", false, {120, -170}}}, 4));
  pop->waku3 = Ref<GameObject>(
      panel(*pop, root, "waku3", "ごきょうりょく\nありがとうございました！", {{"とじる", true, {0, -170}}}, 6));
  pop->waku2->setActive(false);
  pop->waku3->setActive(false);
  root->setActive(false);
  return pop;
}
