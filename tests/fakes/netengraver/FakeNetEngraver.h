#pragma once
// A fake networked engraver on loopback: its HTTP control interface (JSON replies of errorcode and
// payload, a few raw bodies) and its WebSocket status channel. Every endpoint is a row of a table
// that reads and changes the engraver's state; a test can replace a row, script a reply (status,
// delay, stall) or delay a path, read the request log, push status messages and withhold pongs.
#include "tests/fakes/FakeHttpServer.h"
#include "tests/fakes/FakeWebSocketPeer.h"

#include <QByteArray>
#include <QHostAddress>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace fakes {

// What the engraver says of itself; the endpoints read and change it.
struct NetEngraverState
{
    QString serialNumber = QStringLiteral("SN20240001");
    QString deviceNumber = QStringLiteral("DN20240001");
    QString version = QStringLiteral("V1.2.3");
    QString laserType = QStringLiteral("X-10W-Diode");
    QString laserClass = QStringLiteral("4");
    // Left out of the "/work/state" reply when empty.
    std::optional<int> workState = 2;
    QString fireDetect = QStringLiteral("low");
    int fanDelay = 30;
    double x = 0.0, y = 0.0, z = 0.0, a = 0.0;
    double progress = 0.0;
    // "result" of "/work/start" and "/work/preview".
    int startResult = 0;
    int previewResult = 0;
    bool otaAllowed = true;
    // The firmware update "/upgrade/startOTA" begins: -1 none, else its percent, which grows by
    // otaStep at each "/upgrade/getOtaProgress" until the engraver has the new firmware.
    int otaProgress = -1;
    int otaStep = 25;
    // The version the engraver has once an update ends; empty keeps its version.
    QString otaVersion;
    int exposure = 50;
    QStringList frameSizes{QStringLiteral("1920x1080"), QStringLiteral("1280x720")};
    QString cameraVersion = QStringLiteral("CAM-1.0");
    // "/system/basicInfo"; "/system/setSN" writes serialNumber.
    QString mac = QStringLiteral("AA:BB:CC:DD:EE:01");
    QString model = QStringLiteral("QM44");
    // Starts like a JPEG file, zero bytes included.
    QByteArray photo = QByteArray("\xff\xd8\xff\xe0\x00\x10" "JFIF\x00" "fake photo\xff\xd9", 23);
    QByteArray log = QByteArrayLiteral("boot\nready\n");
    // Files "/work/download" hands out by name (an uploaded camera configuration becomes
    // "cameraConfig.txt"), and the last job or frame uploaded.
    QList<QPair<QString, QByteArray>> files;
    QByteArray lastUpload;
    // Every "/work/upload" body with its action ("focus", "camera"), in order.
    QList<QPair<QString, QByteArray>> uploads;
    // The fill light's duty cycle in percent (-1: never set).
    int lightDuty = -1;
    // "result" of the focus probe ("/work/probe") and of its calibration (a POST).
    int probeResult = 0;
    int probeRuns = 0;
};

// The reply of one endpoint: a JSON object {errorcode, payload}, or raw bytes when raw is set.
struct NetEngraverAnswer
{
    int errorcode = 0;
    QJsonValue payload;
    std::optional<QByteArray> raw;
};

class FakeNetEngraverCore;

class FakeNetEngraver
{
public:
    // Runs on the server's thread with the state locked.
    using Endpoint = std::function<NetEngraverAnswer(const HttpRequest& request, NetEngraverState& state)>;

    FakeNetEngraver();
    ~FakeNetEngraver();
    FakeNetEngraver(const FakeNetEngraver&) = delete;
    FakeNetEngraver& operator=(const FakeNetEngraver&) = delete;

    // 127.0.0.1 is the USB network link's address in tests, 127.0.0.2 a WiFi one; port 0 picks a
    // free port. A restart on the same ports after stop() comes back where it was.
    bool start(const QHostAddress& address = QHostAddress(QStringLiteral("127.0.0.1")), quint16 httpPort = 0,
               quint16 webSocketPort = 0);
    // Drops every connection, as an engraver that was switched off.
    void stop();
    QHostAddress address() const;
    quint16 httpPort() const;
    quint16 webSocketPort() const;

    // Adds a row or replaces one: later endpoints (discovery, camera, focus, firmware) come this way.
    void setEndpoint(const QByteArray& path, Endpoint endpoint);
    // Answers the path with this reply instead of its row until clearScript.
    void script(const QByteArray& path, const HttpReply& reply);
    // Answers the path with this errorcode and payload instead of its row until clearScript.
    void scriptAnswer(const QByteArray& path, int errorcode, const QJsonValue& payload);
    void clearScript(const QByteArray& path);
    // Every answer of the path waits this long first.
    void setDelay(const QByteArray& path, int milliseconds);

    NetEngraverState state() const;
    void updateState(const std::function<void(NetEngraverState&)>& change);

    QList<HttpRequest> requests() const;
    // The paths requested so far, in order.
    QList<QByteArray> requestPaths() const;
    void clearRequests();
    // Off for long runs: requests are counted, not kept.
    void setKeepingRequests(bool keep);
    int requestCount() const;

    // The status channel: a message to every open connection, and whether pings get their pong.
    void push(const QByteArray& json);
    void setAnswersPings(bool answer);
    QList<WebSocketEvent> channelEvents() const;
    int channelConnections() const;

private:
    std::unique_ptr<FakeNetEngraverCore> core;
};

} // namespace fakes
