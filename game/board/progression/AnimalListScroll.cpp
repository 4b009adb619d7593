/*
 * Supplies the start-up and size rule that override those of the base list.
 */
#include "board/progression/AnimalListScroll.h"

void AnimalListScroll::Start() {
  startFromTop(false);
}

void AnimalListScroll::SetSize() {
  setSizeWithInset(10, 40);
}
