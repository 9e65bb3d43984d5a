#pragma once
// Turns the compressed packets of one stream into decoded frames.
struct AVCodecContext;
struct AVDictionary;
struct AVFrame;
struct AVPacket;
struct AVStream;

namespace mxav {

class AVDecoder
{
public:
    AVDecoder() = default;
    AVDecoder(const AVDecoder&) = delete;
    AVDecoder& operator=(const AVDecoder&) = delete;
    virtual ~AVDecoder();

    virtual bool open() = 0;
    virtual bool close() = 0;
    virtual bool isOpen() const = 0;
    virtual bool isDraining() const = 0;
    virtual bool isEof() const = 0;
    virtual AVCodecContext* codecContext() const { return nullptr; }
    // Takes a copy of the context; called on a closed decoder.
    virtual void setCodecContext(const AVCodecContext* context) = 0;
    virtual void setOptions(const AVDictionary* options) = 0;
    // A null packet drains the decoder.
    virtual bool sendPacket(const AVPacket* packet) = 0;
    virtual bool receiveFrame() = 0;
    virtual void flush() {}
    // Sends the packet and collects every frame it yields (all remaining ones when draining);
    // true when it yielded at least one. frame() then holds the first of them.
    virtual bool decode(const AVPacket* packet) = 0;
    virtual AVFrame* frame() const = 0;
    // Moves frame() on to the next frame collected by decode: false when none is left.
    virtual bool nextFrame() = 0;
    virtual int lastError() const = 0;
};

// Gives the decoder the codec context of the stream and opens it.
bool openForStream(AVDecoder& decoder, const AVStream* stream);

} // namespace mxav
