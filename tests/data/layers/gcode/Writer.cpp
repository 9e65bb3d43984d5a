// Looking a peer up in the service registry instead of being handed it.
#include "geometry/Fine.h"
void f() { auto* settings = findService<SystemConfigCtl>(serviceRegistry()); }
