/*
 * Checks the calibration record: when its matrices count as calibrated, that copies are
 * independent, and how it goes to JSON and back. Calibration is judged from the three lens
 * matrices, while the world matrix has a status of its own. The reader accepts incomplete or
 * malformed objects and falls back to zeros and empty values, which differ from the defaults of a
 * fresh record.
 */
#include "camera/VgCameraConfig.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Fills the three lens matrices with non-zero content and leaves the world matrix alone, so the
// record is calibrated but has no world status.
VgCameraConfig calibratedRecord()
{
    VgCameraConfig record;
    record.CameraMatrix = (cv::Mat_<double>(3, 3) << 1000, 0, 640, 0, 1000, 480, 0, 0, 1);
    record.DistCoeffs = (cv::Mat_<double>(1, 5) << -0.1, 0.05, 0.001, 0.002, 0.0);
    // Assigning a cv::Mat shares its data; without clone a write to one matrix would change the
    // other as well.
    record.NewCameraMatrix = record.CameraMatrix.clone();
    return record;
}

} // namespace

TEST(CameraRecord, DefaultRecordIsUncalibrated)
{
    const VgCameraConfig record;
    EXPECT_FALSE(record.getCalibration());
    EXPECT_FALSE(record.getWorldStatus());
    EXPECT_EQ(record.From, 2.0);
    EXPECT_EQ(record.To, 2.0);
    EXPECT_EQ(record.Power, 10.0);
    EXPECT_EQ(record.LaserModule, "IR2W");
}

TEST(CameraRecord, ElementsUpToTheToleranceCountAsZero)
{
    VgCameraConfig record = calibratedRecord();
    record.CameraMatrix = cv::Mat::zeros(3, 3, CV_64F);
    // The tolerance lies between the two values tried: 1e-13 still counts as zero, 2e-12 no longer
    // does, and one such element is enough for the whole matrix.
    record.CameraMatrix.at<double>(1, 1) = 1e-13;
    EXPECT_FALSE(record.getCalibration());
    record.CameraMatrix.at<double>(1, 1) = 2e-12;
    EXPECT_TRUE(record.getCalibration());
    EXPECT_FALSE(record.getWorldStatus());
    EXPECT_TRUE(isZeroMatrix(cv::Mat()));
}

TEST(CameraRecord, CopiesOwnTheirMatrices)
{
    const VgCameraConfig source = calibratedRecord();
    VgCameraConfig copy;
    copy = source;
    // Writes through the copy would show up in the source if the record relied on cv::Mat's own
    // copying, which shares the elements.
    copy.CameraMatrix.at<double>(0, 0) = 5;
    VgCameraConfig constructed(source);
    constructed.CameraMatrix.at<double>(1, 1) = 7;
    EXPECT_EQ(source.CameraMatrix.at<double>(0, 0), 1000);
    EXPECT_EQ(source.CameraMatrix.at<double>(1, 1), 1000);
}

TEST(CameraRecord, JsonRoundTripKeepsEveryField)
{
    VgCameraConfig record = calibratedRecord();
    record.WorldMatrix = (cv::Mat_<double>(3, 3) << 1, 2, 3, 4, 5, 6, 7, 8, 9);
    record.OffsetX = 1.25;
    record.OffsetY = -3.5;
    record.From = 2.5;
    record.To = 6;
    record.thickness = 4.5;
    record.IsSave = true;
    record.Selected = true;
    record.SaveTime = "202612170930";
    record.IsCalibration = true;
    record.LaserModule = "Blue";
    record.Power = 20;

    const VgCameraConfig back = VgCameraConfig::recordFromJson(record.recordToJson());
    // Comparing the two JSON objects covers each field that is written, without an equality
    // operator on the record.
    EXPECT_EQ(back.recordToJson(), record.recordToJson());
    // Fractional thickness bounds come back as they were written.
    EXPECT_EQ(back.From, 2.5);
    // Matrices are stored with one key per element, so 3 by 3 gives 9 keys and 1 by 5 gives 5.
    EXPECT_EQ(back.recordToJson().value("CameraMatrix").toObject().size(), 9);
    EXPECT_EQ(back.recordToJson().value("DistCoeffs").toObject().size(), 5);
}

TEST(CameraRecord, MissingKeysTakeTheReadersValues)
{
    QJsonObject object = calibratedRecord().recordToJson();
    for (const char* key : {"IsCalibration", "thickness", "Power", "LaserModule", "From", "SaveTime", "IsSave"})
        object.remove(key);
    // Keys count row by row: "5" is row 1, column 2 and holds 6. Keys "6" to "8" are left out, so
    // the last row stays zero.
    object.insert("WorldMatrix", QJsonObject{{"0", 1}, {"1", 2}, {"2", 3}, {"3", 4}, {"4", 5}, {"5", 6}});
    const VgCameraConfig read = VgCameraConfig::recordFromJson(object);
    EXPECT_TRUE(read.IsCalibration) << "three non-zero lens matrices make a calibrated record";
    EXPECT_EQ(read.thickness, 0.0);
    // A key that is absent reads as 0 here, not as the 10 of a fresh record; the same goes for
    // From and the laser module.
    EXPECT_EQ(read.Power, 0.0);
    EXPECT_EQ(read.LaserModule, "");
    EXPECT_EQ(read.From, 0.0);
    EXPECT_FALSE(read.IsSave);
    EXPECT_EQ(read.WorldMatrix.at<double>(1, 2), 6.0);
    EXPECT_EQ(read.WorldMatrix.at<double>(2, 0), 0.0);
    EXPECT_EQ(read.WorldMatrix.at<double>(2, 2), 0.0);

    object.insert("DistCoeffs", QJsonObject{});
    EXPECT_FALSE(VgCameraConfig::recordFromJson(object).IsCalibration);
    // Garbage where an object or a number belongs reads as nothing, not as a crash.
    const VgCameraConfig junk = VgCameraConfig::recordFromJson(
        QJsonObject{{"CameraMatrix", "x"}, {"WorldMatrix", QJsonObject{{"0", 1}, {"1", 1}, {"2", 1}, {"3", 1}, {"4", 1},
                                                                       {"5", 1}, {"6", 1}, {"7", 1}, {"8", 1}, {"9", 1}}},
                    {"From", "3"}});
    EXPECT_FALSE(junk.getCalibration());
    // Element (2, 2) comes from key "8"; the tenth key, "9", has no place in a 3 by 3 matrix and
    // is passed over.
    EXPECT_EQ(junk.WorldMatrix.at<double>(2, 2), 1.0);
    // The text "3" is not converted: a JSON string is no number, so From becomes 0.
    EXPECT_EQ(junk.From, 0.0);
}
