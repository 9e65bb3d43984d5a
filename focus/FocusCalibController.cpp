/*
 * Holds the state and the engraver commands that both calibration tools share, while subclasses
 * supply the texts and extra steps. A command first asks for the current engraver, which reports
 * its own absence, then sends a request whose reply is handed back to the controller's thread and
 * ends as a message. setPeers has to come before the commands, since it provides the folder of the
 * calibration file and the device manager.
 */
#include "focus/FocusCalibController.h"

#include "focus/FocusCalibControllerPrivate.h"
#include "focus/FocusCameraSettings.h"
#include "focus/OfflineFocusFile.h"

#include "device/DeviceManager.h"
#include "device/http/HttpDeviceDriver.h"

#include <QDebug>

// The vectors for spots and flags take their size from thickness, which works because thickness is
// declared before them. All three must keep the same length, as one slot index addresses them all.
FocusCalibControllerPrivate::FocusCalibControllerPrivate(FocusCalibController* owner, FocusCalibController::Flavor flavor)
    : q(owner),
      exposure(flavor.exposure),
      readsSettingsFile(flavor.readsSettingsFile),
      thickness(flavor.thickness.cbegin(), flavor.thickness.cend()),
      spots(thickness.size()),
      measuredSlots(thickness.size(), false)
{
    // The displayed list drops fractions: 2.5 appears as 2, while the slot keeps 2.5 for the fit.
    for (double value : qAsConst(flavor.thickness))
        boardThickness.append(static_cast<int>(value));
}

// Failure has already been announced when this returns nothing, so callers just leave without a
// message of their own.
std::optional<vg::focus::NetEngraver> FocusCalibControllerPrivate::engraver()
{
    vg::focus::NetEngraver found = vg::focus::currentNetEngraver(devices);
    switch (found.failure) {
    case vg::focus::NetEngraver::Found:
        return found;
    case vg::focus::NetEngraver::NoNetDevice:
        say(Text::NoEngraver);
        break;
    case vg::focus::NetEngraver::NoDriver:
        say(Text::EngraverNotReady);
        break;
    }
    return std::nullopt;
}

void FocusCalibControllerPrivate::say(const QString& message) const
{
    if (!message.isEmpty())
        emit q->errorString(message);
}

void FocusCalibControllerPrivate::say(Text id) const
{
    say(q->text(id));
}

QString FocusCalibControllerPrivate::failure(Text id, const vgd::HttpResponse& response) const
{
    QString payload = response.payload.toString();
    if (payload.isEmpty())
        payload = FocusCalibController::tr("no details");
    qDebug() << "Error: Code =" << response.errorcode << ", Message =" << payload;
    // Both values go in through one arg call, so a "%2" inside the engraver's payload is not
    // replaced by the code.
    return q->text(id).arg(payload, QString::number(response.errorcode));
}

void FocusCalibControllerPrivate::setFocusing(bool value)
{
    if (focusing == value)
        return;
    focusing = value;
    emit q->isFocusingChanged();
}

QString FocusCalibControllerPrivate::calibrationFile() const
{
    return vg::focus::offlineFocusFilePath(appDir);
}

FocusCalibController::FocusCalibController(Flavor flavor, QObject* parent)
    : QObject(parent), d(std::make_unique<FocusCalibControllerPrivate>(this, flavor))
{
    connect(this, &FocusCalibController::startFocus, this, &FocusCalibController::doFocus);
}

FocusCalibController::~FocusCalibController() = default;

void FocusCalibController::setPeers(const QString& appDir, vg::device::DeviceManager* devices)
{
    d->appDir = appDir;
    d->devices = devices;
    if (d->readsSettingsFile) {
        const vg::focus::FocusCameraSettings settings = vg::focus::loadFocusCameraSettings(appDir);
        d->cameraType = settings.cameraType;
        // The constructor has already filled this list, so it is emptied before the file's values
        // go in. The slots used by the fit are not changed by the settings.
        d->boardThickness.clear();
        for (double value : settings.boardThickness)
            d->boardThickness.append(value);
        d->exposure = settings.exposure;
    }
    // generateFile and upload refuse to work without this file, so it is made before either can be
    // called.
    vg::focus::ensureOfflineFocusFile(appDir);
    emit settingsChanged();
}

bool FocusCalibController::isFocusing() const
{
    return d->focusing;
}

int FocusCalibController::slotCount() const
{
    return static_cast<int>(d->thickness.size());
}

double FocusCalibController::slotThickness(int index) const
{
    // at() throws for an index out of range; a negative one turns into a huge unsigned number and
    // is caught the same way.
    return d->thickness.at(static_cast<std::size_t>(index));
}

std::optional<double> FocusCalibController::focusZ() const
{
    // A separate flag is needed because 0.0 is a possible height and cannot stand for "not read
    // yet".
    return d->focusZKnown ? std::optional<double>(d->focusZ) : std::nullopt;
}

QString FocusCalibController::getCameraType() const
{
    return d->cameraType;
}

QVariantList FocusCalibController::getBoardThickness() const
{
    return d->boardThickness;
}

int FocusCalibController::getExposure() const
{
    return d->exposure;
}

void FocusCalibController::doFocus() {}

void FocusCalibController::onlineFocus() {}

bool FocusCalibController::validateOfflineAutoFocusConfig()
{
    return vg::focus::validateOfflineFocusFile(d->appDir);
}

void FocusCalibController::photoMeasured(int) {}

void FocusCalibController::uploadAnswered(bool succeeded)
{
    d->say(succeeded ? Text::UploadDone : Text::UploadFailed);
}

bool FocusCalibController::sendExposure(const QString& exposure)
{
    bool isNumber = false;
    // Text such as "-5", "12.5" or an empty field fails the conversion, while "0" and "1001"
    // convert and fail the range.
    const uint value = exposure.toUInt(&isNumber);
    if (!isNumber || value < 1 || value > 1000) {
        d->say(text(Text::ExposureOutOfRange));
        return false;
    }
    const auto engraver = d->engraver();
    if (!engraver)
        return false;
    // The call returns before the engraver answers, so true from sendExposure means sent, not
    // accepted; the answer follows as a message.
    engraver->driver->setExposure(static_cast<int>(value), [self = d->toSelf()](bool failed, const vgd::HttpResponse& response) {
        self([failed, response](FocusCalibController* q) {
            if (vgd::succeeded(failed, response))
                q->d->say(Text::ExposureSet);
            else
                q->d->say(q->d->failure(Text::ExposureFailed, response));
        });
    });
    // A new exposure starts a new calibration.
    vg::focus::writeDefaultOfflineFocusFile(d->appDir);
    return true;
}

void FocusCalibController::switchLightOff(std::function<void()> afterOff)
{
    const auto engraver = d->engraver();
    if (!engraver)
        return;
    // afterOff moves into the reply handler and runs on the controller's thread. It may be empty,
    // and it is dropped unrun if the controller is gone by then.
    engraver->driver->setLight(0, [self = d->toSelf(), afterOff = std::move(afterOff)](bool failed, const vgd::HttpResponse& response) {
        self([failed, response, afterOff](FocusCalibController* q) {
            if (!vgd::succeeded(failed, response)) {
                q->d->say(q->d->failure(Text::LightOffFailed, response));
                return;
            }
            q->d->say(Text::LightOff);
            if (afterOff)
                afterOff();
        });
    });
}

void FocusCalibController::switchLightOn()
{
    const auto engraver = d->engraver();
    if (!engraver)
        return;
    // Captures nothing of the controller, so the reply needs no hand-over; a failure goes to the
    // log and not to the user.
    engraver->driver->setLight(100, [](bool failed, const vgd::HttpResponse& response) {
        if (!vgd::succeeded(failed, response))
            qDebug() << "Error: Code =" << response.errorcode << ", Message =" << response.payload.toString();
    });
}
