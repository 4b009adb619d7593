/*
 * Polls the share and review popups and passes their button presses on. The share popup reads its
 * own buttons, while the review popup's bits are taken here and one of them is acted on.
 */
#include "board/scene/GameScene.h"

#include "app/MyUtil.h"
#include "board/progression/AnimalGetKanryouEnsyutsu.h"
#include "board/progression/StationKaihouKanryouEnsyutsu.h"
#include "board/scene/BoardViews.h"
#include "services/ReviewPop.h"
#include "services/SharePop.h"

void GameScene::sharePopUpdate() {
  SharePop* pop = sharePop.get();
  if (!pop) return;
  // Closing over a presentation that shows the rectangle slot starts the slot again.
  if (!pop->rectangleBehind)
    pop->rectangleBehind = [this] {
      return BoardViews::shown(stationKaihouKanryouEnsyutsu) || BoardViews::shown(animalGetKanryouEnsyutsu);
    };
  pop->pollButtons();
}

void GameScene::reviewPopUpdate() {
  ReviewPop* pop = BoardViews::shown(reviewPop);
  if (!pop) return;
  // Panel 1's buttons 2 and 3 lead to the same place.
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(reviewPop), {1, 6, 8, 0x10, 0x20});
  if (bit == 0) return;
  confirm();
  switch (bit) {
    case 1:
      pop->button1Push();
      break;
    case 6:
      pop->button23Push();
      break;
    case 8:
      // Bits 8 and 0x10 both end in button45Push; only 8 calls the review function first.
      MyUtil::_review();
      pop->button45Push();
      break;
    case 0x10:
      pop->button45Push();
      break;
    default:
      pop->close();
      break;
  }
}
