/*
 * Holds the program-wide factory flag, which starts switched off.
 */
#include "app/FactoryMode.h"

bool factoryMode = false;
