#pragma once
// The sink side of the media object model; castable from a QObject by interface id. The frame
// stays the caller's: a sink that needs it later takes its own reference or copy.
#include "vg_av/IAVObject.h"

#include <QtPlugin>

struct AVFrame;

class IAVSink : public IAVObject
{
public:
    IAVSink() = default;
    ~IAVSink() override;
    // A video frame from the source sourceId; a null frame asks the sink to drop its picture.
    virtual bool sendFrameV(int sourceId, const AVFrame* frame);
    virtual bool sendFrameA(int sourceId, const AVFrame* frame);
    // Drops all audio buffered so far.
    virtual void resetAudio();
};

Q_DECLARE_INTERFACE(IAVSink, "IAVSink")
