// A room of the engravers that the order does not rank.
#include "device/Link.h"
