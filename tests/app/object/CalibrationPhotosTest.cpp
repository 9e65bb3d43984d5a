/*
 * Checks how the application handles calibration photos named after their position in its image
 * folder. The tests place real card pictures or plain bytes there and then ask whether photos
 * exist, calibrate from them or delete them. Files on disk and the camera's flags for each
 * position are separate state, so both are reset before and after each test.
 */
#include "AppObjectFixture.h"

#include "camera/VgCamera.h"
#include "imageedit/ImageConversion.h"
#include "tests/camera/CardPhotos.h"

#include <QDir>
#include <QFile>
#include <QUrl>

class CalibrationPhotosTest : public AppObjectFixture
{
protected:
    void SetUp() override
    {
        AppObjectFixture::SetUp();
        QDir(folder()).removeRecursively();
        app()->camera()->clearCalibImageFlags();
    }

    void TearDown() override
    {
        QDir(folder()).removeRecursively();
        app()->camera()->clearCalibImageFlags();
        AppObjectFixture::TearDown();
    }

    static QString folder() { return app()->getAppDir() + QStringLiteral("/image/"); }

    // Without a picture the file gets bytes that no image reader accepts, for tests that need only
    // its name or a failed load.
    static QString place(const QString& name, const QImage& picture = QImage())
    {
        QDir().mkpath(folder());
        const QString path = folder() + name;
        if (picture.isNull()) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        } else {
            EXPECT_TRUE(picture.save(path, "JPG", 95));
        }
        return path;
    }

    static QImage card()
    {
        const cardphotos::Lens lens = cardphotos::referenceLens();
        return matToQImage(cardphotos::cardPhoto(lens, cardphotos::ninePoses()[0], cardphotos::photoSize()));
    }
};

TEST_F(CalibrationPhotosTest, PhotoFolderHoldsPositionPhotosOrNot)
{
    // The answer is true only for an existing folder without a photo of a position. A missing
    // folder gives false, just like a folder that holds 8.jpg.
    EXPECT_FALSE(app()->checkFileNull()) << "no folder";
    QDir().mkpath(folder());
    EXPECT_TRUE(app()->checkFileNull()) << "an empty folder";
    place("9.jpg");
    place("10.jpg");
    EXPECT_TRUE(app()->checkFileNull()) << "only the preview and names of no position";
    place("8.jpg");
    EXPECT_FALSE(app()->checkFileNull());
}

TEST_F(CalibrationPhotosTest, AStoredPhotoCalibratesItsPositionAndDeletingItClearsTheFlag)
{
    const QString photo = place("3.jpg", card());
    const QString other = place("4.jpg", card());
    // The result tells only whether the file exists. Calibration happens when the third argument
    // is true, and getBackPhoto then reports the position as done.
    EXPECT_EQ(app()->isExists(QUrl::fromLocalFile(photo).toString(), 3), 1);
    EXPECT_FALSE(app()->getBackPhoto(3)) << "without init nothing is calibrated";
    EXPECT_EQ(app()->isExists(QUrl::fromLocalFile(photo).toString(), 3, true), 1);
    EXPECT_EQ(app()->isExists(QUrl::fromLocalFile(other).toString(), 4, true), 1);
    EXPECT_TRUE(app()->getBackPhoto(3));
    EXPECT_TRUE(app()->getBackPhoto(4));

    app()->deletefilephoto(3);
    EXPECT_FALSE(QFile::exists(photo));
    EXPECT_FALSE(app()->getBackPhoto(3));
    EXPECT_TRUE(app()->getBackPhoto(4)) << "one position only";
    // checkInit resets the flag of position 4, although its photo was not deleted here.
    app()->checkInit();
    EXPECT_FALSE(app()->getBackPhoto(4));

    const QString preview = place("9.jpg");
    app()->deletefilephoto(9);
    EXPECT_FALSE(QFile::exists(preview));
    EXPECT_FALSE(app()->getBackPhoto(9));
}

TEST_F(CalibrationPhotosTest, MissingOrUnreadablePhotosAnswerAsFiles)
{
    const QString broken = place("5.jpg");
    // Only a local file URL that names an existing file gives 1. A folder, a plain path without a
    // scheme and a web address all give 0, and the broken photo gives 1 because its content does
    // not matter for the answer.
    const struct {
        QString path;
        int answer;
    } cases[] = {
        {QUrl::fromLocalFile(broken).toString(), 1},
        {QUrl::fromLocalFile(folder() + "6.jpg").toString(), 0},
        {QUrl::fromLocalFile(folder()).toString(), 0},
        {broken, 0},
        {QStringLiteral("http://127.0.0.1/5.jpg"), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app()->isExists(c.path, 5, true), c.answer) << c.path.toStdString();
    EXPECT_FALSE(app()->getBackPhoto(5)) << "a file that is no picture calibrates nothing";
}
