// A vision library reaching into the program and into Qt.
#include "geometry/Fine.h"
#include <QImage>
#include <vector>
