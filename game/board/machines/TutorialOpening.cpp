// The opening chapter of the tutorial: the close-up on the tutorial penguin, the first texts, the
// first throw (dice button, launch button, map pick, pickup), station 2's square, then the board
// reloaded with the opening's bit set.
#include "board/hud/Tutorial.h"

#include "app/MainEngine.h"
#include "app/SceneController.h"
#include "board/camera/CameraViewer.h"
#include "board/events/ItemGetPop.h"
#include "board/hud/DiceUI.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/MapUI.h"
#include "board/hud/TutorialPop.h"
#include "board/scene/BoardViews.h"
#include "board/scene/GameScene.h"
#include "board/world/Penguin.h"
#include "board/world/Rail.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "services/UniWebAd.h"

namespace {

// A wait of `seconds` is over; the slack absorbs float sums of frame times (60 frames of 1/60 s).
bool waited(float keikaTime, float seconds) { return keikaTime + 1e-3f >= seconds; }

// Switches both bars together; a bar that is absent is passed over.
void barsButtonSetMouseEnable(GameScene& board, bool enable) {
  if (Header* h = board.header.get()) h->buttonSetMouseEnable(enable);
  if (Footer* f = board.footer.get()) f->buttonSetMouseEnable(enable);
}

}  // namespace

// Called once a frame. States with a case act or wait for the board; those without one, such as 3,
// 5 or 17, rest until something outside this method raises the state.
void Tutorial::tutorialOpeningUpdate() {
  GameScene& board = *gameScene;
  TutorialPop* p = pop();
  CameraViewer* rig = board.cameraViewer.get();
  // Without the popup or the camera the chapter stands still and its clock does not run. The
  // camera helpers below rely on this test and dereference the camera directly.
  if (!p || !rig) return;
  int32_t& state = tutorialOpeningEvent;
  float& t = tutorialOpeningEventKeikaTime;
  // The clock runs in every state, but just 2, 16 and 36 read it, and each of them is entered with
  // it reset. That is why the other steps can use a plain ++state.
  t += world().time().deltaTime;
  const auto go = [&](int32_t next) {
    state = next;
    t = 0;
  };
  switch (state) {
    case 0:
      openingCameraStart();
      go(1);
      break;
    case 1:
      openingZoomUpdate();
      break;
    case 2:
      if (!waited(t, 1)) break;
      if (Header* h = board.header.get()) h->open();
      if (Footer* f = board.footer.get()) f->open();
      // The bars are shown for the texts, but their buttons stay off so that the player cannot get
      // ahead of the lesson.
      barsButtonSetMouseEnable(board, false);
      popAt(-30);
      p->textVisible(1, true, false);
      go(3);
      break;
    case 4: case 6: case 8: case 10: case 12:
      // States 4, 6, 8, 10 and 12 show texts 2 to 6: half the state number.
      p->textVisible(state / 2, true, true);
      ++state;
      break;
    case 14:
      p->textVisible(7, false, true);
      if (Footer* f = board.footer.get())
        if (engine::Image* dice = f->diceButton.get()) p->yubiImageVisible(&dice->gameObject());
      // Leads to 15, which has a case of its own: the chapter now waits for the dice screen to
      // open, not for a tap on the text.
      ++state;
      break;
    case 15:
      if (DiceUI* dice = BoardViews::shown(board.diceUI)) {
        // The dice screen's buttons go off while texts 10 to 12 explain it; the launch button is
        // pointed out in state 22.
        dice->buttonSetMouseEnable(false);
        p->yubiImageInvisible(false);
        p->close(false);
        go(16);
      }
      break;
    case 16:
      if (!waited(t, 2)) break;
      popAt(190);
      p->textVisible(10, true, false);
      go(17);
      break;
    case 18: case 20:
      // State 18 shows text 11 and state 20 text 12.
      p->textVisible(state / 2 + 2, true, true);
      ++state;
      break;
    case 22:
      p->textVisible(13, false, true);
      if (DiceUI* dice = board.diceUI.get()) p->yubiImageVisible(dice->hasshaButton.get());
      // The player may move the camera while choosing the launch; state 23 takes this back when
      // the dice screen closes.
      rig->cameraControlFlg = true;
      ++state;
      break;
    case 23:
      // The dice screen disappearing is what tells the chapter that the launch was made.
      if (BoardViews::shown(board.diceUI)) break;
      p->yubiImageInvisible(false);
      p->close(false);
      rig->cameraControlFlg = false;
      ++state;
      break;
    case 24:
      // The map does not have to be open yet when the dice screen closes, so its text waits for
      // it.
      if (!BoardViews::shown(board.mapUI)) break;
      popAt(-330);
      p->textVisible(14, false, false);
      // The map takes the pick itself.
      if (engine::Image* catcher = p->bg.get()) catcher->gameObject().setActive(false);
      ++state;
      break;
    case 25:
      // A closed map means the pick is done.
      if (BoardViews::shown(board.mapUI)) break;
      p->close(false);
      rig->cameraControlFlg = false;
      ++state;
      break;
    case 26:
      // Two states watch the pickup popup: this one for its opening, the next for its closing.
      // Testing just for closed would pass at once, before the popup had come up.
      if (BoardViews::shown(board.itemGetPop)) ++state;
      break;
    case 27:
      if (BoardViews::shown(board.itemGetPop)) break;
      barsButtonSetMouseEnable(board, false);
      popAt(-30);
      p->textVisible(15, true, false);
      ++state;
      break;
    case 29: case 31: case 33:
      // States 29, 31 and 33 show texts 16, 17 and 18.
      p->textVisible((state + 3) / 2, true, true);
      ++state;
      break;
    case 35:
      p->close(false);
      openingStation2Camera();
      // Restarts the clock so that state 36 gives the camera a second for its flight before the
      // next text covers the view.
      go(36);
      break;
    case 36:
      if (!waited(t, 1)) break;
      popAt(-300);
      p->textVisible(19, true, false);
      go(37);
      break;
    case 38:
      p->textVisible(20, true, true);
      ++state;
      break;
    case 40:
      // The chapter's bit is set before the save so that the save contains it, and both come
      // before the scene is loaded again.
      chapterEnd(StatusManager::TUTORIAL_OPENING_END);
      if (StatusManager* st = StatusManager::Instance()) st->dataSave();
      p->close(false);
      if (SceneController* c = SceneController::Instance()) c->toScene("GameScene");
      go(0);
      break;
    default:
      break;
  }
}

// State 0: the bars away and a steep close-up on the tutorial penguin, wide open at 60 degrees.
void Tutorial::openingCameraStart() {
  GameScene& board = *gameScene;
  CameraViewer& rig = *board.cameraViewer;
  if (Header* h = board.header.get()) h->close();
  if (Footer* f = board.footer.get()) f->close();
  rig.cameraControlFlg = false;
  // Kept in a member because the zoom in state 1 goes on narrowing this value from frame to frame.
  fieldOfViewTemp = OPENING_FIELD_OF_VIEW_START;
  engine::GameObject* penguin = tutorialPenguin ? &tutorialPenguin->gameObject() : nullptr;
  // Cut jumps to the close-up without a blend, so the board's normal view does not slide past
  // first.
  rig.startFollowOther1(penguin, fieldOfViewTemp, engine::BlendStyle::Cut);
  rig.setOther1EulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MAX);
  rig.setOther1EulerAnglesY(0);
  if (MainEngine* engine = MainEngine::InstanceIfAny())
    if (UniWebAd* banner = engine->ad_footer) banner->_stop();
}

// State 1: the zoom narrows by a fixed step a frame; at 2 degrees the second camera eases in low.
void Tutorial::openingZoomUpdate() {
  CameraViewer& rig = *gameScene->cameraViewer;
  fieldOfViewTemp -= OPENING_ZOOM_STEP;
  rig.setOther1FieldOfView(fieldOfViewTemp);
  // Compares with "greater than" instead of for equality, so a step that passes the end value
  // still ends the zoom.
  if (fieldOfViewTemp > OPENING_FIELD_OF_VIEW_END) return;
  engine::GameObject* penguin = tutorialPenguin ? &tutorialPenguin->gameObject() : nullptr;
  // The second camera starts with the field of view the first one ended on, so the blend changes
  // the angle and framing and not the zoom.
  rig.startFollowOther2(penguin, fieldOfViewTemp, engine::BlendStyle::EaseInOut);
  rig.setOther2EulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MIN);
  rig.setOther2EulerAnglesY(0);
  rig.setScreenY(0.6f);
  // State and clock are set together, as `go` does in the update, so state 2's one-second wait
  // starts with this blend.
  tutorialOpeningEvent = 2;
  tutorialOpeningEventKeikaTime = 0;
}

// State 35: the camera flies to the rail of station 2's square.
void Tutorial::openingStation2Camera() {
  GameScene& board = *gameScene;
  CameraViewer& rig = *board.cameraViewer;
  engine::GameObject* target = nullptr;
  const Pro* pro = Pro::Instance();
  // The row is checked before the column because mapDatas is indexed by y first. If the map, the
  // cell or its rail is not there, the target stays null and the camera call is still made.
  if (pro && static_cast<std::size_t>(STATION2_MAS_Y) < pro->mapDatas.size() &&
      static_cast<std::size_t>(STATION2_MAS_X) < pro->mapDatas[STATION2_MAS_Y].size()) {
    const int32_t railIndex = pro->mapDatas[STATION2_MAS_Y][STATION2_MAS_X].railIndex();
    if (railIndex >= 0 && static_cast<std::size_t>(railIndex) < board.rails.size())
      if (Rail* rail = board.rails[static_cast<std::size_t>(railIndex)].get()) target = &rail->gameObject();
  }
  rig.startFollowOther1(target, CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_INIT, engine::BlendStyle::EaseInOut);
  rig.setOther1EulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MIN);
  rig.setOther1EulerAnglesY(0);
}
