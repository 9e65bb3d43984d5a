#pragma once
// The camera types the camera documents name, for test programs that drive those documents with
// scripted camera objects: the manager's and the engraver's enumerations, and a live view and a
// picture view that record their calls.
#include <QString>

namespace cameraQml {

// liveViewDir: the folder of RecordingLiveView.qml and RecordingImageShow.qml.
void registerStandIns(const QString& liveViewDir);

} // namespace cameraQml
