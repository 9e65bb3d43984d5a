#pragma once
// The focus calibration of a networked engraver, shared by the factory tool and the user's repair
// wizard: a photo of the laser's pointer spot at each board thickness, a straight-line fit of the
// spots into the offline focus file, its check and upload, the engraver's own focusing and the
// correction of the file by the height the user settles on. Every outcome is a signal carrying
// its message; the two tools differ in their slots, texts and a few steps (the subclasses).
// Lives on the GUI thread; replies and pool work come back to it and are dropped once it is gone.
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

namespace vg::device {
class DeviceManager;
}

class FocusCalibControllerPrivate;

class FocusCalibController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isFocusing READ isFocusing NOTIFY isFocusingChanged)
    Q_PROPERTY(QString cameraType READ getCameraType NOTIFY settingsChanged)
    Q_PROPERTY(QVariantList boardThickness READ getBoardThickness NOTIFY settingsChanged)
    Q_PROPERTY(int exposure READ getExposure NOTIFY settingsChanged)
public:
    ~FocusCalibController() override;

    // The owner hands in the application data folder and the device manager (once); the
    // calibration file is made when there is none, and the factory tool reads its settings.
    void setPeers(const QString& appDir, vg::device::DeviceManager* devices);

    bool isFocusing() const;
    int slotCount() const;
    // The thickness a slot takes into the fit (its starting one until a calibration call).
    double slotThickness(int index) const;
    // The machine Z the last online focus read; none before one succeeded.
    std::optional<double> focusZ() const;

    // Records the thickness of the slot and measures the spot in a new photo.
    Q_INVOKABLE void calbration(ushort index, const QString& thickNessStr);
    // Fits the measured slots into the calibration file; a file that passes is uploaded.
    Q_INVOKABLE void generateFile();
    Q_INVOKABLE void uploadFile();
    Q_INVOKABLE void onlineFocus();
    // The engraver focuses itself; its Z afterwards is kept for the compensation.
    Q_INVOKABLE void MCUFocus();
    // Moves the file's initZ by the Z the user moved to since the online focus.
    Q_INVOKABLE void ymlCompensation();
    Q_INVOKABLE bool validateOfflineAutoFocusConfig();
    Q_INVOKABLE QString getCameraType() const;
    Q_INVOKABLE QVariantList getBoardThickness() const;
    Q_INVOKABLE int getExposure() const;

public slots:
    void doFocus();

signals:
    void errorCalbrationString(const QString& str, int index, int result);
    void errorString(const QString& str);
    void startFocus();
    void updateFocusProgress(double progress);
    void focusStarted();
    void focusFinished();
    void focusError();
    void isFocusingChanged();
    void generateFileError();
    void settingsChanged();

protected:
    // What sets the two tools apart in data.
    struct Flavor
    {
        QList<double> thickness;
        int exposure = 0;
        bool readsSettingsFile = false;
    };

    // The messages whose words differ between the tools; an empty text is not shown.
    enum class Text {
        ExposureOutOfRange,
        ExposureSet,
        ExposureFailed,
        LightOff,
        LightOffFailed,
        PhotoTaken,
        PhotoFailed,
        SpotFound,
        SpotMissing,
        SpotReadError,
        SpotCorrectionError,
        SpotException,
        SpotOther,
        SlotUnmeasured,
        FitDone,
        FitErrorTooLarge,
        FitReadError,
        FitException,
        FitOther,
        UploadDone,
        UploadFailed,
        FocusDone,
        FocusZFailed,
        CompensationDone,
        CompensationFailed,
        CompensationBeforeFocus,
        InvalidSlot,
        InvalidThickness,
        NoEngraver,
        EngraverNotReady,
        PhotoUnreadable,
        PhotoNotSaved,
        CalibrationFileMissing,
        CalibrationFileUnreadable,
        FocusRunning,
        ZReadFailed,
    };

    FocusCalibController(Flavor flavor, QObject* parent);

    virtual QString text(Text id) const = 0;
    // The message of a failed online focus from the request's code and the engraver's result.
    virtual QString focusFailureText(int code, int result) const = 0;
    // A photo of the slot was measured (found or not), on this object's thread.
    virtual void photoMeasured(int index);
    // The engraver answered the upload.
    virtual void uploadAnswered(bool succeeded);

    // Sends the exposure (1 to 1000) and resets the calibration file; false, with its message,
    // when nothing was sent.
    bool sendExposure(const QString& exposure);
    // Switches the fill light off, then runs afterOff (only if it went off).
    void switchLightOff(std::function<void()> afterOff);
    void switchLightOn();

private:
    friend class FocusCalibControllerPrivate;
    std::unique_ptr<FocusCalibControllerPrivate> d;
};
