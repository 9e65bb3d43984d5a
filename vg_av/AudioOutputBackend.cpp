/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "vg_av/AudioOutputBackend.h"

AudioOutputBackend::~AudioOutputBackend() = default;
