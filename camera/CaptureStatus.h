#pragma once
// Whether a capture source takes pictures; Stopped is also the state of a new source.
#include <QMetaType>

enum class CaptureStatus { Running = 1, Stopped = 2 };

Q_DECLARE_METATYPE(CaptureStatus)
