/*
 * Pure functions of their arguments, with the current time passed in; media time is divided by the
 * speed to get real waiting time.
 */
#include "vg_av/PlayerPacing.h"

#include <algorithm>

namespace PlayerPacing {

int videoSleep(qint64 diff, double speed)
{
    if (diff <= 0)
        return -1;
    // Adding 1 avoids a sleep of 0: 5 ms at speed 2 gives 3.5, cut to 3. The cap of 10 splits long
    // waits, so clock changes are noticed soon.
    return int(std::clamp<qint64>(qint64(double(diff) / speed + 1.0), 0, 10));
}

int audioSleep(qint64 diff, double speed)
{
    const double lead = speed * 40.0;
    if (double(diff) <= lead)
        return -1;
    // At speed 1, 45 ms ahead is 5 past the lead, giving 6.
    return int(std::clamp<qint64>(qint64((double(diff) - lead) / speed + 1.0), 0, 10));
}

bool hasArrived(qint64 position, qint64 target, qint64 tolerance, qint64 duration, qint64 seekTime, qint64 now)
{
    if (tolerance != -1)
        return position > target - tolerance;
    if (position <= 0)
        return false;
    // One percent of the duration. For 100000 ms, tol is 1000: a frame counts from 250 ms before
    // the target at once, from 500 once over 500 ms have passed, and from 1000 after over 1000 ms.
    const qint64 tol = duration > 0 ? duration / 100 : 0;
    if (position >= target - tol / 4)
        return true;
    if (seekTime == -1)
        return false;
    return (position >= target - tol && now > seekTime + 1000) || (position >= target - tol / 2 && now > seekTime + 500);
}

} // namespace PlayerPacing
