#include "focus/UserQ7ProFocusCalib.h"

#include "focus/FocusErrorText.h"

#include "shell/ItemAnnouncer.h"

UserQ7ProFocusCalib::UserQ7ProFocusCalib(QObject* parent)
    : FocusCalibController(Flavor{{0, 3, 5, 7}, 150, false}, parent)
{
    ItemAnnouncer::instance().announce(this);
}

void UserQ7ProFocusCalib::setExposure(const QString& Exposure, ushort index, const QString& thickNessStr)
{
    if (sendExposure(Exposure))
        turnOffLight(index, thickNessStr);
}

void UserQ7ProFocusCalib::turnOffLight(ushort index, const QString& thickNessStr)
{
    switchLightOff([this, index, thickNessStr] { calbration(index, thickNessStr); });
}

void UserQ7ProFocusCalib::turnONLight()
{
    switchLightOn();
}

void UserQ7ProFocusCalib::photoMeasured(int index)
{
    if (index == slotCount() - 1)
        generateFile();
}

void UserQ7ProFocusCalib::uploadAnswered(bool succeeded)
{
    FocusCalibController::uploadAnswered(succeeded);
    emit allCalibrationDone(succeeded);
}

QString UserQ7ProFocusCalib::focusFailureText(int, int result) const
{
    return tr("Autofocus failed, error code is") + tr("%1:").arg(result) + vg::focus::mcuErrorText(result);
}

QString UserQ7ProFocusCalib::text(Text id) const
{
    switch (id) {
    case Text::ExposureOutOfRange:
        return tr("Please enter an exposure from 1 to 1000.");
    case Text::ExposureSet:
    case Text::LightOff:
    case Text::PhotoTaken:
        return {};
    case Text::ExposureFailed:
        return tr("Current ambient light is too strong.") + QStringLiteral(": %1 (Code: %2)");
    case Text::LightOffFailed:
        return tr("Light strip shutdown failed.") + QStringLiteral(": %1 (Code: %2)");
    case Text::PhotoFailed:
        return tr("Taking the photo failed") + tr(": %1 (Code: %2)");
    case Text::SpotFound:
        return tr("Calibration successful");
    case Text::SpotMissing:
        return tr("No spot detected");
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
    }
    return {};
}
