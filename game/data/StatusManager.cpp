#include "data/StatusManager.h"

void StatusManager::dataSave() {}
