// Feeds arbitrary bytes to the reading of the calibration document an engraver sends back: as the
// text of a serial engraver's record store (Base64 of the compressed document, or of plain JSON)
// and as the file a networked engraver sends, checked first. What is read then goes the way a read
// from the engraver goes on: sorted into the records, saved to the local calibration file and read
// back. It must read or refuse, never crash, and every record read has the lens model's shapes.
#include "CalibrationCamera.h"
#include "FuzzInput.h"
#include "camera/EngraverConfigDocument.h"
#include "camera/HttpFirmwareUploadStrategy.h"

#include <cstdlib>

namespace {

bool hasShape(const cv::Mat& matrix, int rows, int cols)
{
    return matrix.rows == rows && matrix.cols == cols && matrix.type() == CV_64F;
}

void checkShapes(const DeviceConfigMap& tree)
{
    for (const CameraConfigMap& cameras : tree)
        for (const PlateConfigMap& plates : cameras)
            for (const CameraConfigList& records : plates)
                for (const VgCameraConfig& record : records)
                    if (!hasShape(record.CameraMatrix, 3, 3) || !hasShape(record.DistCoeffs, 1, 5)
                        || !hasShape(record.NewCameraMatrix, 3, 3) || !hasShape(record.WorldMatrix, 3, 3))
                        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startQuietApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const std::unique_ptr<VgCamera> camera = fuzz::makeCalibrationCamera();
    camera->applyDeviceConfigJson(EngraverConfigDocument::decode(QString::fromUtf8(bytes)));
    if (HttpFirmwareUploadStrategy::validateCameraConfig(bytes))
        camera->applyDeviceConfigJson(QJsonDocument::fromJson(bytes));
    checkShapes(camera->configTree());

    camera->checkConfigs(fuzz::calibrationMachine(), fuzz::calibrationCameraName());
    camera->saveDefaultConfig();
    camera->loadLocalConfigs();
    checkShapes(camera->configTree());
    // And back out, as the next write to the engraver sends it.
    EngraverConfigDocument::encode(camera->toDeviceConfigJson());
    return 0;
}
