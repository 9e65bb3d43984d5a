#pragma once
// Moves a firmware file to the engraver, on a thread of its own. This is the stand-in the engraver
// control drives until the firmware subsystem brings the engraver's own transfer protocol: it
// frames the file as text lines ("@fw-start:", "@fw-data:" with base64, "@fw-end"), one frame per
// reply, so that the whole path (raw bytes out, replies in, progress, cancel, line loss, time-out)
// runs end to end. Over HTTP it has nothing to upload with yet and reports the upload as failed.
// Every slot is called queued from the engraver's thread; the real transfer keeps this interface.
#include <QByteArray>
#include <QObject>
#include <QString>

class QTimer;

class TaskOtaUpdate : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultReplyTimeoutMs = 5000;
    // Raw file bytes per data frame: a frame stays well inside a controller's 128-byte buffer.
    static constexpr int frameBytes = 48;

    explicit TaskOtaUpdate(QObject* parent = nullptr);
    ~TaskOtaUpdate() override;

    // Silence from the engraver after which a serial transfer fails; set before the transfer starts.
    void setReplyTimeout(int ms);

public slots:
    virtual void startUpload(const QString& filePath, const QString& deviceID);
    virtual void httpUpload(const QString& filePath);
    virtual void machineReply(const QByteArray& msg);
    virtual void cancelUpdate();
    // The line closed: a transfer that has not ended fails.
    virtual void notifyIOStatus();
    // The engraver's current firmware version; it goes with the start frame.
    virtual void setVersion(const QString& version);

signals:
    void sigSendMsg(const QByteArray& fileData);
    void sigSendProgress(float percent);
    void sigUpdateFinished();
    void sigUpdateFailed();
    void sigUpdateCancel();
    void sigUploadError(const QString& errorMsg);

protected:
    // True when a transfer runs; an ended one ignores what still arrives.
    bool isRunning() const { return m_running; }
    // Ends the transfer; false when it had ended already.
    bool finish();

private:
    void sendNextFrame();
    void replyLine(const QByteArray& line);

    QString m_version;
    QByteArray m_file;
    QByteArray m_replies;
    int m_sent = 0;
    bool m_running = false;
    bool m_endSent = false;
    // A frame went out and its reply has not come.
    bool m_awaitingReply = false;
    // Cancelled while a reply was due: the cancel is announced once it came, so that it does not
    // reach whoever reads the line next.
    bool m_cancelPending = false;
    int m_replyTimeoutMs = defaultReplyTimeoutMs;
    QTimer* m_replyTimer = nullptr;
};
