/*
 * Feeds one stream's packets from a demuxer to a decoder and passes the decoded frames to a
 * callback.
 */
#include "MediaDecoding.h"

#include "vg_av/mxav/AVDecoder.h"
#include "vg_av/mxav/AVDemuxer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace mediatest {

void decodeStream(mxav::AVDemuxer& demuxer, mxav::AVDecoder& decoder, const AVStream* stream,
                  const std::function<void(const AVFrame*)>& onFrame)
{
    // One decode call can yield several frames: its result announces the first, and nextFrame
    // fetches the others.
    const auto handOn = [&](bool produced) {
        for (bool more = produced; more; more = decoder.nextFrame())
            onFrame(decoder.frame());
    };
    while (demuxer.readFrame()) {
        if (demuxer.packet()->stream_index == stream->index)
            handOn(decoder.decode(demuxer.packet()));
    }
    // A null packet makes the decoder release the frames it still holds back.
    handOn(decoder.decode(nullptr));
}

} // namespace mediatest
