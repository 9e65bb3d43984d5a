/*
 * Reports the reflected type through which this section's fields are reached.
 */
#include "ConfigTools.h"

rttr::type ConfigTools::getConfigType() const
{
    return rttr::type::get<ConfigTools>();
}
