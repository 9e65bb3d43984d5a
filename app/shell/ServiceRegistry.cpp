/*
 * Creates the one service map when it is first asked for.
 */
#include "app/shell/ServiceRegistry.h"

ServiceMap& serviceRegistry()
{
    static ServiceMap map;
    return map;
}
