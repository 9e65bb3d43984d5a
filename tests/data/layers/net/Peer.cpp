// A lower rank reaching up into a higher one.
#include "device/Link.h"
