/*
 * Reports the reflected type whose properties the reader walks for this section.
 */
#include "ConfigLogger.h"

rttr::type ConfigLogger::getConfigType() const
{
    return rttr::type::get<ConfigLogger>();
}
