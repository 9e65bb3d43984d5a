/*
 * Holds one calibration record and turns it into JSON and back. Both directions use the same
 * member names, so a name changed in recordToJson must change in recordFromJson too, or the value
 * comes back as its default. A matrix of zeros means not calibrated, and isZeroMatrix is the test
 * for it. Copying a record clones its matrices, so changing the copy leaves the source alone.
 */
#include "camera/VgCameraConfig.h"

#include <QJsonValue>
#include <QString>
#include <cmath>

namespace {

constexpr double zeroTolerance = 1e-12;

// Flattens the matrix row by row under decimal keys: in a 3 x 3 matrix, row 1, column 2 is stored
// as "5". An empty matrix gives an empty object.
QJsonObject matrixToJson(const cv::Mat& matrix)
{
    QJsonObject object;
    if (matrix.empty())
        return object;
    cv::Mat values;
    // Converting to 64-bit floats first makes at<double> valid whatever element depth the matrix
    // has.
    matrix.convertTo(values, CV_64F);
    for (int r = 0; r < values.rows; ++r)
        for (int c = 0; c < values.cols; ++c)
            object.insert(QString::number(r * values.cols + c), values.at<double>(r, c));
    return object;
}

// Members "0".."count-1" in row-major order into a rows x cols matrix that starts at all 0;
// members past its size are dropped.
cv::Mat matrixFromJson(const QJsonValue& value, int rows, int cols)
{
    cv::Mat matrix = cv::Mat::zeros(rows, cols, CV_64F);
    const QJsonObject object = value.toObject();
    // The object's size sets how many keys are read, and a key missing among them reads as 0. With
    // 3 columns, i = 5 lands in row 1, column 2.
    const int count = std::min(static_cast<int>(object.size()), rows * cols);
    for (int i = 0; i < count; ++i)
        matrix.at<double>(i / cols, i % cols) = object.value(QString::number(i)).toDouble(0.0);
    return matrix;
}

} // namespace

bool isZeroMatrix(const cv::Mat& matrix)
{
    // A matrix without elements counts as zero, so an unset one reads as not calibrated.
    if (matrix.empty())
        return true;
    cv::Mat values;
    matrix.convertTo(values, CV_64F);
    for (int r = 0; r < values.rows; ++r)
        for (int c = 0; c < values.cols * values.channels(); ++c)
            if (std::abs(values.ptr<double>(r)[c]) > zeroTolerance)
                return false;
    return true;
}

VgCameraConfig::VgCameraConfig()
    : QObject(nullptr)
    , CameraMatrix(cv::Mat::zeros(3, 3, CV_64F))
    , DistCoeffs(cv::Mat::zeros(1, 5, CV_64F))
    , NewCameraMatrix(cv::Mat::zeros(3, 3, CV_64F))
    , WorldMatrix(cv::Mat::zeros(3, 3, CV_64F))
{
}

// QObject cannot be copied, so the new record starts without a parent and the assignment takes
// over only the data fields.
VgCameraConfig::VgCameraConfig(const VgCameraConfig& other)
    : QObject(nullptr)
{
    *this = other;
}

VgCameraConfig& VgCameraConfig::operator=(const VgCameraConfig& other)
{
    if (this == &other)
        return *this;
    // Plain cv::Mat assignment would share the element buffer, and editing one record would then
    // alter the other.
    CameraMatrix = other.CameraMatrix.clone();
    DistCoeffs = other.DistCoeffs.clone();
    NewCameraMatrix = other.NewCameraMatrix.clone();
    WorldMatrix = other.WorldMatrix.clone();
    OffsetX = other.OffsetX;
    OffsetY = other.OffsetY;
    From = other.From;
    To = other.To;
    Selected = other.Selected;
    IsSave = other.IsSave;
    IsConfirm = other.IsConfirm;
    SaveTime = other.SaveTime;
    IsCalibration = other.IsCalibration;
    LaserModule = other.LaserModule;
    Power = other.Power;
    thickness = other.thickness;
    return *this;
}

VgCameraConfig::~VgCameraConfig() = default;

bool VgCameraConfig::getCalibration() const
{
    // All three matrices are needed; a lens model whose distortion coefficients are all 0 also
    // counts as not calibrated.
    return !isZeroMatrix(CameraMatrix) && !isZeroMatrix(DistCoeffs) && !isZeroMatrix(NewCameraMatrix);
}

bool VgCameraConfig::getWorldStatus() const
{
    return !isZeroMatrix(WorldMatrix);
}

QJsonObject VgCameraConfig::recordToJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("CameraMatrix"), matrixToJson(CameraMatrix));
    object.insert(QStringLiteral("DistCoeffs"), matrixToJson(DistCoeffs));
    object.insert(QStringLiteral("NewCameraMatrix"), matrixToJson(NewCameraMatrix));
    object.insert(QStringLiteral("WorldMatrix"), matrixToJson(WorldMatrix));
    object.insert(QStringLiteral("OffsetX"), OffsetX);
    object.insert(QStringLiteral("OffsetY"), OffsetY);
    object.insert(QStringLiteral("From"), From);
    object.insert(QStringLiteral("To"), To);
    object.insert(QStringLiteral("thickness"), thickness);
    object.insert(QStringLiteral("IsSave"), IsSave);
    object.insert(QStringLiteral("IsConfirm"), IsConfirm);
    object.insert(QStringLiteral("Selected"), Selected);
    object.insert(QStringLiteral("SaveTime"), SaveTime);
    object.insert(QStringLiteral("IsCalibration"), IsCalibration);
    object.insert(QStringLiteral("Power"), Power);
    object.insert(QStringLiteral("LaserModule"), LaserModule);
    return object;
}

VgCameraConfig VgCameraConfig::recordFromJson(const QJsonObject& object)
{
    VgCameraConfig record;
    // The shapes are set here, not by the JSON, so a missing member gives zeros of the right size
    // and not an empty matrix.
    record.CameraMatrix = matrixFromJson(object.value(QStringLiteral("CameraMatrix")), 3, 3);
    record.DistCoeffs = matrixFromJson(object.value(QStringLiteral("DistCoeffs")), 1, 5);
    record.NewCameraMatrix = matrixFromJson(object.value(QStringLiteral("NewCameraMatrix")), 3, 3);
    record.WorldMatrix = matrixFromJson(object.value(QStringLiteral("WorldMatrix")), 3, 3);
    record.OffsetX = object.value(QStringLiteral("OffsetX")).toDouble(0.0);
    record.OffsetY = object.value(QStringLiteral("OffsetY")).toDouble(0.0);
    // Thickness bounds are read as the numbers they are, fractions included.
    record.From = object.value(QStringLiteral("From")).toDouble(0.0);
    record.To = object.value(QStringLiteral("To")).toDouble(0.0);
    record.thickness = object.value(QStringLiteral("thickness")).toDouble(0.0);
    record.IsSave = object.value(QStringLiteral("IsSave")).toBool(false);
    record.IsConfirm = object.value(QStringLiteral("IsConfirm")).toBool(false);
    record.Selected = object.value(QStringLiteral("Selected")).toBool(false);
    record.SaveTime = object.value(QStringLiteral("SaveTime")).toString();
    const QJsonValue calibrated = object.value(QStringLiteral("IsCalibration"));
    // A record without the flag is judged by its matrices, which is why they are read first. A
    // flag that is present wins, and one that is not a boolean reads as false.
    record.IsCalibration = calibrated.isUndefined() ? record.getCalibration() : calibrated.toBool(false);
    record.Power = object.value(QStringLiteral("Power")).toDouble(0.0);
    record.LaserModule = object.value(QStringLiteral("LaserModule")).toString();
    return record;
}
