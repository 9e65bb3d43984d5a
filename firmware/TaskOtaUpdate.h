#pragma once
// Moves one firmware image into an engraver, on a thread of its own, once the image read from disk
// still has the digest it was verified against. Over the serial line it sends
// a start frame, the file name for newer engraver firmware, then the file in checksummed packets,
// each released by the engraver's acknowledgement; the engraver's end code finishes it. Every
// frame has a reply deadline, rejected frames are resent a bounded number of times, and the wait
// for the end code is bounded too. A networked engraver gets the file through its HTTP interface
// and then writes it to its flash; meanwhile the task asks it for its progress and takes what it
// pushes on its status channel, and a silence longer than a bound fails the update. Once the
// engraver writes its flash it can no longer stop, and a cancel says so instead. Every slot is
// called queued from the Device.
#include "device/IFirmwareTransfer.h"

#include <QByteArray>
#include <QString>
#include <memory>

class TaskOtaUpdatePrivate;

class TaskOtaUpdate : public IFirmwareTransfer
{
    Q_OBJECT
public:
    static constexpr int defaultReplyTimeoutMs = 5000;
    // The engraver writes the image to its flash before it sends the end code.
    static constexpr int defaultEndWaitMs = 30000;
    // Rejections of one frame before the transfer gives up.
    static constexpr int maxRejections = 10;
    // How often a networked engraver writing its flash is asked for its progress.
    static constexpr int defaultProgressPollMs = 1000;
    // A networked engraver silent this long while it writes its flash has failed.
    static constexpr int defaultFlashSilenceMs = 60000;
    // A firmware image larger than this is not a firmware image.
    static constexpr qint64 maxFirmwareBytes = 64 * 1024 * 1024;

    explicit TaskOtaUpdate(QObject* parent = nullptr);
    ~TaskOtaUpdate() override;

    // Limits; set before the transfer starts.
    void setReplyTimeout(int ms);
    void setEndWaitTimeout(int ms);
    void setProgressPollInterval(int ms);
    void setFlashSilenceLimit(int ms);
    // The engraver's firmware version as its banner gave it; newer than V1.0.3 takes the file name first.
    void setDeviceVersion(const QString& version) override;
    // The networked engraver's interface that httpUpload uses.
    void setHttpDriver(std::shared_ptr<vgd::HttpDeviceDriver> driver) override;
    // The MD5 digest (hexadecimal) the package was verified against after its download. Both
    // uploads read the package once and send it only when those bytes still have it.
    void setExpectedDigest(const QString& md5) override;

public slots:
    void startUpload(const QString& filePath, const QString& deviceID) override;
    void httpUpload(const QString& filePath) override;
    // One read of the line; lines may be split across reads.
    void machineReply(const QByteArray& msg) override;
    void terminateUpdate() override;
    void cancelUpdate() override;
    // What a networked engraver pushed on its status channel: 1 writing (with its percent), 2 done,
    // 3 failed.
    void engraverOtaStatus(int state, int progress) override;
    // The line closed: a transfer that has not ended fails.
    void notifyIOStatus() override;

private:
    friend class TaskOtaUpdatePrivate;
    std::unique_ptr<TaskOtaUpdatePrivate> d;
};
