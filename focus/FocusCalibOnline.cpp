// FocusCalibController: the engraver's own focusing and the correction of the file by the height
// the user settles on afterwards.
#include "focus/FocusCalibController.h"

#include "focus/FocusCalibControllerPrivate.h"

#include "device/HttpDevice.h"
#include "device/http/HttpDeviceDriver.h"
#include "source/algorithms/Algorithms.h"

#include <QDebug>
#include <QFile>

namespace {

using Text = FocusCalibControllerPrivate::Text;

// Z of the reply's machine position "<x,y,z,a>"; none when the reply failed or holds none.
std::optional<double> replyZ(bool failed, const vgd::HttpResponse& response)
{
    if (!vgd::succeeded(failed, response))
        return std::nullopt;
    const QString position = response.payload.toMap().value(QStringLiteral("mpos")).toString();
    qDebug() << "pos:" << position;
    const QMap<int, double> axes = vg::device::HttpDevice::parseLaserPos(position);
    // Axes are keyed by their place in the position, counted from 0, so 2 is Z. value(2) alone
    // would turn a missing axis into 0, which would pass for a real height.
    if (!axes.contains(2))
        return std::nullopt;
    return axes.value(2);
}

void logFile(const char* heading, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "The yml file cannot be opened for reading";
        return;
    }
    qInfo().noquote() << heading << "\n" << QString::fromUtf8(file.read(64 * 1024));
}

} // namespace

void FocusCalibController::MCUFocus()
{
    if (d->focusing) {
        d->say(Text::FocusRunning);
        return;
    }
    const auto engraver = d->engraver();
    if (!engraver)
        return;
    // The flag goes up before the request, so a second call before the answer gets the message
    // above; probeAnswered takes it down on success and on failure.
    d->setFocusing(true);
    emit focusStarted();
    emit updateFocusProgress(50);
    // The callback holds the driver, so the request keeps it alive and probeAnswered can read the
    // height from the engraver that focused, even if another one has become current by then.
    engraver->driver->workProbe(
        [self = d->toSelf(), driver = engraver->driver](bool failed, const vgd::HttpResponse& response) {
            self([failed, response, driver](FocusCalibController* q) { q->d->probeAnswered(failed, response, driver); });
        });
}

void FocusCalibControllerPrivate::probeAnswered(bool failed, const vgd::HttpResponse& response,
                                                const std::shared_ptr<vgd::HttpDeviceDriver>& driver)
{
    // A failed request counts as -1, whatever errorcode holds. Success needs both numbers at 0:
    // code 0 with result 1003310 is a failure.
    const int code = failed ? -1 : response.errorcode;
    const int result = response.payload.toMap().value(QStringLiteral("result")).toInt();
    if (code != 0 || result != 0) {
        say(q->focusFailureText(code, result));
        emit q->focusError();
        setFocusing(false);
        return;
    }
    emit q->updateFocusProgress(100);
    say(Text::FocusDone);
    emit q->focusFinished();
    setFocusing(false);
    readFocusZ(driver);
}

// Fetches the height after a successful probe and keeps it in focusZ for a later ymlCompensation.
// A failed read shows a message and leaves both fields as they were.
void FocusCalibControllerPrivate::readFocusZ(const std::shared_ptr<vgd::HttpDeviceDriver>& driver)
{
    driver->workMpos(true, [self = toSelf()](bool failed, const vgd::HttpResponse& response) {
        const std::optional<double> z = replyZ(failed, response);
        self([z](FocusCalibController* q) {
            if (!z) {
                q->d->say(Text::FocusZFailed);
                return;
            }
            q->d->focusZ = *z;
            q->d->focusZKnown = true;
        });
    });
}

// Takes the engraver's present Z, read afresh, as the height the user has settled on and hands it
// to compensate. It needs a height stored by readFocusZ first, as the correction works from the
// two.
void FocusCalibController::ymlCompensation()
{
    const auto engraver = d->engraver();
    if (!engraver)
        return;
    if (!d->focusZKnown) {
        d->say(Text::CompensationBeforeFocus);
        return;
    }
    engraver->driver->workMpos(true, [self = d->toSelf()](bool failed, const vgd::HttpResponse& response) {
        const std::optional<double> z = replyZ(failed, response);
        self([z](FocusCalibController* q) {
            if (!z) {
                q->d->say(Text::ZReadFailed);
                return;
            }
            q->d->compensate(*z);
        });
    });
}

void FocusCalibControllerPrivate::compensate(double z)
{
    currentZ = z;
    const QString path = calibrationFile();
    logFile("The content of the yml file before modification:", path);
    // With a probe height of -37 and a present height of -36.5 the call gets -37 first and -36.5
    // second. A return other than 0 means failure, and its number goes into the message.
    const int code = algorithms::correctHeightFile(focusZ, currentZ, QFile::encodeName(path).toStdString());
    logFile("The content of the modified yml file:", path);
    qInfo() << "mFocusZ:" << focusZ << "mcurrentZ:" << currentZ;
    if (code != 0) {
        say(q->text(Text::CompensationFailed).arg(code));
        return;
    }
    say(Text::CompensationDone);
}
