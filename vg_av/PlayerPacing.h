#pragma once
// The play threads' timing rules, kept free of the threads so that they can be checked alone.
#include <QtGlobal>

namespace PlayerPacing {

// A video frame diff ms ahead of the clock: the ms to sleep before looking again (1..10), or -1
// when it is due.
int videoSleep(qint64 diff, double speed);
// Audio is handed on up to 40 ms × speed ahead of the clock: the ms to sleep (0..10), or -1.
int audioSleep(qint64 diff, double speed);
// Whether a frame at position reaches a seek target. tolerance -1 selects the automatic rule,
// which widens with the time passed since the seek (seekTime -1: none) and the media's duration.
bool hasArrived(qint64 position, qint64 target, qint64 tolerance, qint64 duration, qint64 seekTime, qint64 now);

} // namespace PlayerPacing
