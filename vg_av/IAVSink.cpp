/*
 * Default answers that refuse both kinds of frame, so a sink overrides only what it handles.
 */
#include "vg_av/IAVSink.h"

IAVSink::~IAVSink() = default;

bool IAVSink::sendFrameV(int, const AVFrame*)
{
    return false;
}

bool IAVSink::sendFrameA(int, const AVFrame*)
{
    return false;
}

void IAVSink::resetAudio() {}
