/*
 * Bridges FFmpeg's byte callbacks to the virtual methods of an AVMediaIO, which travels as the
 * opaque pointer. The base versions of read, write and seek transfer nothing and refuse, so a
 * subclass overrides what it supports.
 */
#include "vg_av/mxav/AVMediaIO.h"

#include "vg_av/mxav/MXAV_Global.h"

#include <QDebug>

#include <cstdio>

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace {

int readPacket(void* opaque, uint8_t* buffer, int size)
{
    const qint64 count = static_cast<mxav::AVMediaIO*>(opaque)->read(reinterpret_cast<char*>(buffer), size);
    // FFmpeg 5 wants the end of a stream as AVERROR_EOF, never as 0 bytes.
    return count > 0 ? int(count) : (count == 0 ? AVERROR_EOF : int(count));
}

int writePacket(void* opaque, uint8_t* buffer, int size)
{
    return int(static_cast<mxav::AVMediaIO*>(opaque)->write(reinterpret_cast<const char*>(buffer), size));
}

} // namespace

namespace mxav {

AVMediaIO::~AVMediaIO()
{
    if (m_avio) {
        // FFmpeg may have replaced the buffer since it was allocated, so it is freed through the
        // context; avio_context_free does not free it.
        av_freep(&m_avio->buffer);
        avio_context_free(&m_avio);
    }
}

qint64 AVMediaIO::read(char*, qint64)
{
    return 0;
}

qint64 AVMediaIO::write(const char*, qint64)
{
    return 0;
}

bool AVMediaIO::seek(qint64, int)
{
    return false;
}

void AVMediaIO::setAccessMode(int mode)
{
    if (m_accessMode != mode)
        m_accessMode = mode;
}

void AVMediaIO::setBufferSize(int size)
{
    if (m_bufferSize != size)
        m_bufferSize = size;
}

// Access mode, buffer size and seekability are read just once, when the context is made; later
// changes have no effect on it.
AVIOContext* AVMediaIO::avioContext()
{
    if (m_avio)
        return m_avio;
    const int size = m_bufferSize > 0 ? m_bufferSize : 32768;
    auto* buffer = static_cast<unsigned char*>(av_malloc(size_t(size)));
    if (!buffer)
        return nullptr;
    const int writeFlag = (m_accessMode == 1 && isWritable()) ? 1 : 0;
    m_avio = avio_alloc_context(buffer, size, writeFlag, this, readPacket, writeFlag ? writePacket : nullptr,
                                av_seek);
    if (!m_avio) {
        av_free(buffer);
        return nullptr;
    }
    m_avio->seekable = (isSeekable() && !isGrowing()) ? AVIO_SEEKABLE_NORMAL : 0;
    return m_avio;
}

// Besides moving, FFmpeg uses this to ask for the size with AVSEEK_SIZE, where 0 stands for
// unknown. A successful move returns the new position, and failures return -1.
int64_t av_seek(void* opaque, int64_t offset, int whence)
{
    auto* io = static_cast<AVMediaIO*>(opaque);
    // The force bit is a hint added to whence and would spoil the comparisons below.
    whence &= ~AVSEEK_FORCE;
    if (whence == SEEK_SET && offset < 0)
        return -1;
    if (!io->isSeekable()) {
        qWarning("[%s] - Can not seek. AVMediaIO is not a seekable IO", MXAV_FUNC);
        return -1;
    }
    if (whence == AVSEEK_SIZE) {
        const qint64 size = io->size();
        return size > 0 ? size : 0;
    }
    return io->seek(offset, whence) ? io->position() : -1;
}

} // namespace mxav
