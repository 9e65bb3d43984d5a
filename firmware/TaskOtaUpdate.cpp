#include "firmware/TaskOtaUpdate.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <utility>

namespace {

// A firmware image larger than this is not a firmware image.
constexpr qint64 maxFirmwareBytes = 64 * 1024 * 1024;

} // namespace

TaskOtaUpdate::TaskOtaUpdate(QObject* parent)
    : QObject(parent), m_replyTimer(new QTimer(this))
{
    m_replyTimer->setSingleShot(true);
    connect(m_replyTimer, &QTimer::timeout, this, [this] {
        m_awaitingReply = false;
        if (std::exchange(m_cancelPending, false)) {
            emit sigUpdateCancel();
            return;
        }
        qWarning() << "firmware transfer: no reply within" << m_replyTimeoutMs << "ms";
        if (finish())
            emit sigUpdateFailed();
    });
}

TaskOtaUpdate::~TaskOtaUpdate() = default;

void TaskOtaUpdate::setReplyTimeout(int ms)
{
    m_replyTimeoutMs = ms;
}

void TaskOtaUpdate::setVersion(const QString& version)
{
    m_version = version;
}

bool TaskOtaUpdate::finish()
{
    if (!m_cancelPending)
        m_replyTimer->stop();
    const bool wasRunning = m_running;
    m_running = false;
    m_file.clear();
    m_replies.clear();
    return wasRunning;
}

void TaskOtaUpdate::startUpload(const QString& filePath, const QString& deviceID)
{
    const QFileInfo info(filePath);
    if (filePath.isEmpty() || !info.isFile()) {
        emit sigUploadError(QStringLiteral("Firmware not exist"));
        return;
    }
    QFile file(filePath);
    if (info.size() > maxFirmwareBytes || !file.open(QIODevice::ReadOnly)) {
        emit sigUploadError(QStringLiteral("Read firmware file failed"));
        return;
    }
    m_file = file.readAll();
    m_sent = 0;
    m_endSent = false;
    m_replies.clear();
    m_running = true;
    const QString start = QStringLiteral("@fw-start:%1,%2,%3\n").arg(m_file.size()).arg(deviceID, m_version);
    emit sigSendMsg(start.toUtf8());
    m_awaitingReply = true;
    m_replyTimer->start(m_replyTimeoutMs);
}

void TaskOtaUpdate::httpUpload(const QString& filePath)
{
    qWarning() << "firmware transfer: no upload over HTTP is available for" << filePath;
    emit sigUploadError(QStringLiteral("ota upload file failed"));
}

void TaskOtaUpdate::machineReply(const QByteArray& msg)
{
    if (m_cancelPending && msg.contains('\n')) {
        m_cancelPending = false;
        m_awaitingReply = false;
        m_replyTimer->stop();
        emit sigUpdateCancel();
        return;
    }
    if (!m_running)
        return;
    m_replies += msg;
    for (int end = m_replies.indexOf('\n'); end >= 0 && m_running; end = m_replies.indexOf('\n')) {
        const QByteArray line = m_replies.left(end).trimmed();
        m_replies.remove(0, end + 1);
        if (!line.isEmpty())
            replyLine(line);
    }
}

void TaskOtaUpdate::replyLine(const QByteArray& line)
{
    m_awaitingReply = false;
    if (line.toLower().startsWith("error")) {
        qWarning() << "firmware transfer: the engraver refused a frame:" << line;
        finish();
        emit sigUpdateFailed();
        return;
    }
    // Status reports and messages may cross a frame; only its acknowledgement moves on.
    if (line.toLower() != "ok") {
        m_awaitingReply = true;
        return;
    }
    if (m_endSent) {
        finish();
        emit sigSendProgress(100.0f);
        emit sigUpdateFinished();
        return;
    }
    sendNextFrame();
}

void TaskOtaUpdate::sendNextFrame()
{
    if (m_sent >= m_file.size()) {
        m_endSent = true;
        emit sigSendMsg(QByteArrayLiteral("@fw-end\n"));
    } else {
        const QByteArray chunk = m_file.mid(m_sent, frameBytes);
        m_sent += chunk.size();
        emit sigSendMsg("@fw-data:" + chunk.toBase64() + '\n');
        emit sigSendProgress(100.0f * static_cast<float>(m_sent) / static_cast<float>(m_file.size()));
    }
    m_awaitingReply = true;
    m_replyTimer->start(m_replyTimeoutMs);
}

void TaskOtaUpdate::cancelUpdate()
{
    m_cancelPending = m_running && m_awaitingReply;
    finish();
    if (!m_cancelPending)
        emit sigUpdateCancel();
}

void TaskOtaUpdate::notifyIOStatus()
{
    if (finish())
        emit sigUpdateFailed();
}
