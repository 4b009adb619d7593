#include "board/progression/AnimalListScroll.h"

void AnimalListScroll::Start() {
  startFromTop(10);
}

void AnimalListScroll::SetSize() {
  setSizeWithInset(10);
}
