#pragma once
// What the libavcodec decoder and encoder share: their own copy of a codec context, the codec it
// opens with and the options it opens with, until they are freed again.
#include <QByteArray>

extern "C" {
#include <libavcodec/codec_id.h>
}

struct AVCodec;
struct AVCodecContext;
struct AVDictionary;

namespace mxav {

class AVCodecSetup
{
public:
    // owner names the class in the failure lines ("vg_av/mxav/<owner>").
    explicit AVCodecSetup(const char* owner);
    AVCodecSetup(const AVCodecSetup&) = delete;
    AVCodecSetup& operator=(const AVCodecSetup&) = delete;
    ~AVCodecSetup();

    AVCodecContext* context() const { return m_ctx; }
    const AVCodec* codec() const { return m_codec; }
    bool isOpen() const { return m_opened; }

    using FindCodec = const AVCodec* (*)(AVCodecID);
    // Copies source into the own context, to be opened with the source's codec or else the one
    // find gives for its id. The own context is made on first use, with the codec's private
    // options when withCodecOptions (an encoder tunes them). False when there is no context or
    // the copy failed (logged). A null source frees the context.
    bool copyContext(const AVCodecContext* source, FindCodec find, bool withCodecOptions);
    // Puts the context and codec in place of the current ones (the old context is freed).
    void replaceContext(AVCodecContext* context, const AVCodec* codec);
    void setOptions(const AVDictionary* options);
    // Opens the codec with the options, once; false when there is nothing to open, it is open
    // already or libavcodec refuses (logged).
    bool open();
    // The opened codec at debug level, under the caller's function name: a video line has
    // videoDetail (empty, or ending in a comma) ahead of the pixel format.
    void logOpened(const char* function, const QByteArray& videoDetail) const;
    // Frees the context and the options.
    void close();

private:
    const QByteArray m_file;
    AVCodecContext* m_ctx = nullptr;
    const AVCodec* m_codec = nullptr;
    AVDictionary* m_dict = nullptr;
    bool m_opened = false;
};

} // namespace mxav
