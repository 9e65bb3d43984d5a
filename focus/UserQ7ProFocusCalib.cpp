/*
 * Runs the calibration as a chain for the end user, on top of the shared controller with four slot
 * values. An accepted exposure leads to the light being switched off, and that step's follow-up
 * calibrates the slot whose index and thickness were handed along from the start. The hook for a
 * measured photo generates the file after the last slot, and the hook for the upload's answer
 * signals the end of the whole run. The remaining methods word the messages, giving advice where
 * the engraver's result code is known.
 */
#include "focus/UserQ7ProFocusCalib.h"

#include "app/shell/ItemAnnouncer.h"

UserQ7ProFocusCalib::UserQ7ProFocusCalib(QObject* parent)
    : FocusCalibController(Flavor{{0, 3, 5, 7}, 150, false}, parent)
{
    ItemAnnouncer::instance().announce(this);
}

// The index and the thickness are not used here; they are passed along so that the slot can be
// calibrated once the light is off. When sendExposure() returns false the chain ends at once, with
// neither the light nor the slot touched.
void UserQ7ProFocusCalib::setExposure(const QString& Exposure, ushort index, const QString& thickNessStr)
{
    if (sendExposure(Exposure))
        turnOffLight(index, thickNessStr);
}

void UserQ7ProFocusCalib::turnOffLight(ushort index, const QString& thickNessStr)
{
    // The lambda holds its own copies of index and thickNessStr, because it may run after this
    // call has returned, when the caller's string could be gone. Calibrating inside it, not after
    // switchLightOff(), keeps the fill light out of the photo.
    switchLightOff([this, index, thickNessStr] { calbration(index, thickNessStr); });
}

void UserQ7ProFocusCalib::turnONLight()
{
    switchLightOn();
}

// Compares with the last index, counted from zero: with four slots, index 3 starts the file and 0
// to 2 do nothing. Only the index counts here, not which slots were measured before.
void UserQ7ProFocusCalib::photoMeasured(int index)
{
    if (index == slotCount() - 1)
        generateFile();
}

void UserQ7ProFocusCalib::uploadAnswered(bool succeeded)
{
    // The base class handles the answer first, so whoever receives allCalibrationDone finds its
    // work done. The signal is sent for a failed upload too, with false.
    FocusCalibController::uploadAnswered(succeeded);
    emit allCalibrationDone(succeeded);
}

// The first parameter is left unnamed because only result is shown: it is printed as the number
// and also selects the advice. Result 1003310, for instance, gives that number followed by the
// request to close the lid.
QString UserQ7ProFocusCalib::focusFailureText(int, int result) const
{
    return tr("Autofocus failed, error code is") + tr("%1:").arg(result) + engraverFocusText(result);
}

// Returns the tail of a sentence, hence the small first letters; focusFailureText() puts the
// beginning before it. Codes with the same remedy share a case.
QString UserQ7ProFocusCalib::engraverFocusText(int code) const
{
    switch (code) {
    case 1003301:
    case 1003302:
    case 1003303:
    case 1003304:
        return tr("the engraver's own services did not answer in time. Switch it off and on, then try again.");
    case 1003305:
        return tr("the head did not reach its place. Check that nothing blocks it.");
    case 1003306:
        return tr("the camera's exposure could not be set.");
    case 1003307:
        return tr("no focus spot was seen. Check that the board lies under the head and the lid is shut.");
    case 1003308:
        return tr("the camera took no photo.");
    case 1003310:
        return tr("the lid is open. Close it, then try again.");
    case 1001601:
        return tr("a limit switch was hit; the head's position may be lost. Home the engraver.");
    case 1001603:
        return tr("the engraver was reset while moving; the head's position may be lost. Home the engraver.");
    default:
        // Keeps the number in the text so that an unlisted code can still be reported: 1003309 has
        // no case and reads "an unknown error (1003309)."
        return tr("an unknown error (%1).").arg(code);
    }
}

QString UserQ7ProFocusCalib::text(Text id) const
{
    switch (id) {
    case Text::ExposureOutOfRange:
        return tr("Please enter an exposure from 1 to 1000.");
    // These steps succeed without words: the empty string is intended, and callers have to accept
    // it as a valid result.
    case Text::ExposureSet:
    case Text::LightOff:
    case Text::PhotoTaken:
        return {};
    case Text::ExposureFailed:
        // The part with the placeholders is joined on outside tr(), so a translation cannot drop
        // or alter %1 and %2, which the caller fills in afterwards.
        return tr("Current ambient light is too strong.") + QStringLiteral(": %1 (Code: %2)");
    case Text::LightOffFailed:
        return tr("Light strip shutdown failed.") + QStringLiteral(": %1 (Code: %2)");
    case Text::PhotoFailed:
        return tr("The engraver's camera did not take the photo. Check that the engraver is connected, then try again.") + QStringLiteral(" (%1, code %2)");
    case Text::SpotFound:
        return tr("Calibration successful");
    case Text::SpotMissing:
        return tr("No spot detected");
    // An unreadable settings file gets the same sentence whether the spot search or the fit ran
    // into it.
    case Text::SpotReadError:
    case Text::FitReadError:
        return tr("Autofocus data read error");
    case Text::SpotCorrectionError:
        return tr("Image correction error");
    case Text::SpotException:
    case Text::FitException:
        return tr("Visual calculation error");
    case Text::SpotOther:
        return tr("Autofocus calibration parameter error");
    case Text::SlotUnmeasured:
        return tr("Please calibrate every thickness first.");
    case Text::FitDone:
        return tr("Calibration file generated successfully.");
    case Text::FitErrorTooLarge:
        return tr("Calibration height error is too large.");
    case Text::FitOther:
        return tr("Calibration failed") + QStringLiteral(":(Code: %1)");
    case Text::UploadDone:
        return tr("Upload successful");
    case Text::UploadFailed:
        return tr("Upload failed");
    case Text::FocusDone:
        // The compiler joins both literals into one translation key, so the space that ends the
        // first piece is part of that key and separates the words.
        return tr("Please adjust the focusing effect by moving along the Z-axis on the machine screen, together with the "
                  "multi-level focusing bar!");
    case Text::FocusZFailed:
        return tr("Failed to retrieve the Z-axis value after focusing!");
    case Text::CompensationDone:
        return tr("Distance compensation successful, please click \"Next\"");
    case Text::CompensationFailed:
        return tr("Distance compensation failed (Code: %1)");
    case Text::CompensationBeforeFocus:
        return tr("Please run the online focus first.");
    case Text::InvalidSlot:
        return tr("This board is not one of the calibration's.");
    case Text::InvalidThickness:
        return tr("Please enter the board's thickness in millimetres.");
    case Text::NoEngraver:
        return tr("Connect the engraver over the network first.");
    case Text::EngraverNotReady:
        return tr("The engraver's connection is not ready yet. Wait a moment, then try again.");
    case Text::PhotoUnreadable:
        return tr("The engraver's photo could not be read. Check that nothing covers its camera, then try again.");
    case Text::PhotoNotSaved:
        return tr("The photo could not be kept on this computer (%1). Check the free disk space.");
    case Text::CalibrationFileMissing:
        return tr("The focus data is missing on this computer. Start the repair again.");
    case Text::CalibrationFileUnreadable:
        return tr("The focus data on this computer could not be read. Start the repair again.");
    case Text::FocusRunning:
        return tr("Focusing is still running; please wait.");
    case Text::ZReadFailed:
        return tr("The engraver's Z position could not be read. Try again.");
    }
    // Also an empty string, but for a value without a case, unlike the steps above that are silent
    // on purpose.
    return {};
}
