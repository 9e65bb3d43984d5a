#pragma once
// The sound devices through Qt Multimedia's QAudioOutput in push mode.
#include "vg_av/AudioOutputBackend.h"

#include <QAudioDeviceInfo>
#include <QList>
#include <QPointer>

class QAudioOutput;
class QIODevice;
class QObject;

class QtAudioOutputBackend : public AudioOutputBackend
{
public:
    // The device object is made with owner as its parent.
    explicit QtAudioOutputBackend(QObject* owner);
    ~QtAudioOutputBackend() override;

    QStringList deviceNames() const override;
    OpenResult open(int index, const QAudioFormat& format) override;
    void close() override;
    bool isOpen() const override { return m_io != nullptr; }
    int periodSize() const override;
    int bytesFree() const override;
    qint64 write(const char* data, qint64 size) override;
    double volume() const override;
    void setVolume(double volume) override;

private:
    QObject* m_owner;
    QList<QAudioDeviceInfo> m_devices;
    QPointer<QAudioOutput> m_output;
    QIODevice* m_io = nullptr;
};
