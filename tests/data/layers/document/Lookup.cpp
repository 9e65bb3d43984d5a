// Reaching the application object from below it.
#include "geometry/Fine.h"
void f() { auto* app = qobject_cast<VgApplication*>(QCoreApplication::instance()); }
