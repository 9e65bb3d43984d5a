/*
 * Binds each call slot to its function in the algorithms library.
 */
#include "imageedit/VisionCalls.h"

#include "source/algorithms/Algorithms.h"

VisionCalls VisionCalls::libraries()
{
    VisionCalls calls;
    calls.magicWand = &algorithms::magicWandMask;
    calls.matting = &algorithms::matting;
    calls.filling = &algorithms::filling;
    return calls;
}
