/*
 * Starts through startFromTop and sizes the list with zero insets.
 */
#include "board/progression/MokuhyouListScroll.h"

void MokuhyouListScroll::Start() {
  startFromTop(true);
}

void MokuhyouListScroll::SetSize() {
  setSizeWithInset(0, 0);
}
