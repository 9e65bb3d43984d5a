/*
 * Keeps at most one QAudioOutput open and writes samples to the QIODevice it returns. The device
 * list is read once at construction, and deviceNames and open share its order. While closed, the
 * queries answer zero and write answers -1.
 */
#include "vg_av/QtAudioOutputBackend.h"

#include <QAudioOutput>

QtAudioOutputBackend::QtAudioOutputBackend(QObject* owner)
    : m_owner(owner), m_devices(QAudioDeviceInfo::availableDevices(QAudio::AudioOutput))
{
}

QtAudioOutputBackend::~QtAudioOutputBackend()
{
    close();
}

QStringList QtAudioOutputBackend::deviceNames() const
{
    QStringList names;
    for (const QAudioDeviceInfo& device : m_devices)
        names << device.deviceName();
    return names;
}

AudioOutputBackend::OpenResult QtAudioOutputBackend::open(int index, const QAudioFormat& format)
{
    close();
    // The index counts in the order of deviceNames and must lie within that list, since at() does
    // no recovery.
    const QAudioDeviceInfo& device = m_devices.at(index);
    if (!device.isFormatSupported(format))
        return OpenResult::FormatNotSupported;
    m_output = new QAudioOutput(device, format, m_owner);
    // The returned QIODevice belongs to the QAudioOutput, so it is never deleted on its own.
    m_io = m_output->start();
    // A device that cannot be reached (no sound server) is no device.
    if (!m_io || m_output->error() != QAudio::NoError) {
        close();
        return OpenResult::Failed;
    }
    return OpenResult::Opened;
}

void QtAudioOutputBackend::close()
{
    // Deletion waits for the event loop, but the pointers are cleared at once.
    if (m_output)
        m_output->deleteLater();
    m_output = nullptr;
    m_io = nullptr;
}

int QtAudioOutputBackend::periodSize() const
{
    return m_output ? m_output->periodSize() : 0;
}

int QtAudioOutputBackend::bytesFree() const
{
    return m_output ? m_output->bytesFree() : 0;
}

qint64 QtAudioOutputBackend::write(const char* data, qint64 size)
{
    // The result can be smaller than size, so the caller has to keep the rest.
    return m_io ? m_io->write(data, size) : -1;
}

double QtAudioOutputBackend::volume() const
{
    return m_output ? m_output->volume() : 0.0;
}

void QtAudioOutputBackend::setVolume(double volume)
{
    if (m_output)
        m_output->setVolume(volume);
}
