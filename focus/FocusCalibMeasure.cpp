// FocusCalibController: the photo of each slot, the spot in it, the fit and the upload.
#include "focus/FocusCalibController.h"

#include "focus/FocusCalibControllerPrivate.h"
#include "focus/OfflineFocusFile.h"
#include "focus/SpotPhoto.h"

#include "app/shell/PrivateFiles.h"
#include "device/http/HttpDeviceDriver.h"
#include "source/algorithms/Algorithms.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <algorithm>
#include <cmath>

namespace {

// A photo measured on a pool thread, and where it was kept (empty when it could not be written).
struct PhotoMeasurement
{
    vg::focus::SpotPhoto spot;
    // An empty path is the sign of a failed save, so no separate flag is needed.
    QString savedTo;
    // Kept even when saving fails, because the message to the user names the place.
    QString photoPath;
};

using Text = FocusCalibControllerPrivate::Text;

// Only 0 means that a usable spot was found. A code not listed, such as -3, gets the general text.
Text spotText(int code)
{
    switch (code) {
    case 0:
        return Text::SpotFound;
    case -1:
        return Text::SpotMissing;
    case -2:
        return Text::SpotReadError;
    case -4:
        return Text::SpotCorrectionError;
    case -999:
        return Text::SpotException;
    default:
        return Text::SpotOther;
    }
}

// The fit has its own meanings for the same numbers: -1 is a missing spot above but too large an
// error here, and -4 has no entry of its own.
Text fitText(int code)
{
    switch (code) {
    case 0:
        return Text::FitDone;
    case -1:
        return Text::FitErrorTooLarge;
    case -2:
        return Text::FitReadError;
    case -999:
        return Text::FitException;
    default:
        return Text::FitOther;
    }
}

bool keepPhoto(const QByteArray& photo, const QString& path)
{
    // The folder comes first, since opening a file for writing does not create the folders above
    // it.
    if (!vg::util::makePrivateFolder(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Access is restricted while the file is still empty, before the photo goes in.
    vg::util::makeFilePrivate(file);
    // A short write counts as a failure too.
    return file.write(photo) == photo.size();
}

// Pool work: the spot in the photo, and the photo kept beside the calibration.
PhotoMeasurement measurePhoto(const QByteArray& photo, const QString& photoPath)
{
    PhotoMeasurement result;
    result.photoPath = photoPath;
    // Measures the bytes in memory, so a photo that cannot be saved still gives its spot.
    result.spot = vg::focus::measureSpotPhoto(photo);
    if (keepPhoto(photo, photoPath))
        result.savedTo = photoPath;
    return result;
}

} // namespace

void FocusCalibControllerPrivate::measured(int index, int code, const cv::Point& spot)
{
    const auto slot = static_cast<std::size_t>(index);
    qInfo() << "result end" << code;
    emit q->errorCalbrationString(q->text(spotText(code)), index, code);
    // Without a spot the slot is left alone: one found earlier at the same thickness stays valid.
    if (code != 0)
        return;
    spots[slot] = spot;
    measuredSlots[slot] = true;
    qInfo() << "processImage end" << index << spot.x << spot.y;
}

void FocusCalibController::calbration(ushort index, const QString& thickNessStr)
{
    if (index >= slotCount()) {
        d->say(Text::InvalidSlot);
        return;
    }
    bool isNumber = false;
    const double thickness = thickNessStr.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(thickness)) {
        d->say(Text::InvalidThickness);
        return;
    }
    // A spot measured at another thickness no longer belongs to the slot.
    if (d->thickness[index] != thickness)
        d->measuredSlots[index] = false;
    // Stored before the engraver is looked up, so the slot has its new thickness even if no photo
    // follows. Going from 3 to 5 clears the flag, repeating 3 keeps it.
    d->thickness[index] = thickness;

    // "1300W" asks for 4160 x 3120 pixels; every other type, the default "800W" included, for 3280
    // x 2460.
    const bool large = d->cameraType == QStringLiteral("1300W");
    const int width = large ? 4160 : 3280;
    const int height = large ? 3120 : 2460;
    const auto engraver = d->engraver();
    if (!engraver)
        return;
    // One file per slot: slot 2 goes to "foucs2.jpg", and a new photo replaces the one before.
    const QString photoPath = d->appDir + QStringLiteral("/image/foucs%1.jpg").arg(index);
    const int slot = index;
    engraver->driver->mediaGetCapturePhoto(
        width, height, [self = d->toSelf(), slot, photoPath](bool failed, const vgd::HttpResponse& response, QByteArray body) {
            self([failed, response, body, slot, photoPath](FocusCalibController* q) {
                if (failed) {
                    q->d->say(q->text(Text::PhotoFailed).arg(response.payload.toString(), QString::number(response.errorcode)));
                    return;
                }
                q->d->say(Text::PhotoTaken);
                qDebug() << "size:" << body.size();
                // Made on the controller's thread before the job starts, so the pool thread works
                // on copies and never touches the controller, which may disappear meanwhile.
                auto back = q->d->toSelf();
                QThreadPool::globalInstance()->start([back, body, slot, photoPath] {
                    const PhotoMeasurement result = measurePhoto(body, photoPath);
                    back([result, slot](FocusCalibController* q) {
                        // A photo that cannot be decoded skips measured, so the slot's spot and
                        // flag remain unchanged.
                        if (result.spot.decoded)
                            q->d->measured(slot, result.spot.code, result.spot.spot);
                        else
                            q->d->say(Text::PhotoUnreadable);
                        if (result.savedTo.isEmpty())
                            q->d->say(q->text(Text::PhotoNotSaved).arg(result.photoPath));
                        // Follows for unreadable and unsaved photos as well, but not when the
                        // capture itself failed.
                        q->photoMeasured(slot);
                    });
                });
            });
        });
}

void FocusCalibController::generateFile()
{
    qInfo() << "getCalibrationParamByLinear begin";
    const QString path = d->calibrationFile();
    if (!QFileInfo::exists(path)) {
        d->say(Text::CalibrationFileMissing);
        return;
    }
    // A single unmeasured slot stops the fit, because its entry in spots would be no measurement.
    if (std::find(d->measuredSlots.cbegin(), d->measuredSlots.cend(), false) != d->measuredSlots.cend()) {
        d->say(Text::SlotUnmeasured);
        return;
    }
    // Thickness and spot are paired by index. The path is converted to the file system's encoding,
    // as the fit takes a plain byte string.
    const int code = algorithms::linearHeightFit(d->thickness, d->spots, QFile::encodeName(path).toStdString());
    qInfo() << "getCalibrationParamByLinear result:" << code;
    const Text message = fitText(code);
    // Only the general text has a place for the code, so only that one gets it filled in.
    d->say(message == Text::FitOther ? text(message).arg(code) : text(message));
    if (code != 0)
        return;
    // The fit's own success is not enough: the written file must also pass the check before it
    // goes to the engraver.
    if (validateOfflineAutoFocusConfig())
        d->upload();
    else
        emit generateFileError();
}

void FocusCalibController::uploadFile()
{
    d->upload();
}

void FocusCalibControllerPrivate::upload()
{
    if (!QFileInfo::exists(calibrationFile())) {
        say(Text::CalibrationFileMissing);
        return;
    }
    // Read in full before the engraver is looked up, so a file problem is reported first and
    // nothing is sent.
    const std::optional<QByteArray> bytes = vg::focus::readOfflineFocusFile(appDir);
    if (!bytes) {
        say(Text::CalibrationFileUnreadable);
        return;
    }
    const auto found = engraver();
    if (!found)
        return;
    found->driver->workUploadFile(*bytes, vgd::FocusCalibrationFile, [self = toSelf()](bool failed, const vgd::HttpResponse& response) {
        // Judged right here, so that only a bool has to cross to the controller's thread.
        const bool succeeded = vgd::succeeded(failed, response);
        self([succeeded](FocusCalibController* q) { q->uploadAnswered(succeeded); });
    });
}
