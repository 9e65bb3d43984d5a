/*
 * Stores what picture sources share (settings, photo size, selected camera name, camera list and
 * status) and leaves taking pictures to subclasses, sending the status and the list out as signals
 * after the new value is stored, so a directly connected slot that calls the getter already sees
 * it.
 */
#include "camera/VGImageCaptureBase.h"

VGImageCaptureBase::VGImageCaptureBase(QObject* parent) : QObject(parent)
{
    // Queued connections to the status signal need the type known by name.
    qRegisterMetaType<CaptureStatus>();
    qRegisterMetaType<CaptureConfig>();
}

VGImageCaptureBase::~VGImageCaptureBase() = default;

void VGImageCaptureBase::setConfig(const CaptureConfig& config)
{
    stored = config;
}

CaptureConfig VGImageCaptureBase::config() const
{
    return stored;
}

void VGImageCaptureBase::setCaptureSize(const QSize& newSize)
{
    size = newSize;
}

std::optional<QString> VGImageCaptureBase::cameraVersion() const
{
    return std::nullopt;
}

int VGImageCaptureBase::exposure() const
{
    return -1;
}

void VGImageCaptureBase::setCameraName(const QString& name)
{
    selectedName = name;
}

QString VGImageCaptureBase::selectedCameraName() const
{
    return selectedName;
}

void VGImageCaptureBase::setStatus(CaptureStatus status)
{
    // Repeating the current status emits nothing, whereas setCameraDescriptions signals on each
    // call, equal list or not.
    if (status == currentStatus)
        return;
    currentStatus = status;
    emit sign_captureStatusChange(status);
}

CaptureStatus VGImageCaptureBase::status() const
{
    return currentStatus;
}

void VGImageCaptureBase::setCameraDescriptions(const QStringList& list)
{
    descriptions = list;
    emit sign_captureCameraDescriptionsChange(descriptions);
}

QStringList VGImageCaptureBase::cameraDescriptions() const
{
    return descriptions;
}

QSize VGImageCaptureBase::captureSize() const
{
    return size;
}
