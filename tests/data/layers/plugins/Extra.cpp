// A new top-level folder that no layer holds.
#include "geometry/Fine.h"
