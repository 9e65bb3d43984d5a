#pragma once
// The vector type and the point converters are compiled into vxgeom and vxfill alike, and each
// library exports its own copy (each is linked with -Bsymbolic so it uses its own).
#define GRAPHICS_EXPORT __attribute__((visibility("default")))
