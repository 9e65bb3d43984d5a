/*
 * Maps a capture kind to a new source owned by parent; callers must handle null.
 */
#include "camera/CaptureFactory.h"

#include "camera/HttpCapture.h"
#include "camera/VGCameraCapture.h"

VGImageCaptureBase* createCapture(int type, QObject* parent)
{
    switch (type) {
    case 0:
        return new VGCameraCapture(parent);
    case 1:
        return new vg::camera::HttpCapture(parent);
    default:
        return nullptr;
    }
}
