#pragma once
// Changes the tempo of interleaved signed 16-bit audio without changing its pitch (SoundTouch).
// Not locked: each user keeps it on one thread at a time.
#include <QObject>

#include <memory>

class QAudioFormat;
struct AVFrame;
class AudioTempoSoundTouchPrivate;

class AudioTempoSoundTouch : public QObject
{
    Q_OBJECT
public:
    explicit AudioTempoSoundTouch(QObject* parent = nullptr);
    ~AudioTempoSoundTouch() override;

    // The staging buffer's size in bytes (4 MiB unless set before open).
    void setStagingBufferSize(int bytes);
    // Prepares the library for the format; false when already open.
    bool open(const QAudioFormat& format);
    // Feeds one frame in the format given to open at the given tempo; always true.
    bool process(const AVFrame* frame, double tempo);
    // Everything the library can give, as one frame owned by this object (valid until the next
    // call); a frame without samples when nothing came out.
    AVFrame* frame();
    void clear();
    int numUnprocessedSamples() const;

private:
    std::shared_ptr<AudioTempoSoundTouchPrivate> d;
};
