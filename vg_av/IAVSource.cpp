/*
 * Defines the source's destructor; leaving the registry is left to the base class.
 */
#include "vg_av/IAVSource.h"

IAVSource::~IAVSource() = default;
