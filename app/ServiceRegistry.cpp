/*
 * Hands out the program's one service map, created on first use.
 */
#include "app/ServiceRegistry.h"

ServiceMap& serviceRegistry()
{
    static ServiceMap map;
    return map;
}
