#pragma once
// The factory focus calibration tool: six slots whose thicknesses, camera type and starting
// exposure come from the settings file; plain Chinese messages.
#include "focus/FocusCalibController.h"

class Q7ProFocusCalib : public FocusCalibController
{
    Q_OBJECT
public:
    explicit Q7ProFocusCalib(QObject* parent = nullptr);

    // Sends the exposure, starts the calibration file afresh and switches the fill light off.
    Q_INVOKABLE void setExposure(const QString& Exposure);
    Q_INVOKABLE void turnOffLight();

protected:
    QString text(Text id) const override;
    QString focusFailureText(int code, int result) const override;
};
