#pragma once
// A custom byte source that FFmpeg reads through an AVIOContext; custom openers of the demuxer
// hand one out for inputs that FFmpeg's own protocols cannot read.
#include <QtGlobal>

struct AVIOContext;

namespace mxav {

class AVMediaIO
{
public:
    AVMediaIO() = default;
    AVMediaIO(const AVMediaIO&) = delete;
    AVMediaIO& operator=(const AVMediaIO&) = delete;
    virtual ~AVMediaIO();

    virtual bool isSeekable() const { return false; }
    virtual bool isWritable() const { return false; }
    // A growing source is never offered to FFmpeg as seekable.
    virtual bool isGrowing() const { return false; }
    virtual qint64 read(char* data, qint64 maxSize);
    virtual qint64 write(const char* data, qint64 size);
    // whence as in fseek.
    virtual bool seek(qint64 offset, int whence);
    virtual qint64 position() const = 0;
    virtual qint64 size() const = 0;

    int accessMode() const { return m_accessMode; }
    void setAccessMode(int mode);
    int bufferSize() const { return m_bufferSize; }
    void setBufferSize(int size);

    // Made on first request with a buffer of bufferSize bytes (32768 when not above 0); owned.
    AVIOContext* avioContext();

private:
    AVIOContext* m_avio = nullptr;
    int m_accessMode = 0; // 1: write access
    int m_bufferSize = -1;
};

// FFmpeg's seek callback for an AVMediaIO.
int64_t av_seek(void* opaque, int64_t offset, int whence);

} // namespace mxav
