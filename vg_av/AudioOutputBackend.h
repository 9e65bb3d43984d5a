#pragma once
// The sound device an audio output writes to in push mode; tests put a fake one in its place.
#include <QStringList>
#include <QtGlobal>

class QAudioFormat;

class AudioOutputBackend
{
public:
    enum class OpenResult { Opened, FormatNotSupported, Failed };

    AudioOutputBackend() = default;
    AudioOutputBackend(const AudioOutputBackend&) = delete;
    AudioOutputBackend& operator=(const AudioOutputBackend&) = delete;
    virtual ~AudioOutputBackend();

    // The output devices, as found once when the backend was made.
    virtual QStringList deviceNames() const = 0;
    // Closes the current device and opens the one at index.
    virtual OpenResult open(int index, const QAudioFormat& format) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Bytes the device takes best at once, and bytes it has room for now.
    virtual int periodSize() const = 0;
    virtual int bytesFree() const = 0;
    virtual qint64 write(const char* data, qint64 size) = 0;
    // Linear, 0.0 silent to 1.0 full.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
};
