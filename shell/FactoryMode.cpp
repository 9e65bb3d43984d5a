/*
 * Defines the one program-wide flag, which starts out false.
 */
#include "shell/FactoryMode.h"

bool factoryMode = false;
