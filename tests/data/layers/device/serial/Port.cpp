// A room of the engravers reaching up to the connections above it.
#include "device/Link.h"
