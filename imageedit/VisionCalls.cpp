#include "imageedit/VisionCalls.h"

#include "source/intelligentFilling/IntelligentFilling.h"
#include "source/intelligentImageMatting/ImageMatting.h"

VisionCalls VisionCalls::libraries()
{
    VisionCalls calls;
    calls.magicWand = &itgIM::magicWandMaskAccordingToOriginal;
    calls.matting = &itgIM::intelligentMatting;
    calls.filling = &itgf::intelligentFilling;
    return calls;
}
