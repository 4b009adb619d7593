/*
 * Runs the title screen until it hands over to the board scene. onStart raises the loading cover,
 * and _start then sets up sound, quality, clicks and the looping tweens and lets the cover close.
 * From there on onUpdate drives everything: once a frame it turns the bits collected in the scene
 * and its popups into sounds, popups and scene changes. What the save holds decides whether a
 * start tap leads to the game or to the quality popup. _remove kills the loops through the handles
 * that the start methods stored.
 */
#include "app/TitleScene.h"

#include "app/FadeManager.h"
#include "app/GashitsuSettingPop.h"
#include "app/LinePop.h"
#include "app/LoadingCoverImage.h"
#include "app/MainEngine.h"
#include "app/MyClickManager.h"
#include "app/MyLoading.h"
#include "app/MyUtil.h"
#include "app/SaveNoticePop.h"
#include "app/SceneController.h"
#include "app/SoundManager.h"
#include "app/TitleSceneLayout.h"
#include "data/MySQL.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "services/AdManager.h"
#include "services/SharePop.h"

using engine::Log;

namespace {

constexpr const char* kConfirm = "ボタン決定音_プニッ";
constexpr const char* kWhistle = "汽車_汽笛音2";

// A popup that was not built counts as hidden. One that is closing still counts as shown until its
// view is switched off.
bool isShown(const engine::Component* pop) {
  return pop && pop->gameObject().activeSelf();
}

// The frame loop of a popup whose bits 1 and 2 (background, return) close it and bit 4 runs its
// action.
template <class Pop, class Action>
void closeOrRun(Pop* pop, Action action) {
  if (!isShown(pop)) return;
  // Closing wins over the action: with flag 6 (return and action together) the popup closes and
  // the action is dropped, as the whole flag is cleared afterwards.
  if (pop->onButtonFlg & (1 | 2)) {
    SoundManager::Instance()->playSE(kConfirm);
    pop->close();
  } else if (pop->onButtonFlg & 4) {
    SoundManager::Instance()->playSE(kConfirm);
    action(*pop);
  }
  pop->onButtonFlg = 0;
}

}  // namespace

// A Ref added to this class has to be added here as well, or it is left out of the remapping.
void TitleScene::remapRefs(const engine::CloneMap& map) {
  SceneBase::remapRefs(map);
  for (auto* ref :
       {&titleUI, &titleUI_bg, &privacyPolicyButton, &lineButton, &shareButton, &logo, &startImage})
    map.remap(*ref);
  for (auto& b : bubbles)
    map.remap(b);
  map.remap(loadingCoverImage);
  map.remap(tavo);
  map.remap(linePop);
  map.remap(sharePop);
  map.remap(gashitsuSettingPop);
  map.remap(saveNoticePop);
}

void TitleScene::onStart() {
  // The layout builds the cover inactive. It is switched on here and stays until _start begins its
  // closing animation.
  if (LoadingCoverImage* cover = loadingCoverImage.get()) cover->gameObject().setActive(true);
  startRoutine(promotionRoutine());
}

engine::Routine TitleScene::promotionRoutine() {
  // Checked once a frame. Without a tavo the first wait is skipped; the second one keeps the call
  // from falling into a running fade.
  while (tavo && !main->tavoPushIOSisStarted)
    co_await engine::NextFrame{};
  while (FadeManager::Instance()->isFading())
    co_await engine::NextFrame{};
  main->callJishaZengamen(adLayer.get());
}

void TitleScene::_start() {
  SceneBase::_start();
  AdManager* ads = AdManager::Instance();
  ads->_chudanFukkiOn = false;
  ads->setHouchiDisp(false, 60);
  SoundManager* sound = SoundManager::Instance();
  sound->stopSEAll();
  sound->stopBGM();
  // The mute is restored before musicRoutine starts the music. The routine sets only the volumes,
  // so a saved mute stays in force.
  applySavedMute();
  statusManager->renderQualityUpdate(world().findModule<engine::RenderSystem>());
  startRoutine(musicRoutine());
  Pro::Instance()->spriteAtlasLoadTitleScene();
  if (LoadingCoverImage* cover = loadingCoverImage.get()) cover->StartCloseAnimation();
  registerButtons();
  if (titleUI) titleUI->setActive(true);
  startLogoAndPrompt();
  _startFlg = true;
  // Moves a button relative to where it stands, so running this twice would shift it twice. The
  // privacy button sits at the top and the other two at the bottom, hence the opposite signs: with
  // adjY 40, 505 becomes 545 and -478 becomes -518.
  auto shift = [](engine::GameObject* g, float dy) {
    if (engine::RectTransform* r = g ? g->rectTransform() : nullptr)
      r->setAnchoredY(r->anchoredPosition().y + dy);
  };
  shift(privacyPolicyButton.get(), adjY);
  shift(lineButton.get(), -adjY);
  shift(shareButton.get(), -adjY);
  startBubbles();
  if (SaveNoticePop* pop = saveNoticePop.get(); pop && main && main->so) pop->openFor(*main->so);
}

bool TitleScene::saveHas(const char* key) const {
  const MySQL* so = main ? main->so : nullptr;
  return so && so->data.find(key) != so->data.end();
}

bool TitleScene::savedInt(const char* key, int& value) const {
  const MySQL* so = main ? main->so : nullptr;
  if (!so) return false;
  auto it = so->data.find(key);
  if (it == so->data.end()) return false;
  // The number may be stored as a 32-bit or 64-bit integer or as a bool, which reads as 0 or 1. On
  // a false return value is left untouched, so the caller's default survives.
  if (const auto* i = std::get_if<std::int32_t>(&it->second))
    value = *i;
  else if (const auto* l = std::get_if<std::int64_t>(&it->second))
    value = static_cast<int>(*l);
  else if (const auto* b = std::get_if<bool>(&it->second))
    value = *b ? 1 : 0;
  else {
    Log::warning("保存値が整数ではありません: ", key);
    return false;
  }
  return true;
}

void TitleScene::applySavedMute() {
  // Only the presence of "loadOK" is tested, not its value. Without it, or without one of the mute
  // keys, the sound manager keeps its current setting.
  if (!saveHas("loadOK")) return;
  SoundManager* sound = SoundManager::Instance();
  int v = 0;
  if (savedInt("bgmMute", v)) sound->volumeBGM.mute = v > 0;
  if (savedInt("seMute", v)) sound->volumeSE.mute = v > 0;
}

engine::Routine TitleScene::musicRoutine() {
  SoundManager* sound = SoundManager::Instance();
  // Both banks are requested before the first wait, so the second does not have to wait for the
  // first. The music starts only when both are loaded.
  sound->loadBGM("bgmresources_titlescene");
  sound->loadSE("seresources_titlescene");
  while (!sound->isLoaded("bgmresources_titlescene"))
    co_await engine::NextFrame{};
  while (!sound->isLoaded("seresources_titlescene"))
    co_await engine::NextFrame{};
  sound->volumeBGM.vol = 1.0f;
  sound->volumeSE.vol = 1.0f;
  sound->playBGM("BGM_珊瑚礁");
}

void TitleScene::registerButtons() {
  MyClickManager* cm = MyClickManager::Instance();
  // Pairs each button with the callback that sets its bit. The background counts as a button too:
  // a tap on it is the start tap.
  const std::pair<engine::GameObject*, void (TitleScene::*)()> buttons[] = {
      {titleUI_bg.get(), &TitleScene::onTitleUI_bg},
      {privacyPolicyButton.get(), &TitleScene::onPrivacyPolicyButton},
      {lineButton.get(), &TitleScene::onLineButton},
      {shareButton.get(), &TitleScene::onShareButton}};
  for (const auto& entry : buttons) {
    // Plain names: Clang 14 cannot capture structured bindings in a lambda.
    engine::GameObject* button = entry.first;
    const auto handler = entry.second;
    if (!button) continue;
    cm->addEventListener(button, [this, handler](const MouseEvent&) { (this->*handler)(); });
    cm->setDownMeido(button, 1);
  }
}

void TitleScene::startLogoAndPrompt() {
  if (engine::RectTransform* r = logo ? logo->rectTransform() : nullptr) {
    r->setAnchoredY(321);
    if (logoSequence) logoSequence->kill();
    // Each loop ends where it began (321 up to 336 and back), so the restart shows no jump. The
    // start value is set beforehand because the first tween moves away from the current position.
    logoSequence = engine::tweens::sequence(world(), this);
    logoSequence->append(engine::tweens::anchorPosY(*r, 336, 1));
    logoSequence->append(engine::tweens::anchorPosY(*r, 321, 1));
    logoSequence->setLoops(-1, engine::LoopType::Restart);
  }
  if (auto* group = startImage ? startImage->getComponent<engine::CanvasGroup>() : nullptr) {
    group->setAlpha(1);
    if (startImageSequence) startImageSequence->kill();
    startImageSequence = engine::tweens::sequence(world(), this);
    // Fades out and back in, one unit of time each way; the prompt ends at full opacity, where the
    // next round starts.
    startImageSequence->append(engine::tweens::fade(*group, 0, 1));
    startImageSequence->append(engine::tweens::fade(*group, 1, 1));
    startImageSequence->setLoops(-1, engine::LoopType::Restart);
  }
}

void TitleScene::startBubbles() {
  for (auto& b : bubbles) {
    if (!b) continue;
    b->setActive(false);
    if (engine::RectTransform* r = b->rectTransform()) r->setAnchoredPosition({BUBBLE_X, BUBBLE_Y});
  }
  bubbleSequencesX.clear();
  bubbleSequencesY.clear();
  auto chain = engine::tweens::sequence(world(), this);
  // The bubbles start 0.5 apart. With six of them the last starts at 2.5, and as one drift lasts
  // 3, they stay evenly spread over the whole loop.
  for (std::size_t k = 0; k < bubbles.size(); ++k)
    chain->insertCallback(0.5f * static_cast<float>(k), [this, k] { startBubble(k); });
}

void TitleScene::startBubble(std::size_t k) {
  engine::GameObject* b = bubbles[k].get();
  // The lists are grown before the early return below, so a bubble without an image still has its
  // slot, holding an empty handle that _remove skips.
  if (bubbleSequencesX.size() <= k) bubbleSequencesX.resize(k + 1);
  if (bubbleSequencesY.size() <= k) bubbleSequencesY.resize(k + 1);
  engine::RectTransform* r = b ? b->rectTransform() : nullptr;
  auto* image = b ? b->getComponent<engine::Image>() : nullptr;
  if (!r || !image) return;
  b->setActive(true);
  auto x = engine::tweens::sequence(world(), this);
  x->append(engine::tweens::anchorPosX(*r, 0, 3));
  x->join(engine::tweens::fade(*image, 0, 3));
  // By now the bubble is at x 0 and fully transparent. It is put back and made opaque again for
  // the next round.
  x->appendCallback([r, image] {
    r->setAnchoredPosition({BUBBLE_X, BUBBLE_Y});
    image->setAlpha(1);
  });
  x->setLoops(-1, engine::LoopType::Restart);
  bubbleSequencesX[k] = x;
  auto y = engine::tweens::sequence(world(), this);
  // Six moves of 0.5 add up to 3, the length of the horizontal drift, so both loops restart
  // together. They are kept apart because the swaying and the drift have different steps.
  for (float to : {82.0f, 72.0f, 82.0f, 72.0f, 82.0f, 72.0f})
    y->append(engine::tweens::anchorPosY(*r, to, 0.5f));
  y->setLoops(-1, engine::LoopType::Restart);
  bubbleSequencesY[k] = y;
}

void TitleScene::onUpdate() {
  ownButtons();
  linePopButtons();
  sharePopButtons();
  gashitsuButtons();
  saveNoticeButtons();
}

void TitleScene::saveNoticeButtons() {
  SaveNoticePop* pop = saveNoticePop.get();
  if (!isShown(pop)) return;
  if (pop->onButtonFlg & 1) {
    SoundManager::Instance()->playSE(kConfirm);
    pop->close();
  }
  pop->onButtonFlg = 0;
}

void TitleScene::ownButtons() {
  SoundManager* sound = SoundManager::Instance();
  // One action per frame, the lowest bit first: flag 9 (start and share) handles the start and
  // drops the share, since the flag is cleared at the end.
  if (onButtonFlg & 1) {
    // A tap during a fade is dropped.
    if (!FadeManager::Instance()->isFading()) {
      sound->playSE(kConfirm);
      int tutorialFlg = 0;
      // The game starts directly only if the save was loaded and has the bit for the finished
      // opening. In the other cases the quality popup comes first, and its OK starts the game.
      if (saveHas("loadOK") && savedInt("tutorialFlg", tutorialFlg) &&
          (tutorialFlg & StatusManager::TUTORIAL_OPENING_END))
        startGame();
      else if (GashitsuSettingPop* pop = gashitsuSettingPop.get())
        pop->open();
    }
  } else if (onButtonFlg & 2) {
    sound->playSE(kConfirm);
    const std::string host = world().module<engine::Platform>().setting("web_domain", "www.dorvalin.example");
    MyUtil::openHostPage("https", host, PRIVACY_POLICY_PATH);
  } else if (onButtonFlg & 4) {
    sound->playSE(kConfirm);
    if (LinePop* pop = linePop.get()) pop->open();
  } else if (onButtonFlg & 8) {
    sound->playSE(kConfirm);
    if (SharePop* pop = sharePop.get()) pop->open_titleScene();
  }
  onButtonFlg = 0;
}

void TitleScene::linePopButtons() {
  closeOrRun(linePop.get(), [](LinePop&) { MyUtil::lineFriend(); });
}

void TitleScene::sharePopButtons() {
  if (SharePop* pop = sharePop.get()) pop->pollButtons();
}

void TitleScene::gashitsuButtons() {
  GashitsuSettingPop* pop = gashitsuSettingPop.get();
  if (!isShown(pop)) return;
  SoundManager* sound = SoundManager::Instance();
  const int flg = pop->onButtonFlg;
  // Cleared at once, because the branches below return early and a bit left standing would act
  // again in the next frame.
  pop->onButtonFlg = 0;
  if (flg & 1) {
    sound->playSE(kConfirm);
    sound->playSE(kWhistle);
    pop->close();
    SceneController::Instance()->toScene("GameScene");
    return;
  }
  // Bits 2, 4 and 8 stand for the qualities 0, 1 and 2. The first match ends the loop, so flag 12
  // sets quality 1.
  for (const auto& [bit, quality] : {std::pair{2, 0}, std::pair{4, 1}, std::pair{8, 2}}) {
    if (!(flg & bit)) continue;
    sound->playSE(kConfirm);
    statusManager->renderQuality = quality;
    statusManager->renderQualityUpdate(world().findModule<engine::RenderSystem>());
    pop->buttonUpdate();
    return;
  }
}

void TitleScene::startGame() {
  SoundManager::Instance()->playSE(kWhistle);
  SceneController::Instance()->toScene("GameScene");
}

void TitleScene::_remove() {
  Log::info("TitleScene._remove()");
  if (LinePop* pop = linePop.get()) pop->_remove();
  if (SharePop* pop = sharePop.get()) pop->_remove();
  if (SaveNoticePop* pop = saveNoticePop.get()) pop->_remove();
  // Resetting the handles after the kill lets a second call pass over them. The base class comes
  // last, after the popups and the title's own loops have been stopped.
  for (auto* seq : {&logoSequence, &startImageSequence})
    if (*seq) (*seq)->kill(), seq->reset();
  for (auto* list : {&bubbleSequencesX, &bubbleSequencesY})
    for (auto& seq : *list)
      if (seq) seq->kill(), seq.reset();
  SceneBase::_remove();
}

void TitleScene::onDestroy() {
  Log::info("TitleScene.OnDestroy()");
  SceneBase::onDestroy();
}

void registerTitleScene() {
  engine::World::current().scenes().registerScene("TitleScene", buildTitleScene);
}
