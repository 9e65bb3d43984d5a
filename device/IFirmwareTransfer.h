#pragma once
// What a Device asks of a firmware transfer: it hands the transfer the engraver's line (the bytes
// to write come out as sigSendMsg, the line's reads go in as machineReply) and turns the outcome
// into its own signals. The firmware update offers the transfer; the Device knows only this. Every
// slot is called queued from the Device, on the transfer's own thread.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

namespace vgd {
class HttpDeviceDriver;
}

class IFirmwareTransfer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The engraver's firmware version as its banner gave it.
    virtual void setDeviceVersion(const QString& version) = 0;
    // The networked engraver's interface that httpUpload uses.
    virtual void setHttpDriver(std::shared_ptr<vgd::HttpDeviceDriver> driver) = 0;
    // The MD5 digest (hexadecimal) the package was verified against after its download.
    virtual void setExpectedDigest(const QString& md5) = 0;

public slots:
    virtual void startUpload(const QString& filePath, const QString& deviceID) = 0;
    virtual void httpUpload(const QString& filePath) = 0;
    // One read of the line; lines may be split across reads.
    virtual void machineReply(const QByteArray& msg) = 0;
    virtual void terminateUpdate() = 0;
    virtual void cancelUpdate() = 0;
    // What a networked engraver pushed on its status channel: 1 writing (with its percent), 2 done,
    // 3 failed.
    virtual void engraverOtaStatus(int state, int progress) = 0;
    // The line closed: a transfer that has not ended fails.
    virtual void notifyIOStatus() = 0;

signals:
    void sigSendMsg(const QByteArray& fileData);
    void sigSendProgress(float percent);
    void sigUpdateFinished();
    void sigUpdateFailed();
    void sigUpdateCancel();
    // A cancel came once the engraver had begun to write its flash: the update goes on.
    void sigCancelRefused();
    // The networked engraver said it has the new firmware; it restarts with it.
    void sigEngraverUpdated();
    // The networked engraver stopped answering while it wrote its flash; the update failed.
    void sigEngraverSilent();
    void sigUploadError(const QString& errorMsg);
    // The package on disk no longer has its digest (or none was given); nothing was sent.
    void sigPackageRefused();
};
