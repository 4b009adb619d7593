/*
 * Shows and hides the web interstitial panel around an ad slot. BaseInterAdMC pauses the sound,
 * picks the slot and starts it on AdDummy; its _stop undoes this, puts the panel away for reuse
 * and has AdManager restore the other slots. InterAdMC adds two endless animations, the signboard
 * and the train. buildInterAdMC assembles the object tree in code, and the registered template
 * lets AdManager instantiate it by name.
 */
#include "services/InterAdMC.h"

#include "app/GSystemEvent.h"
#include "app/MyClickManager.h"
#include "app/MyEventDispatcher.h"
#include "app/SoundManager.h"
#include "data/Pro.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "services/AdManager.h"
#include "services/UniWebAd.h"

using namespace engine;

void BaseInterAdMC::remapRefs(const CloneMap& map) {
  map.remap(AdDummy);
  map.remap(closeButton);
  map.remap(ad);
}

void BaseInterAdMC::onStart() {
  if (GameObject* button = closeButton.get()) {
    MyClickManager::Instance()->addEventListener(button, [this](const MouseEvent&) { onCloseButton(); });
    MyClickManager::Instance()->setDownMeido(button, 1);
  }
  // A slot component on the panel itself is preferred; if there is none, _start takes the
  // manager's interWebView.
  if (!ad) ad = Ref<UniWebAd>(gameObject().getComponent<UniWebAd>());
}

void BaseInterAdMC::_start() {
  Log::info("InterADMC._start!");
  _isStart = true;
  SoundManager::Instance()->chudan();
  // _stop empties this reference, so a reused panel picks its slot again at each showing.
  if (!ad) ad = AdManager::Instance()->interWebView;
  transform().setPosition({0, 0, 0});
  transform().setLocalPosition({0, 0, 0});
  transform().setLocalScale(1);
  transform().setLocalRotation(glm::quat(1, 0, 0, 0));
  gameObject().setActive(true);
  if (UniWebAd* slot = ad.get()) slot->_start(AdDummy.get());
}

void BaseInterAdMC::_stop() {
  Log::info("InterADMC._stop!");
  // The close button path can run _stop twice, once directly and once through AdManager's close
  // listener. Remembering the old state lets the sound resume only for the first.
  const bool wasStarted = _isStart;
  _isStart = false;
  if (wasStarted) SoundManager::Instance()->fukki();
  // During destruction the object must not be moved or reparented. Otherwise the panel leaves the
  // scene's ad layer and is kept across loads, so that it outlives the scene and can be shown
  // again.
  if (!destroyed) {
    transform().setPosition({-10000, -10000, -10000});
    transform().setParent(nullptr, true);
    world().keepAcrossLoads(&gameObject());
    gameObject().setActive(false);
  }
  if (UniWebAd* slot = ad.get()) slot->_stop();
  ad = {};
  // Comes after the panel's own slot is stopped and brings back the slots that callInterAdMC
  // parked.
  AdManager::Instance()->fukkiAll();
}

void BaseInterAdMC::_reload() {
  if (UniWebAd* slot = ad.get()) slot->_reload();
}

void BaseInterAdMC::onCloseButton() {
  // In an interstitial scene only the slot is stopped and the panel stays up. Either way the close
  // event goes out, which is what AdManager waits for.
  if (!_inInterAdScene)
    _stop();
  else if (UniWebAd* slot = ad.get())
    slot->_stop();
  MyEventDispatcher::Instance()->dispatchEvent(GSystemEvent(GSystemEvent::CLOSE_INTERAD_MC), 0);
}

void BaseInterAdMC::onDestroy() {
  // Set before _stop so that it skips the transform work but still resumes the sound and restores
  // the slots.
  destroyed = true;
  if (_isStart) _stop();
}

void InterAdMC::remapRefs(const CloneMap& map) {
  BaseInterAdMC::remapRefs(map);
  map.remap(titleImage);
  map.remap(trainImage);
}

namespace {

const Sprite* art(const char* name) {
  SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  // Without the atlas the result is null, and setSprite passes that null on to the image.
  return atlas ? atlas->find(name) : nullptr;
}

void setSprite(const Ref<GameObject>& object, const char* name) {
  if (GameObject* o = object.get())
    if (Image* image = o->getComponent<Image>()) image->setSprite(art(name));
}

}  // namespace

void InterAdMC::_start() {
  BaseInterAdMC::_start();
  setSprite(titleImage, "ひとやすみインステ画面_看板a");
  // The sequence loops without end, so one left from an earlier showing would go on swapping the
  // picture beside the new one.
  if (titleImageSequence) titleImageSequence->kill();
  titleImageSequence = tweens::sequence(world(), this);
  // Picture a is already set above, so the loop waits first: a for 1 s, b for 1 s, then a again, a
  // cycle of 2 s.
  titleImageSequence->appendInterval(1);
  titleImageSequence->appendCallback([this] { setSprite(titleImage, "ひとやすみインステ画面_看板b"); });
  titleImageSequence->appendInterval(1);
  titleImageSequence->appendCallback([this] { setSprite(titleImage, "ひとやすみインステ画面_看板a"); });
  titleImageSequence->setLoops(-1);
  if (trainImageSequence) trainImageSequence->kill();
  if (GameObject* train = trainImage.get()) {
    CanvasGroup* group = train->getComponent<CanvasGroup>();
    if (group) {
      // A killed fade can leave the alpha anywhere between 0.5 and 1. Starting from 1, each 2 s
      // cycle dims to 0.5 and returns.
      group->setAlpha(1);
      trainImageSequence = tweens::sequence(world(), this);
      trainImageSequence->append(tweens::fade(*group, 0.5f, 1));
      trainImageSequence->append(tweens::fade(*group, 1, 1));
      trainImageSequence->setLoops(-1);
    }
  }
}

void InterAdMC::_stop() {
  BaseInterAdMC::_stop();
  // Neither sequence ends by itself, so both are killed when the panel closes.
  if (titleImageSequence) titleImageSequence->kill();
  if (trainImageSequence) trainImageSequence->kill();
}

InterAdMC* buildInterAdMC(World& world, GameObject* parent, const std::string& name) {
  GameObject* root = parent ? ui::fill(parent, name) : world.createUIObject(name);
  if (!parent) root->rectTransform()->stretch();
  auto* panel = root->addComponent<InterAdMC>();
  Image* bg = ui::image(root, "bg", Color(0, 0.05f, 0.12f, 0.75f), {0, 0}, {4000, 4000});
  bg->gameObject().rectTransform()->stretch(-2000, -2000, -2000, -2000);
  ui::image(root, "board", Color(1, 1, 1), {0, -20}, {640, 940}, art("ひとやすみインステ画面_ボード"));
  Image* title = ui::image(root, "titleImage", Color(1, 1, 1), {0, 405}, {420, 130}, art("ひとやすみインステ画面_看板a"));
  title->setRaycastTarget(false);
  Text* label = ui::text(&title->gameObject(), "label", "ひとやすみ", 46, Color::rgb255(90, 50, 20), {0, -4},
                         {400, 90});
  label->setBold(true);
  label->setRaycastTarget(false);
  // Has the size addRectangle(600) gives the interstitial slot, 600 by 500, and is the object
  // handed to the slot in _start.
  Image* dummy = ui::image(root, "AdDummy", Color(1, 1, 1, 0.2f), {0, 60}, {600, 500});
  dummy->setRaycastTarget(false);
  GameObject* train = ui::node(root, "trainImage", {0, -300}, {360, 120});
  train->addComponent<CanvasGroup>();
  ui::image(train, "picture", Color(1, 1, 1), {0, 0}, {360, 120}, art("ひとやすみインステ画面_電車"))
      ->setRaycastTarget(false);
  Button* close = ui::button(root, "closeButton", Color(1, 1, 1), {0, -420}, {260, 84},
                             art("ひとやすみインステ画面_とじるボタン"));
  Text* closeLabel = ui::text(&close->gameObject(), "label", "とじる", 32, Color(1, 1, 1), {0, 2}, {260, 84});
  closeLabel->setBold(true);
  // The label covers the whole button, so it must not catch the touches meant for it.
  closeLabel->setRaycastTarget(false);
  panel->AdDummy = Ref<GameObject>(&dummy->gameObject());
  panel->closeButton = Ref<GameObject>(&close->gameObject());
  panel->titleImage = Ref<GameObject>(&title->gameObject());
  panel->trainImage = Ref<GameObject>(train);
  // Built hidden; _start switches the panel on.
  root->setActive(false);
  return panel;
}

void registerInterAdMCTemplate() {
  // Both names must match the lookup in AdManager::callInterAdMC, and the registration has to come
  // before the first showing.
  AssetManager::registerTemplate("resources", "InterAdMC", [](World& world) {
    return &buildInterAdMC(world, nullptr, "InterAdMC")->gameObject();
  });
}
