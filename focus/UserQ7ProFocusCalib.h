#pragma once
// The user's focus repair wizard: four fixed slots (0, 3, 5 and 7 mm), the first photo taken once
// the fill light is off, the file generated and uploaded by itself after the last photo;
// translatable English messages.
#include "focus/FocusCalibController.h"

class UserQ7ProFocusCalib : public FocusCalibController
{
    Q_OBJECT
public:
    explicit UserQ7ProFocusCalib(QObject* parent = nullptr);

    // Sends the exposure, starts the calibration file afresh, switches the light off and then
    // calibrates the slot.
    Q_INVOKABLE void setExposure(const QString& Exposure, ushort index, const QString& thickNessStr);
    Q_INVOKABLE void turnOffLight(ushort index, const QString& thickNessStr);
    Q_INVOKABLE void turnONLight();

signals:
    void generateFileErrorCalError();
    void allCalibrationDone(bool isSuccess);

protected:
    QString text(Text id) const override;
    QString focusFailureText(int code, int result) const override;
    void photoMeasured(int index) override;
    void uploadAnswered(bool succeeded) override;

private:
    // The engraver's own focusing result code in plain words.
    QString engraverFocusText(int code) const;
};
