#pragma once
// One camera calibration record: the lens model, the photo-to-work-area transform, the picture
// offset and the material thickness range it serves, with the flags of the calibration list. A
// value type (its matrices are deep-copied) that QML can hold; its JSON object is shared by the
// local calibration file and the document stored on the engraver.
#include <QJsonObject>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <opencv2/core/mat.hpp>

// A matrix whose every element is at most 1e-12 in magnitude (or that has none).
bool isZeroMatrix(const cv::Mat& matrix);

class VgCameraConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double OffsetX MEMBER OffsetX)
    Q_PROPERTY(double OffsetY MEMBER OffsetY)
    Q_PROPERTY(double From MEMBER From)
    Q_PROPERTY(double To MEMBER To)
    Q_PROPERTY(bool Selected MEMBER Selected)
    Q_PROPERTY(bool IsSave MEMBER IsSave)
    Q_PROPERTY(bool IsConfirm MEMBER IsConfirm)
    Q_PROPERTY(QString SaveTime MEMBER SaveTime)
    Q_PROPERTY(bool IsCalibration MEMBER IsCalibration)
    Q_PROPERTY(QString LaserModule MEMBER LaserModule)
    Q_PROPERTY(double Power MEMBER Power)
    Q_PROPERTY(double thickness MEMBER thickness)
public:
    VgCameraConfig();
    VgCameraConfig(const VgCameraConfig& other);
    VgCameraConfig& operator=(const VgCameraConfig& other);
    ~VgCameraConfig() override;

    QJsonObject recordToJson() const;
    static VgCameraConfig recordFromJson(const QJsonObject& object);

    cv::Mat CameraMatrix;
    cv::Mat DistCoeffs;
    cv::Mat NewCameraMatrix;
    cv::Mat WorldMatrix;
    double OffsetX = 0.0;
    double OffsetY = 0.0;
    double From = 2.0;
    double To = 2.0;
    bool Selected = false;
    bool IsSave = false;
    bool IsConfirm = false;
    QString SaveTime;
    bool IsCalibration = false;
    QString LaserModule = QStringLiteral("IR2W");
    double Power = 10.0;
    // Height (mm) at which the world matrix was taken; 0 marks a record of the older format.
    double thickness = 0.0;

public slots:
    // The three lens matrices are all non-zero.
    bool getCalibration() const;
    bool getWorldStatus() const;
};

Q_DECLARE_METATYPE(VgCameraConfig)
