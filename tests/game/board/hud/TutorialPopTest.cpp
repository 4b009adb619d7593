#include <gtest/gtest.h>

#include <string>

#include "HudTaps.h"
#include "app/MyClickManager.h"
#include "app/Tutility.h"
#include "board/hud/Footer.h"
#include "board/hud/Tutorial.h"
#include "board/hud/TutorialPop.h"
#include "data/Pro.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

std::string textOf(int32_t no) {
  return Tutility::kaigyoHenkan(Pro::Instance()->tutorialDatas[static_cast<std::size_t>(no)]->tutotialText());
}

float textAlpha(const TutorialPop& p) {
  return p.eventText->gameObject().getComponent<engine::CanvasGroup>()->alpha();
}

bool shown(const engine::Ref<engine::Image>& image) {
  return image->gameObject().activeInHierarchy();
}

bool interactable(const engine::GameObject& g) {
  const auto* b = g.getComponent<engine::Button>();
  return b && b->interactable();
}

struct Pop {
  BoardFixture b;
  TutorialPop& pop = *b.scene->tutorialPop;
  Pop() {
    pop.open();
    b.frame(30);
  }
};

}  // namespace

// At 60 frames a second: a faded text turns at 0.5 s and is in by 1 s, a cut one at once; the next
// mark arms a tap 0.3 s after it is up; a text without it never arms one.
TEST(TutorialPop, TextsFadeOrCutAndTheNextMarkArmsATapAfterItsWait) {
  struct Case {
    const char* name;
    bool mark, fade;
    int textFrame;   // frames until the new text is set
    int armedFrame;  // frames until nextOK (0: never)
  } cases[] = {
      {"faded with the mark", true, true, 30, 78},
      {"cut with the mark", true, false, 0, 18},
      {"faded without the mark", false, true, 30, 0},
      {"cut without the mark", false, false, 0, 0},
  };
  Pop p;
  TutorialPop& pop = p.pop;
  ASSERT_FALSE(textOf(2).empty());
  ASSERT_NE(textOf(2), textOf(3));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pop.textVisible(2, false, false);
    p.b.frame(2);
    pop.textVisible(3, c.mark, c.fade);
    EXPECT_FALSE(pop.getNextOK());
    EXPECT_EQ(shown(pop.nextOKImage), c.mark && !c.fade) << "a cut text shows its mark at once";
    if (c.fade) {
      EXPECT_EQ(pop.eventText->text(), textOf(2)) << "the old text fades out first";
      p.b.frame(15);
      EXPECT_NEAR(textAlpha(pop), 0.25f, 0.05f) << "half way out on the default ease (OutQuad)";
      p.b.frame(c.textFrame - 15 - 1);
      EXPECT_EQ(pop.eventText->text(), textOf(2));
      p.b.frame(2);
      EXPECT_EQ(pop.eventText->text(), textOf(3));
      EXPECT_LT(textAlpha(pop), 0.2f);
      p.b.frame(31);
    }
    EXPECT_EQ(pop.eventText->text(), textOf(3));
    EXPECT_NEAR(textAlpha(pop), 1, 1e-3);
    EXPECT_EQ(shown(pop.nextOKImage), c.mark);
    if (c.mark) {
      const glm::vec2 at = pop.nextOKImage->gameObject().rectTransform()->anchoredPosition();
      EXPECT_EQ(at.x, TutorialPop::NEXT_OK_IMAGE_POSITION.x);
      EXPECT_NEAR(at.y, TutorialPop::NEXT_OK_IMAGE_POSITION.y, 0.5f) << "the bob has just begun";
      EXPECT_TRUE(pop.nextOKWaitCoroutineRunning);
    }
    const int waited = c.fade ? 62 : 0;
    if (c.armedFrame) {
      p.b.frame(c.armedFrame - waited - 3);
      EXPECT_FALSE(pop.getNextOK()) << "armed early";
      p.b.frame(6);
      EXPECT_TRUE(pop.getNextOK()) << "not armed 0.3 s after the mark";
      EXPECT_FALSE(pop.nextOKWaitCoroutineRunning);
    } else {
      p.b.frame(90);
      EXPECT_FALSE(pop.getNextOK());
      EXPECT_FALSE(pop.nextOKWaitCoroutineRunning);
    }
  }
  // The mark bobs down to -115 and back over a second.
  pop.textVisible(4, true, false);
  p.b.frame(30);
  EXPECT_NEAR(pop.nextOKImage->gameObject().rectTransform()->anchoredPosition().y, -115, 0.5f);
  p.b.frame(30);
  EXPECT_NEAR(pop.nextOKImage->gameObject().rectTransform()->anchoredPosition().y, -110, 0.5f);
}

// A new text, or hiding the popup, ends a running wait: nothing arms later, and the flag is down.
TEST(TutorialPop, AWaitEndsWithTheNextTextOrTheHiddenPopup) {
  Pop p;
  TutorialPop& pop = p.pop;
  pop.textVisible(1, true, false);
  p.b.frame(5);
  pop.textVisible(2, false, false);
  EXPECT_FALSE(pop.nextOKWaitCoroutineRunning);
  p.b.frame(40);
  EXPECT_FALSE(pop.getNextOK()) << "the stopped wait armed the tap";

  pop.textVisible(3, true, false);
  p.b.frame(5);
  ASSERT_TRUE(pop.nextOKWaitCoroutineRunning);
  pop.gameObject().setActive(false);
  EXPECT_FALSE(pop.nextOKWaitCoroutineRunning);
  p.b.frame();
  pop.open();
  p.b.frame(40);
  EXPECT_FALSE(pop.getNextOK()) << "the wait outlived the hidden popup";

  // An armed tap is taken back by the next text, faded or not.
  pop.playNextOKImage();
  p.b.frame(25);
  ASSERT_TRUE(pop.getNextOK());
  pop.textVisible(4, true, true);
  EXPECT_FALSE(pop.getNextOK());
}

// The catcher takes taps as bit 1; the finger hides it, points at a button and lets it be tapped.
TEST(TutorialPop, TheCatcherAndTheFinger) {
  Pop p;
  TutorialPop& pop = p.pop;
  // A chapter waiting for a tap: the board reads the catcher's bit and hands it to the tutorial.
  Tutorial& tutorial = *p.b.scene->tutorial;
  tutorial.tutorialTrainCustomEvent = 2;
  pop.textVisible(42, true, false);
  p.b.frame(20);
  ASSERT_TRUE(pop.getNextOK());
  HudTaps::tap(p.b, glm::vec2{0, 300});
  EXPECT_EQ(tutorial.tutorialTrainCustomEvent, 4) << "a tap anywhere reaches the catcher";
  EXPECT_EQ(pop.onButtonFlg, 0) << "the board took the bit";
  tutorial.tutorialTrainCustomEvent = 0;

  Footer& footer = *p.b.scene->footer;
  footer.buttonSetMouseEnable(false);
  engine::GameObject& dice = footer.diceButton->gameObject();
  pop.yubiImageVisible(&dice);
  EXPECT_TRUE(interactable(dice));
  EXPECT_FALSE(shown(pop.bg));
  ASSERT_TRUE(shown(pop.yubiImage));
  const auto corners = pop.yubiImage->gameObject().rectTransform()->worldCorners();
  const float height = corners[1].y - corners[0].y;
  const glm::vec3 at = dice.transform().position();
  const glm::vec3 finger = pop.yubiImage->transform().position();
  EXPECT_NEAR(finger.x, at.x, 0.01f);
  EXPECT_NEAR(finger.y, at.y + height, 0.01f) << "the finger stands over the button, not on it";
  p.b.frame(30);
  EXPECT_NEAR(pop.yubiImage->transform().position().y, at.y + height - 10, 0.3f) << "it bobs down 10";

  // A new text hides the finger picture only.
  pop.textVisible(5, false, false);
  EXPECT_FALSE(shown(pop.yubiImage));
  EXPECT_FALSE(shown(pop.bg));
  EXPECT_TRUE(interactable(dice));

  // The catcher is out of the way: the board takes the pointed-at button's tap (a throw starts).
  HudTaps::tap(p.b, dice);
  EXPECT_NE(p.b.scene->diceEvent, 0) << "the pointed-at button did not take the tap";
  EXPECT_EQ(pop.onButtonFlg, 0);

  struct Case {
    bool enableTarget;
  } cases[] = {{false}, {true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enableTarget);
    pop.yubiImageVisible(&dice);
    pop.yubiImageInvisible(c.enableTarget);
    EXPECT_EQ(interactable(dice), c.enableTarget);
    EXPECT_EQ(shown(pop.bg), !c.enableTarget);
    EXPECT_FALSE(shown(pop.yubiImage));
    EXPECT_EQ(pop.yubiTargetObject.get(), &dice) << "the target stays remembered";
  }

  // Closing with the target off leaves the button for its owner to switch on again.
  pop.yubiImageVisible(&dice);
  pop.close(false);
  EXPECT_FALSE(interactable(dice));
  p.b.frame(25);
  EXPECT_FALSE(pop.gameObject().activeInHierarchy());
}

// The icon rocks 50, 40, 50, 40 degrees a fifth of a second each, then rests two seconds.
TEST(TutorialPop, TheIconRocksThenRests) {
  BoardFixture b;
  TutorialPop& pop = *b.scene->tutorialPop;
  pop.open();
  const auto z = [&] { return pop.penguinIcon->transform().localEulerAngles().z; };
  struct Step {
    int frames;
    float z;
  } steps[] = {{12, 50}, {12, 40}, {12, 50}, {12, 40}, {60, 40}, {60, 40}, {12, 50}};
  int t = 0;
  for (const Step& s : steps) {
    b.frame(s.frames);
    t += s.frames;
    SCOPED_TRACE(t);
    EXPECT_NEAR(z(), s.z, 1.5f);
  }
}
