// Reaching the application object by a plain cast.
#include "canvas/Item.h"
void f() { auto* app = static_cast<VgApplication*>(qApp); }
