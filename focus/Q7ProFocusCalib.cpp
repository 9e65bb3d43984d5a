/*
 * Configures the shared calibration controller with six slot values and supplies the wording of
 * its messages. An exposure request goes to the base class first and, once accepted, is followed
 * by switching the light off; nothing is chained after that, so measuring a slot is a separate
 * request. The base class asks for its wording through two virtual methods, one mapping a message
 * id to a sentence and the other building the text of a failed autofocus. The class keeps no state
 * of its own.
 */
#include "focus/Q7ProFocusCalib.h"

#include "focus/FocusErrorText.h"

#include "app/shell/ItemAnnouncer.h"

#include <QCoreApplication>

Q7ProFocusCalib::Q7ProFocusCalib(QObject* parent)
    : FocusCalibController(Flavor{{0, 3, 6, 9, 12, 15}, 300, true}, parent)
{
    // Announced from the constructor's body, when the base class is already built and virtual
    // calls reach this class's text() and focusFailureText() rather than the base's.
    ItemAnnouncer::instance().announce(this);
}

// The result of sendExposure() decides whether the light is touched: when it is false, the light
// stays as it was and no further step follows.
void Q7ProFocusCalib::setExposure(const QString& Exposure)
{
    if (sendExposure(Exposure))
        turnOffLight();
}

void Q7ProFocusCalib::turnOffLight()
{
    // The empty argument means that no step is to run after the light is off; the user's wizard
    // passes its slot calibration at this place.
    switchLightOff({});
}

// Both numbers are used: code is printed as a figure, while result picks the words through
// mcuErrorText(). With code 7 the text begins "Autofocus failed, error code 7, " and the words for
// result follow. They are appended after arg() has run, so a percent sign in them is not taken for
// a placeholder.
QString Q7ProFocusCalib::focusFailureText(int code, int result) const
{
    return tr("Autofocus failed, error code %1, ").arg(code) + vg::focus::mcuErrorText(result);
}

// Looks up each sentence by the context "Q7ProFocusCalib" and its English source, so rewording a
// literal here also changes the key that its translation is found by. The switch has no default,
// which lets a compiler warn when a new id has no case.
QString Q7ProFocusCalib::text(Text id) const
{
    switch (id) {
    case Text::ExposureOutOfRange:
        return QCoreApplication::translate("Q7ProFocusCalib", "Enter 1 to 1000");
    case Text::ExposureSet:
        return QCoreApplication::translate("Q7ProFocusCalib", "Exposure set");
    case Text::ExposureFailed:
        // Returned with %1 and %2 still open: the caller fills in the reason first and the code
        // second, and a translation has to keep both markers.
        return QCoreApplication::translate("Q7ProFocusCalib", "Setting the exposure failed: %1 (Code: %2)");
    case Text::LightOff:
        return QCoreApplication::translate("Q7ProFocusCalib", "Light off");
    case Text::LightOffFailed:
        return QCoreApplication::translate("Q7ProFocusCalib", "Turning the light off failed: %1 (Code: %2)");
    case Text::PhotoTaken:
        return QCoreApplication::translate("Q7ProFocusCalib", "Photo taken");
    case Text::PhotoFailed:
        return QCoreApplication::translate("Q7ProFocusCalib", "Taking the photo failed: %1 (Code: %2)");
    case Text::SpotFound:
        return QCoreApplication::translate("Q7ProFocusCalib", "Calibrated");
    case Text::SpotMissing:
        return QCoreApplication::translate("Q7ProFocusCalib", "No spot detected");
    case Text::SpotReadError:
        return QCoreApplication::translate("Q7ProFocusCalib", "The settings file could not be read");
    case Text::SpotCorrectionError:
        return QCoreApplication::translate("Q7ProFocusCalib", "Undistortion error");
    // Failures by exception in the spot search and in the fit share one sentence, so the message
    // alone does not tell which of the two steps failed.
    case Text::SpotException:
    case Text::FitException:
        return QCoreApplication::translate("Q7ProFocusCalib", "Internal error");
    case Text::SpotOther:
        return QCoreApplication::translate("Q7ProFocusCalib", "Unknown error");
    case Text::SlotUnmeasured:
        return QCoreApplication::translate("Q7ProFocusCalib", "Calibrate every thickness first");
    case Text::FitDone:
        return QCoreApplication::translate("Q7ProFocusCalib", "Calibration file generated");
    case Text::FitErrorTooLarge:
        return QCoreApplication::translate("Q7ProFocusCalib", "The fitting error is too large");
    case Text::FitReadError:
        return QCoreApplication::translate("Q7ProFocusCalib", "The settings could not be read");
    case Text::FitOther:
        // Takes the code alone as %1, unlike the exposure, light and photo failures, where %1 is
        // the reason and the code is %2.
        return QCoreApplication::translate("Q7ProFocusCalib", "Calibration failed (Code: %1)");
    case Text::UploadDone:
        return QCoreApplication::translate("Q7ProFocusCalib", "Uploaded");
    case Text::UploadFailed:
        return QCoreApplication::translate("Q7ProFocusCalib", "Upload failed");
    case Text::FocusDone:
        return QCoreApplication::translate("Q7ProFocusCalib", "Move the Z axis on the machine's screen, with the multi-level focus bar, to adjust the focus!");
    case Text::FocusZFailed:
        return QCoreApplication::translate("Q7ProFocusCalib", "Could not read the Z value after focusing!");
    case Text::CompensationDone:
        return QCoreApplication::translate("Q7ProFocusCalib", "YML compensation done");
    case Text::CompensationFailed:
        return QCoreApplication::translate("Q7ProFocusCalib", "YML compensation failed (Code: %1)");
    case Text::CompensationBeforeFocus:
        return QCoreApplication::translate("Q7ProFocusCalib", "Run the online focus first");
    case Text::InvalidSlot:
        return QCoreApplication::translate("Q7ProFocusCalib", "Invalid calibration number");
    case Text::InvalidThickness:
        return QCoreApplication::translate("Q7ProFocusCalib", "Invalid input");
    case Text::NoEngraver:
        return QCoreApplication::translate("Q7ProFocusCalib", "No device is connected");
    case Text::EngraverNotReady:
        return QCoreApplication::translate("Q7ProFocusCalib", "The device connection is not ready");
    case Text::PhotoUnreadable:
        return QCoreApplication::translate("Q7ProFocusCalib", "The photo could not be read");
    case Text::PhotoNotSaved:
        return QCoreApplication::translate("Q7ProFocusCalib", "The picture %1 could not be saved");
    case Text::CalibrationFileMissing:
        return QCoreApplication::translate("Q7ProFocusCalib", "The calibration file offlineAutoFocus.yml does not exist");
    case Text::CalibrationFileUnreadable:
        return QCoreApplication::translate("Q7ProFocusCalib", "The calibration file offlineAutoFocus.yml cannot be opened");
    case Text::FocusRunning:
        return QCoreApplication::translate("Q7ProFocusCalib", "Focusing is running, please wait...");
    case Text::ZReadFailed:
        return QCoreApplication::translate("Q7ProFocusCalib", "Could not read the current Z value!");
    }
    // Reached only by a value that matches no case; the caller then gets an empty string.
    return {};
}
