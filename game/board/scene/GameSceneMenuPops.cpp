// The menu, the how-to-play sheet and the ending: their bits, read and cleared each frame.
#include "board/scene/GameScene.h"

#include "services/SharePop.h"

#include "app/MyUtil.h"
#include "app/SoundManager.h"
#include "board/events/EndingEnsyutsu.h"
#include "board/hud/HelpPop.h"
#include "board/hud/LogPop.h"
#include "board/hud/MenuPop.h"
#include "board/scene/BoardViews.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

void GameScene::menuPopButtonUpdate() {
  // 0x400 stands second so that both closing bits win over the rest: flags 0x402 close the menu
  // and leave the BGM setting alone.
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(menuPop),
                                           {1, 0x400, 2, 4, 8, 0x10, 0x20, 0x40, 0x80, 0x100, 0x200});
  if (bit == 0) return;
  confirm();
  StatusManager* st = StatusManager::Instance();
  SoundManager* sound = SoundManager::Instance();
  MenuPop& menu = *menuPop;
  switch (bit) {
    case 1:
    case 0x400:
      menu.close();
      break;
    case 2:
      // The mute lives in two places, as 0 or 1 in the player state and as a bool in the sound
      // manager; both must change together or the menu and the sound would disagree.
      st->bgmMute = st->bgmMute == 0 ? 1 : 0;
      sound->volumeBGM.mute = st->bgmMute > 0;
      menu.buttonUpdate();
      break;
    case 4:
      st->seMute = st->seMute == 0 ? 1 : 0;
      sound->volumeSE.mute = st->seMute > 0;
      menu.buttonUpdate();
      break;
    case 8:
      if (HelpPop* help = helpPop.get()) help->open();
      break;
    case 0x10:
    case 0x20:
    case 0x40:
      // The three bits map to quality 0, 1 and 2, so 0x20 gives 1. The value is stored first
      // because renderQualityUpdate() is handed only the render system, not the new quality.
      st->renderQuality = bit == 0x10 ? 0 : bit == 0x20 ? 1 : 2;
      st->renderQualityUpdate(world().findModule<engine::RenderSystem>());
      menu.buttonUpdate();
      break;
    case 0x80:
      MyUtil::lineFriend();
      break;
    case 0x100:
      MyUtil::_review();
      break;
    // Only 0x200 arrives here. The menu stays open under the share popup.
    default:
      if (SharePop* share = sharePop.get()) share->open_menuPop();
      break;
  }
}

void GameScene::helpPopButtonUpdate() {
  // The two closing bits, 1 and 0x20, come before the page choices and both end in the default
  // branch.
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(helpPop), {1, 0x20, 2, 4, 8, 0x10});
  if (bit == 0) return;
  confirm();
  HelpPop& help = *helpPop;
  switch (bit) {
    case 2: help.selectAsobikata(); break;
    case 4: help.selectSyaryoukichi(); break;
    case 8: help.selectAnimal(); break;
    case 0x10: help.selectCoinTani(); break;
    default: help.close(); break;
  }
}

void GameScene::endingEnsyutsuButtonUpdate() {
  // Closing wins over sharing when both bits are set.
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(endingEnsyutsu), {1, 2});
  if (bit == 0) return;
  confirm();
  if (bit == 1)
    endingEnsyutsu->close();
  else
    if (SharePop* share = sharePop.get()) share->open_endingEnsyutsu();  // over the ending, which stays
}

void GameScene::logPopButtonUpdate() {
  if (!(BoardViews::takeBits(logPop) & 1)) return;
  confirm();
  logPop->close();
}
