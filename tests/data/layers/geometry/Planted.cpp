// An upward include the layer check must report.
#include "canvas/Item.h"
#include "geometry/Fine.h"
