#include "app/Singleton.h"
