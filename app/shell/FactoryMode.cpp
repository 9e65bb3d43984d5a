#include "app/shell/FactoryMode.h"

bool factoryMode = false;
