#pragma once
// Decoding helpers for the tests and benchmarks.
#include <functional>

struct AVFrame;
struct AVStream;

namespace mxav {
class AVDecoder;
class AVDemuxer;
} // namespace mxav

namespace mediatest {

// Reads the demuxer to its end, decoding the stream's packets and draining at the end;
// every frame goes to onFrame, in order.
void decodeStream(mxav::AVDemuxer& demuxer, mxav::AVDecoder& decoder, const AVStream* stream,
                  const std::function<void(const AVFrame*)>& onFrame);

} // namespace mediatest
