/*
 * Sets where the parts scroll starts and its two insets of 40.
 */
#include "depot/PartsListScroll.h"

void PartsListScroll::Start() {
  startFromTop(false);
}

void PartsListScroll::SetSize() {
  setSizeWithInset(40, 40);
}
