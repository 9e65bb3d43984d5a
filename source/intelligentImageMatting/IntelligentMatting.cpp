#include "ImageMatting.h"

#include "source/logger/Guard.h"
#include "source/modelInference/BackgroundRemoval.h"
#include "source/tools/DebugImage.h"

namespace itgIM {

int intelligentMatting(const cv::Mat& source, cv::Mat& out)
try {
    if (const int code = modelInference::requestRMBGServer(source, out))
        return VXLOG_STATUS(code);
    af::show(out, "dummyName", true); // a debug copy when enabled; its outcome is not the matting's
    return STATUS_OK;
}
VXLOG_CATCH_ALL

} // namespace itgIM
