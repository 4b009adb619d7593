/*
 * Runs the tutorial popup's text, next mark, finger and rocking icon, each on its own sequence
 * handle. `textVisible` clears what belonged to the last text, shows the new one and, when a mark
 * is wanted, leads to `playNextOKImage`, whose routine sets `nextOK` after a short wait; the
 * tutorial reads that flag before it accepts a tap. The finger functions switch the target's
 * clicks and the catcher `bg` in opposite directions, so that one of the two takes the taps.
 */
#include "board/hud/TutorialPop.h"

#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "app/Tutility.h"
#include "data/Pro.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

std::string tutorialText(int32_t textNo) {
  const Pro* pro = Pro::Instance();
  // Text numbers index the table directly from 1; 0, negative numbers, numbers past the end and
  // null entries all give an empty text.
  if (!pro || textNo < 1 || static_cast<std::size_t>(textNo) >= pro->tutorialDatas.size()) return "";
  const TutorialData* data = pro->tutorialDatas[static_cast<std::size_t>(textNo)].get();
  return data ? Tutility::kaigyoHenkan(data->tutotialText()) : "";
}

engine::CanvasGroup& canvasGroupOf(engine::GameObject& g) {
  engine::CanvasGroup* group = g.getComponent<engine::CanvasGroup>();
  return group ? *group : *g.addComponent<engine::CanvasGroup>();
}

}  // namespace

void TutorialPop::init() {
  BoardPop::init();
  // The rocking loops without end, so one left from an earlier opening would go on turning the
  // same icon beside the new one.
  PopAnimation::kill(penguinIconSequence);
  engine::Image* icon = penguinIcon.get();
  if (!icon) return;
  engine::Transform& t = icon->transform();
  penguinIconSequence = engine::tweens::sequence(world(), &icon->gameObject());
  // Four turns of 0.2 s and the 2 s rest make a loop of 2.8 s.
  for (const float z : {50.0f, 40.0f, 50.0f, 40.0f})
    penguinIconSequence->append(engine::tweens::rotateLocal(t, {0, 0, z}, 0.2f));
  penguinIconSequence->appendInterval(2.0f);
  penguinIconSequence->setLoops(-1);
}

void TutorialPop::close(bool enableTarget) {
  buttonSetMouseEnable(false);
  yubiImageInvisible(enableTarget);
  BoardPop::close();
}

void TutorialPop::textVisible(int32_t textNo, bool mark, bool textFadeFlg) {
  nextOKImageActive = mark;
  if (engine::Image* yubi = yubiImage.get()) yubi->gameObject().setActive(false);
  nextOK = false;
  // A wait left running would arm a tap on this text, which may want none.
  stopNextOKWait();
  if (engine::Image* next = nextOKImage.get()) next->gameObject().setActive(false);
  PopAnimation::kill(nextOKImageSequence);

  const std::string text = tutorialText(textNo);
  // A fade cut short must not reach its callbacks, which would write the earlier text over this
  // one and could bring up its mark.
  PopAnimation::kill(eventTextSequence);
  engine::Text* label = eventText.get();
  if (!label) return;
  engine::CanvasGroup& group = canvasGroupOf(label->gameObject());
  if (!textFadeFlg) {
    label->setText(text);
    // A killed fade may have left the label half transparent, so the cut sets full alpha itself.
    group.setAlpha(1);
    if (mark) playNextOKImage();
    return;
  }
  eventTextSequence = engine::tweens::sequence(world(), &label->gameObject());
  eventTextSequence->append(engine::tweens::fade(group, 0, TEXT_FADE_TIME));
  // The text changes at 0.5 s, while the label is invisible. The mark follows at 1 s, so a tap is
  // taken from about 1.3 s. `text` is captured by value because the local is gone by then.
  eventTextSequence->appendCallback([label, text] { label->setText(text); });
  eventTextSequence->append(engine::tweens::fade(group, 1, TEXT_FADE_TIME));
  if (mark) eventTextSequence->appendCallback([this] { playNextOKImage(); });
}

void TutorialPop::playNextOKImage() {
  nextOK = false;
  if (engine::Image* next = nextOKImage.get()) {
    engine::GameObject& g = next->gameObject();
    g.setActive(true);
    PopAnimation::kill(nextOKImageSequence);
    if (engine::RectTransform* rect = g.rectTransform()) {
      // A killed bob can stop anywhere between -110 and -115, so the mark is put back before the
      // new loop starts.
      rect->setAnchoredPosition(NEXT_OK_IMAGE_POSITION);
      nextOKImageSequence = engine::tweens::sequence(world(), &g);
      nextOKImageSequence->append(engine::tweens::anchorPosY(*rect, NEXT_OK_IMAGE_BOB_Y, NEXT_OK_IMAGE_BOB_TIME));
      nextOKImageSequence->append(
          engine::tweens::anchorPosY(*rect, NEXT_OK_IMAGE_POSITION.y, NEXT_OK_IMAGE_BOB_TIME));
      nextOKImageSequence->setLoops(-1);
    }
  }
  // An earlier wait still running would arm `nextOK` too soon for this mark.
  stopNextOKWait();
  if (!isActiveAndEnabled()) return;  // a hidden popup runs no routine
  nextOKWaitCoroutineRunning = true;
  nextOKWaitCoroutine = startRoutine(nextOKWait());
}

engine::Routine TutorialPop::nextOKWait() {
  // The mark counts as up only when its parents are active too; with no mark image the wait goes
  // straight on to the 0.3 s.
  engine::WaitUntil markUp{[this] {
    const engine::Image* next = nextOKImage.get();
    return !next || next->gameObject().activeInHierarchy();
  }};
  co_await markUp;
  co_await engine::WaitSeconds{NEXT_OK_WAIT_TIME};
  nextOK = true;
  nextOKWaitCoroutineRunning = false;
  // The routine clears its own id at the end, so `stopNextOKWait` does not try to stop one that
  // has finished.
  nextOKWaitCoroutine = 0;
}

void TutorialPop::stopNextOKWait() {
  if (nextOKWaitCoroutine) stopRoutine(nextOKWaitCoroutine);
  nextOKWaitCoroutine = 0;
  nextOKWaitCoroutineRunning = false;
}

void TutorialPop::onDisable() {
  // Hiding the popup ends its wait.
  stopNextOKWait();
}

void TutorialPop::yubiImageVisible(engine::GameObject* target) {
  yubiTargetObject = engine::Ref<engine::GameObject>(target);
  if (target) MyClickManager::Instance()->SetMouseEnable(target, true);
  if (engine::Image* catcher = bg.get()) catcher->gameObject().setActive(false);
  engine::Image* yubi = yubiImage.get();
  if (!yubi) return;
  engine::GameObject& g = yubi->gameObject();
  g.setActive(true);
  // The old bob has to stop before the finger is moved, or it would pull the finger back to the
  // previous target.
  PopAnimation::kill(yubiImageSequence);
  if (target) {
    // Over the target, raised by the finger's own height.
    const glm::vec3 at = target->transform().position();
    // Taken from the world corners so that it is in the same units as the target's position. A
    // finger 80 high over a target at y 300 stands at 380 and bobs down to 370.
    float height = 0;
    if (const engine::RectTransform* rect = g.rectTransform()) {
      const auto corners = rect->worldCorners();
      height = corners[1].y - corners[0].y;
    }
    g.transform().setPosition({at.x, at.y + height, g.transform().position().z});
  }
  // The bob is measured from where the finger now stands; with no target that is its old place.
  const float y = g.transform().position().y;
  yubiImageSequence = engine::tweens::sequence(world(), &g);
  yubiImageSequence->append(engine::tweens::moveY(g.transform(), y - YUBI_BOB_DISTANCE, YUBI_BOB_TIME));
  yubiImageSequence->append(engine::tweens::moveY(g.transform(), y, YUBI_BOB_TIME));
  yubiImageSequence->setLoops(-1);
}

void TutorialPop::yubiImageInvisible(bool enableTarget) {
  // The target is still remembered after the finger is hidden, so a later call, such as the one
  // from `close`, sets its clicks again.
  if (engine::GameObject* target = yubiTargetObject.get())
    MyClickManager::Instance()->SetMouseEnable(target, enableTarget);
  if (engine::Image* catcher = bg.get()) catcher->gameObject().setActive(!enableTarget);
  if (engine::Image* yubi = yubiImage.get()) yubi->gameObject().setActive(false);
  PopAnimation::kill(yubiImageSequence);
}

void TutorialPop::_remove() {
  BoardPop::_remove();
  // The mark, icon and finger sequences loop without end and stop only when killed; the text fade
  // may be caught half way.
  PopAnimation::kill(eventTextSequence);
  PopAnimation::kill(nextOKImageSequence);
  PopAnimation::kill(penguinIconSequence);
  PopAnimation::kill(yubiImageSequence);
}

void TutorialPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(bg);
  map.remap(nextOKImage);
  map.remap(yubiImage);
  map.remap(penguinIcon);
  map.remap(eventText);
  map.remap(yubiTargetObject);
}
