/*
 * Builds the share popup's object tree under a given layer and returns its SharePop component with
 * the references filled in. The root holds a dimmer, a panel with two alternative card frames, a
 * text and two buttons, plus a second card image that sits outside the panel. Several pictures get
 * no sprite and the text is empty, so they have to be filled before the popup is shown. The whole
 * tree is handed back inactive.
 */
#include "services/SharePop.h"

#include "engine/assets/AssetManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/ServicesArt.h"

using namespace engine;

namespace {

const Color kWhite(1, 1, 1, 1);
const Color kInk = Color::rgb255(24, 52, 84);
// The card's place in the popup: the record frame lies exactly over it once the frame is at scale 1.
constexpr glm::vec2 kCardAt{0, 120};
constexpr glm::vec2 kCardSize{440, 440};

const Sprite* art(const std::string& name) {
  return servicesArt(World::current(), name);
}

Image* picture(GameObject* parent, const std::string& name, const Sprite* sprite, glm::vec2 pos, glm::vec2 size) {
  Image* img = ui::image(parent, name, kWhite, pos, size, sprite);
  // Pictures are decoration: with raycasts off they don't take taps meant for a control.
  img->setRaycastTarget(false);
  return img;
}

GameObject* control(GameObject* parent, const std::string& name, const char* sprite, glm::vec2 pos, glm::vec2 size,
                    const std::string& label) {
  Button* b = ui::button(parent, name, kWhite, pos, size, art(sprite));
  Text* t = ui::text(&b->gameObject(), "label", label, 28, kWhite, {0, 0}, size);
  t->setBold(true);
  // A tap on the label has to reach the button, although the label covers its full size.
  t->setRaycastTarget(false);
  return &b->gameObject();
}

}  // namespace

SharePop* buildSharePop(GameObject* popLayer) {
  GameObject* root = ui::fill(popLayer, "sharePop");
  root->addComponent<CanvasGroup>();
  auto* pop = root->addComponent<SharePop>();
  // Made with ui::image and not picture(), so its raycast target isn't switched off here as it is
  // for the other images.
  Image* dim = ui::image(root, "bg", Color(0, 0.05f, 0.12f, 0.6f), {0, 0}, {4000, 4000});
  pop->bg = Ref<GameObject>(&dim->gameObject());
  GameObject* waku = &picture(root, "waku", art("shareWaku"), {0, 0}, {560, 840})->gameObject();
  pop->waku = Ref<GameObject>(waku);

  // The frame is 464 and the card 440, both at offset 0, which leaves a border of 12 on each side.
  GameObject* square = ui::node(waku, "frameSquare", kCardAt, {464, 464});
  picture(square, "cardFrame", art("shareCardFrame"), {0, 0}, {464, 464});
  pop->frameSquare = Ref<GameObject>(square);
  pop->shareImage1 = Ref<GameObject>(&picture(square, "shareImage1", nullptr, {0, 0}, kCardSize)->gameObject());
  // A child of the card picture, so it moves and hides together with it.
  Image* icon = picture(pop->shareImage1.get(), "shareImageCenter", nullptr, {0, 0}, {200, 200});
  icon->setPreserveAspect(true);
  pop->shareImageCenter = Ref<GameObject>(&icon->gameObject());

  GameObject* tall = ui::node(waku, "frameLong", {0, 90}, {344, 584});
  picture(tall, "photoFrame", art("sharePhotoFrame"), {0, 0}, {344, 584});
  pop->frameLong = Ref<GameObject>(tall);
  pop->shareImage2 = Ref<GameObject>(&picture(tall, "shareImage2", nullptr, {0, 0}, {320, 560})->gameObject());
  // Both frames occupy the same part of the panel, so only one should be active; the square one
  // starts that way.
  tall->setActive(false);

  // Lines break only where the share text has its breaks, never inside the address.
  Text* text = ui::text(waku, "shareText", "", 20, kInk, {0, -185}, {500, 90});
  text->setWrap(false);
  text->setRaycastTarget(false);
  pop->shareText = Ref<GameObject>(&text->gameObject());
  pop->shareButton = Ref<GameObject>(control(waku, "shareButton", "shareSendButton", {-115, -325}, {220, 84}, "シェアする"));
  pop->returnButton =
      Ref<GameObject>(control(waku, "returnButton", "shareReturnButton", {120, -325}, {200, 76}, "もどる"));

  // The card again, drawn over everything where the capture crops it.
  Image* record = picture(root, "shareRecordFrameImage", nullptr, kCardAt, kCardSize);
  Image* recordIcon = picture(&record->gameObject(), "shareRecordFrameImageCenter", nullptr, {0, 0}, {200, 200});
  recordIcon->setPreserveAspect(true);
  pop->shareRecordFrameImage = Ref<GameObject>(&record->gameObject());
  pop->shareRecordFrameImageCenter = Ref<GameObject>(&recordIcon->gameObject());
  record->gameObject().setActive(false);
  root->setActive(false);
  return pop;
}
