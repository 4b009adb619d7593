#include "depot/PartsListScroll.h"

void PartsListScroll::Start() {
  startFromTop(40);
}

void PartsListScroll::SetSize() {
  setSizeWithInset(40);
}
