/*
 * Drives one firmware update as a state machine whose Stage decides what a reply, a timer or a
 * cancel may do. On the serial path an acknowledgement parsed by machineReply releases the next
 * frame until the image is out and the end code arrives. On the HTTP path a successful upload
 * triggers the start request, whose success starts the polling; polls and pushes meet in
 * engraverReported. Driver results come back queued through HttpResultSlot. The digest, and the
 * version or driver, must be set before an upload starts. Ended is final, so a task serves one
 * update.
 */
#include "firmware/TaskOtaUpdate.h"

#include "app/shell/ThreadHandOver.h"
#include "app/shell/Utils.h"
#include "device/http/HttpDeviceDriver.h"
#include "firmware/FirmwareVersion.h"
#include "firmware/OtaFrames.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <algorithm>

namespace {

// Engravers newer than this take the file name before the first packet.
const QString lastVersionWithoutName = QStringLiteral("V1.0.3");
// A reply line longer than this is noise, not a reply.
constexpr int maxPendingReplyBytes = 4096;

// Hands the result of one driver request back to the task's thread exactly once: the error code
// and payload, or -1 when the request failed or the driver dropped the callback without calling it.
class HttpResultSlot
{
public:
    using Handler = std::function<void(int result, const QVariant& payload)>;
    HttpResultSlot(QObject* context, Handler handler)
        : m_context(context), m_handler(std::move(handler))
    {
    }
    // Runs when the last copy of the callback is gone; after a normal delivery m_delivered turns
    // it into a no-op.
    ~HttpResultSlot() { deliver(-1, QVariant()); }
    HttpResultSlot(const HttpResultSlot&) = delete;
    HttpResultSlot& operator=(const HttpResultSlot&) = delete;

    void deliver(int result, const QVariant& payload)
    {
        if (m_delivered)
            return;
        m_delivered = true;
        // Queued, so the handler runs from the context's event loop and not inside the driver's
        // callback. It gets its own copy of the handler because the slot may be gone by then.
        if (m_context)
            QMetaObject::invokeMethod(
                m_context, vg::handedOver([handler = m_handler, result, payload] { handler(result, payload); }),
                Qt::QueuedConnection);
    }

    static vgd::HttpFinishedFunc callback(const std::shared_ptr<HttpResultSlot>& slot)
    {
        // The lambda shares ownership of the slot. Once the requesting method returns, the
        // callback alone keeps it alive, which is what lets the destructor notice a dropped
        // callback.
        return [slot](bool failed, const vgd::HttpResponse& response) {
            slot->deliver(failed ? -1 : response.errorcode, response.payload);
        };
    }

private:
    QPointer<QObject> m_context;
    Handler m_handler;
    bool m_delivered = false;
};

} // namespace

class TaskOtaUpdatePrivate
{
public:
    // StartingOta and Flashing belong to a networked engraver: from the start request on it may be
    // writing its flash.
    enum class Stage { Idle, StartSent, NameSent, Sending, WaitingForEnd, StartingOta, Flashing, Ended };

    // The timers are children of the task, so they move with it to another thread and fire there.
    explicit TaskOtaUpdatePrivate(TaskOtaUpdate* owner)
        : q(owner), replyTimer(new QTimer(owner)), pollTimer(new QTimer(owner)), silenceTimer(new QTimer(owner))
    {
        replyTimer->setSingleShot(true);
        QObject::connect(replyTimer, &QTimer::timeout, owner, [this] { onReplyTimeout(); });
        QObject::connect(pollTimer, &QTimer::timeout, owner, [this] { pollProgress(); });
        silenceTimer->setSingleShot(true);
        QObject::connect(silenceTimer, &QTimer::timeout, owner, [this] {
            qWarning() << "firmware update: the engraver stopped answering while it wrote its flash";
            // The stage is Ended before the signal goes out, so a receiver that calls back into
            // the task finds it finished.
            end();
            emit q->sigEngraverSilent();
        });
    }

    // Remembers the frame for a resend and restarts the reply deadline, which replaces one still
    // running.
    void send(const QByteArray& frame, int deadlineMs)
    {
        lastFrame = frame;
        emit q->sigSendMsg(frame);
        replyTimer->start(deadlineMs);
    }

    void sendNextPacket()
    {
        // The last packet carries what is left: an image of 150 bytes goes out as 61, 61 and 28
        // bytes.
        const qint64 count = std::min<qint64>(vg::firmware::packetDataBytes, fileSize - sentBytes);
        const QByteArray data = image.mid(static_cast<int>(sentBytes), static_cast<int>(count));
        // Counts the packet as sent before it is acknowledged, so sentBytes reaches fileSize while
        // the last packet is still in flight.
        sentBytes += data.size();
        // Refusals are counted per frame, so a new packet starts with a full allowance.
        rejections = 0;
        stage = Stage::Sending;
        send(vg::firmware::dataPacket(data), replyTimeoutMs);
        emit q->sigSendProgress(100.0f * static_cast<float>(sentBytes) / static_cast<float>(fileSize));
        if (sentBytes == fileSize)
            qInfo() << "firmware transfer: send finished";
    }

    // The engraver took the frame in flight.
    void accepted()
    {
        switch (stage) {
        case Stage::StartSent:
            if (sendFileNameFirst) {
                stage = Stage::NameSent;
                rejections = 0;
                send(fileName.toUtf8(), replyTimeoutMs);
                return;
            }
            // Without a name to send, the acknowledged start frame releases the first packet
            // directly.
            [[fallthrough]];
        case Stage::NameSent:
        case Stage::Sending:
            if (sentBytes < fileSize) {
                sendNextPacket();
            } else {
                // The last packet has been acknowledged, and what remains is the end code, for
                // which the longer deadline applies.
                stage = Stage::WaitingForEnd;
                replyTimer->start(endWaitMs);
            }
            return;
        default:
            qDebug() << "firmware transfer: acknowledgement with nothing in flight";
            return;
        }
    }

    // The engraver refused the frame in flight: the same frame again, a bounded number of times.
    void rejected(const QByteArray& line)
    {
        qWarning() << "firmware transfer: frame rejected:" << line.toHex(' ');
        // Every byte was already out, so the refusal concerns the last packet. Back in Sending,
        // its next acknowledgement finds sentBytes equal to fileSize and leads to the wait for the
        // end code again.
        if (stage == Stage::WaitingForEnd)
            stage = Stage::Sending;
        // With a limit of 10, a frame is resent ten times and the eleventh refusal fails the
        // transfer.
        if (++rejections > TaskOtaUpdate::maxRejections) {
            qWarning() << "firmware transfer: the engraver kept rejecting the frame";
            fail();
            return;
        }
        send(lastFrame, replyTimeoutMs);
    }

    void endCode()
    {
        if (stage != Stage::WaitingForEnd) {
            // The engraver gave up before it had the whole image.
            qWarning() << "firmware transfer: end code after" << sentBytes << "of" << fileSize << "bytes";
            fail();
            return;
        }
        qInfo() << "firmware transfer: finished";
        end();
        emit q->sigUpdateFinished();
    }

    void handleLine(const QByteArray& line)
    {
        // Needs a line of at least one byte; machineReply skips empty ones.
        switch (line.at(0)) {
        case vg::firmware::replyAck:
            replyTimer->stop();
            accepted();
            break;
        case vg::firmware::replyNak:
            replyTimer->stop();
            rejected(line);
            break;
        case vg::firmware::replyEot:
            endCode();
            break;
        default:
            // Not a reply: the deadline of the frame in flight keeps running.
            qDebug() << "firmware transfer: unknown code:" << line;
            break;
        }
    }

    void onReplyTimeout()
    {
        qWarning() << "firmware transfer: no reply in time";
        fail();
    }

    bool running() const { return stage != Stage::Idle && stage != Stage::Ended; }

    // Common exit of every outcome. It stops all timers and sets the stage that late driver
    // results are checked against, so callers run it before they emit their final signal.
    void end()
    {
        stage = Stage::Ended;
        replyTimer->stop();
        pollTimer->stop();
        silenceTimer->stop();
        pendingReply.clear();
    }

    bool engraverWritesFlash() const { return stage == Stage::StartingOta || stage == Stage::Flashing; }

    void startFlashing()
    {
        stage = Stage::Flashing;
        silenceTimer->start(flashSilenceMs);
        pollTimer->start(progressPollMs);
    }

    void pollProgress()
    {
        // One progress request at a time: ticks are skipped while an answer is outstanding. The
        // slot's guaranteed delivery is what clears the flag even when the request fails.
        if (pollInFlight)
            return;
        pollInFlight = true;
        auto slot = std::make_shared<HttpResultSlot>(q, [this](int result, const QVariant& payload) {
            pollInFlight = false;
            const QVariantMap answer = payload.toMap();
            // A failed or incomplete answer, or one arriving after the end, is ignored. It does
            // not restart the silence timer, so an engraver that gives nothing else runs into the
            // limit.
            if (stage != Stage::Flashing || result != 0 || !answer.contains(QStringLiteral("status")))
                return;
            engraverReported(answer.value(QStringLiteral("status")).toInt(), answer.value(QStringLiteral("progress")).toInt());
        });
        driver->getOtaProgress(HttpResultSlot::callback(slot));
    }

    // Either a progress answer or a push; each one shows the engraver is still there.
    void engraverReported(int state, int progress)
    {
        switch (state) {
        case 1:
            // Each report of writing pushes the silence limit back by its full length, so a slow
            // flash may take longer than the limit in total.
            silenceTimer->start(flashSilenceMs);
            // A percentage outside the range is cut to it, so 120 is shown as 100.
            emit q->sigSendProgress(static_cast<float>(std::clamp(progress, 0, 100)));
            break;
        case 2:
            end();
            emit q->sigEngraverUpdated();
            break;
        case 3:
            fail();
            break;
        default:
            break;
        }
    }

    void fail()
    {
        end();
        emit q->sigUpdateFailed();
    }

    void uploadError(const QString& message)
    {
        end();
        emit q->sigUploadError(message);
    }

    // Reads the package once; what is sent is then exactly what was checked.
    bool loadImage(const QString& filePath)
    {
        const QFileInfo info(filePath);
        if (filePath.isEmpty() || !info.isFile()) {
            qCritical() << filePath << "file not found";
            uploadError(QStringLiteral("Firmware not exist"));
            return false;
        }
        QFile file(filePath);
        if (info.size() > TaskOtaUpdate::maxFirmwareBytes || !file.open(QIODevice::ReadOnly)) {
            qCritical() << "Failed to open file:" << filePath;
            uploadError(QStringLiteral("read firmware failed"));
            return false;
        }
        // Asks for one byte more than allowed, so a file that grew after the size check is noticed
        // instead of being cut off at the limit.
        image = file.read(TaskOtaUpdate::maxFirmwareBytes + 1);
        if (image.size() > TaskOtaUpdate::maxFirmwareBytes || file.error() != QFileDevice::NoError) {
            qCritical() << "Failed to read file:" << filePath << file.errorString();
            image.clear();
            uploadError(QStringLiteral("read firmware failed"));
            return false;
        }
        const QString digest = Utils::md5Hex(image);
        // A missing expected digest refuses the package as well, so setExpectedDigest must come
        // before either upload. Letter case is ignored because both sides are hexadecimal text.
        if (expectedDigest.isEmpty() || digest.compare(expectedDigest, Qt::CaseInsensitive) != 0) {
            qCritical() << "firmware transfer refused:" << filePath << "has the digest" << digest << "instead of"
                        << expectedDigest;
            image.clear();
            end();
            emit q->sigPackageRefused();
            return false;
        }
        fileName = info.fileName();
        fileSize = image.size();
        return true;
    }

    void startOta()
    {
        // Set before the request goes out, because from here on a cancel is refused and status
        // pushes are accepted.
        stage = Stage::StartingOta;
        auto slot = std::make_shared<HttpResultSlot>(q, [this](int result, const QVariant&) {
            // A push may already have ended the update, or the line may have closed, before this
            // answer arrives; it must not start the polling then.
            if (stage != Stage::StartingOta)
                return;
            if (result != 0) {
                qDebug() << "ota start failed";
                uploadError(QStringLiteral("ota start failed"));
                return;
            }
            startFlashing();
        });
        driver->upgradeStartOTA(HttpResultSlot::callback(slot));
    }

    TaskOtaUpdate* q;
    QTimer* replyTimer;
    QTimer* pollTimer;
    QTimer* silenceTimer;
    bool pollInFlight = false;
    int progressPollMs = TaskOtaUpdate::defaultProgressPollMs;
    int flashSilenceMs = TaskOtaUpdate::defaultFlashSilenceMs;
    QByteArray image;
    QString expectedDigest;
    QString fileName;
    qint64 fileSize = 0;
    // Bytes handed out in packets so far, including the one in flight; also the offset of the next
    // packet in image.
    qint64 sentBytes = 0;
    bool sendFileNameFirst = false;
    Stage stage = Stage::Idle;
    QByteArray lastFrame;
    int rejections = 0;
    // Received bytes not yet closed by a line end, kept between reads.
    QByteArray pendingReply;
    QString deviceVersion;
    int replyTimeoutMs = TaskOtaUpdate::defaultReplyTimeoutMs;
    int endWaitMs = TaskOtaUpdate::defaultEndWaitMs;
    std::shared_ptr<vgd::HttpDeviceDriver> driver;
};

using Stage = TaskOtaUpdatePrivate::Stage;

TaskOtaUpdate::TaskOtaUpdate(QObject* parent)
    : IFirmwareTransfer(parent), d(std::make_unique<TaskOtaUpdatePrivate>(this))
{
}

// Defined here, where the private class is complete, as the unique_ptr needs to delete it.
TaskOtaUpdate::~TaskOtaUpdate() = default;

void TaskOtaUpdate::setReplyTimeout(int ms)
{
    d->replyTimeoutMs = ms;
}

void TaskOtaUpdate::setEndWaitTimeout(int ms)
{
    d->endWaitMs = ms;
}

void TaskOtaUpdate::setProgressPollInterval(int ms)
{
    d->progressPollMs = ms;
}

void TaskOtaUpdate::setFlashSilenceLimit(int ms)
{
    d->flashSilenceMs = ms;
}

void TaskOtaUpdate::setDeviceVersion(const QString& version)
{
    d->deviceVersion = version;
}

void TaskOtaUpdate::setHttpDriver(std::shared_ptr<vgd::HttpDeviceDriver> driver)
{
    d->driver = std::move(driver);
}

void TaskOtaUpdate::setExpectedDigest(const QString& md5)
{
    d->expectedDigest = md5;
}

void TaskOtaUpdate::startUpload(const QString& filePath, const QString& deviceID)
{
    // Anything but Idle means the task was already used. When loadImage returns false it has ended
    // the task and emitted the reason itself.
    if (d->stage != Stage::Idle || !d->loadImage(filePath))
        return;
    d->sentBytes = 0;
    // The comparison is strict: V1.0.3 itself gets no file name, V1.0.4 does.
    d->sendFileNameFirst = vg::firmware::versionLessThan(lastVersionWithoutName, d->deviceVersion);
    d->rejections = 0;
    d->stage = Stage::StartSent;
    d->send(vg::firmware::startFrame(deviceID, d->fileSize), d->replyTimeoutMs);
}

void TaskOtaUpdate::httpUpload(const QString& filePath)
{
    if (filePath.isEmpty() || d->stage != Stage::Idle)
        return;
    qDebug() << "httpOtaUpload thread:" << QThread::currentThreadId();
    if (!d->driver) {
        d->uploadError(QStringLiteral("ota upload file failed"));
        return;
    }
    if (!d->loadImage(filePath))
        return;
    d->stage = Stage::Sending;
    auto slot = std::make_shared<HttpResultSlot>(this, [this](int result, const QVariant&) {
        // A cancel during the upload does not recall the request, so its late result is dropped
        // here instead of starting the flash.
        if (d->stage != Stage::Sending)
            return;
        if (result != 0) {
            qDebug() << "ota upload file failed";
            d->uploadError(QStringLiteral("ota upload file failed"));
            return;
        }
        qDebug() << "ota upload file success";
        d->startOta();
    });
    d->driver->otaFileUpload(d->image, d->fileName, HttpResultSlot::callback(slot));
}

void TaskOtaUpdate::machineReply(const QByteArray& msg)
{
    if (d->stage == Stage::Idle)
        return;
    if (d->stage == Stage::Ended) {
        qDebug() << "firmware transfer: upload stop state";
        return;
    }
    d->pendingReply += msg;
    int start = 0;
    // Takes complete lines in order and stops once one of them ends the transfer. If one read
    // brings 0x06 and the next a line feed, they make a single acknowledgement.
    for (int end = d->pendingReply.indexOf('\n'); end >= 0 && d->running(); end = d->pendingReply.indexOf('\n', start)) {
        QByteArray line = d->pendingReply.mid(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            d->handleLine(line);
    }
    if (!d->running())
        return;
    // Removes the handled lines and keeps the unfinished rest for the next read.
    d->pendingReply.remove(0, start);
    if (d->pendingReply.size() > maxPendingReplyBytes) {
        qWarning() << "firmware transfer: dropped" << d->pendingReply.size() << "bytes without line end";
        d->pendingReply.clear();
    }
}

void TaskOtaUpdate::terminateUpdate()
{
    // Also fails a task that has not started yet, after which an upload request is ignored;
    // notifyIOStatus leaves such a task alone.
    if (d->stage != Stage::Ended)
        d->fail();
}

void TaskOtaUpdate::cancelUpdate()
{
    if (d->stage == Stage::Ended)
        return;
    if (d->engraverWritesFlash()) {
        qInfo() << "firmware update: the engraver is writing its flash and cannot stop";
        emit sigCancelRefused();
        return;
    }
    d->end();
    emit sigUpdateCancel();
}

void TaskOtaUpdate::engraverOtaStatus(int state, int progress)
{
    // Pushes count from the start request on, since one may overtake the answer to that request.
    // At other stages they are ignored.
    if (d->engraverWritesFlash())
        d->engraverReported(state, progress);
}

void TaskOtaUpdate::notifyIOStatus()
{
    if (d->running())
        d->fail();
}
