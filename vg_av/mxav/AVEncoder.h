#pragma once
// Encodes frames into compressed packets.
struct AVCodecContext;
struct AVDictionary;
struct AVFrame;
struct AVPacket;

namespace mxav {

class AVEncoder
{
public:
    AVEncoder() = default;
    AVEncoder(const AVEncoder&) = delete;
    AVEncoder& operator=(const AVEncoder&) = delete;
    virtual ~AVEncoder();

    virtual bool open() = 0;
    virtual bool close() = 0;
    virtual bool isOpen() const = 0;
    virtual bool isEof() const { return false; }
    virtual bool isDraining() const { return false; }
    virtual AVCodecContext* codecContext() const = 0;
    virtual void setCodecContext(const AVCodecContext* context) = 0;
    virtual void flush() {}
    virtual void setOptions(const AVDictionary*) {}
    // A null frame drains the encoder.
    virtual bool sendFrame(const AVFrame* frame) = 0;
    virtual bool receivePacket() = 0;
    // Sends the frame and receives what comes out; packet() then holds the newest packet.
    virtual bool encode(const AVFrame* frame) = 0;
    virtual AVPacket* packet() const = 0;
    virtual int lastError() const = 0;
};

} // namespace mxav
