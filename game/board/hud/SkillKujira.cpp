/*
 * Plays a money label once: `open` stores the amount, has `init` write it and builds a sequence
 * whose last step calls `close`. `close` takes the header bar away and fades the label out on the
 * same handle.
 */
#include "board/hud/SkillKujira.h"

#include "app/PopAnimation.h"
#include "app/WritingStyle.h"
#include "board/hud/Header.h"
#include "board/scene/GameScene.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

// Adds a canvas group where the object has none, so there is one to fade.
engine::CanvasGroup& groupOf(engine::GameObject& g) {
  auto* group = g.getComponent<engine::CanvasGroup>();
  return group ? *group : *g.addComponent<engine::CanvasGroup>();
}

}  // namespace

void SkillKujira::init() {
  gameObject().setActive(true);
  const std::array<std::string, 3> parts = WritingStyle::convertMoneyStyleArray(getMoney, true);
  engine::Text* texts[3] = {moneyText1.get(), moneyText2.get(), moneyText3.get()};
  for (std::size_t i = 0; i < 3; ++i)
    if (texts[i]) texts[i]->setText(parts[i]);
}

void SkillKujira::open(double money) {
  getMoney = money;
  init();
  engine::CanvasGroup& group = groupOf(gameObject());
  // The start values are set on each opening, since an earlier run leaves the label raised at y
  // 250.
  group.setAlpha(0);
  engine::RectTransform* rect = gameObject().rectTransform();
  if (rect) rect->setAnchoredPosition({-105, 200});
  PopAnimation::kill(thisSequence);
  thisSequence = engine::tweens::sequence(world(), &gameObject());
  thisSequence->append(engine::tweens::fade(group, 1, 0.5f));
  // Joined, so the rise runs alongside the fade; with the one-second hold, `close` comes 1.5 s
  // after the start.
  if (rect) thisSequence->join(engine::tweens::anchorPosY(*rect, 250, 0.5f));
  thisSequence->appendInterval(1.0f);
  thisSequence->appendCallback([this] { close(); });
}

void SkillKujira::close() {
  if (GameScene* scene = gameScene.get(); scene && scene->header) scene->header->removeSkillBar(2);
  PopAnimation::fadeOut(gameObject(), thisSequence);
}

void SkillKujira::_remove() {
  PopAnimation::kill(thisSequence);
}
