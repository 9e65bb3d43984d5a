/*
 * Hands out the RTTR type whose properties serialize walks.
 */
#include "QM44AF110.h"

rttr::type QM44AF110::getConfigType() const
{
    return rttr::type::get<QM44AF110>();
}
