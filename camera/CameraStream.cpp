/*
 * The base stream keeps no state beyond its QObject parent.
 */
#include "camera/CameraStream.h"

namespace vg::camera {

CameraStream::CameraStream(QObject* parent) : QObject(parent) {}

CameraStream::~CameraStream() = default;

} // namespace vg::camera
