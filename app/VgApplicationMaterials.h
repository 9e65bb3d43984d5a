#pragma once
// The materials side of the application object: the library (loaded, refreshed from the cloud,
// filtered for the laser), the user's own materials, the selection that sets the layers'
// parameters, and the material code scans and name lists fetched from the cloud.
#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

class QNetworkAccessManager;
class QNetworkRequest;
class VgApplication;

class VgApplicationMaterials : public QObject
{
    Q_OBJECT
public:
    // The network access is asked for when a request is sent.
    VgApplicationMaterials(VgApplication* app, std::function<QNetworkAccessManager*()> network);

    // The user copy of the library, else the installed one; then the cloud's, once it arrives
    // and passes the checks.
    void initMaterialsDatabase(const QString& installedPath);
    // Applies a library database reply: kept only when it succeeded and looks sound.
    void takeCloudDatabase(bool ok, const QJsonObject& reply);
    QString userDatabasePath() const;
    QString customMaterialsPath() const;

    QVariant filteredDatabase() const;
    QString buildMaterialJson(int nameCode, const QString& thickness, const QString& size, bool applyToAllLayers) const;
    QString buildCustomMaterialJson(const QJsonObject& record, const QString& thickness, const QString& size,
                                    bool applyToAllLayers) const;
    int checkMaterialValidity(const QString& categoryName) const;
    QString localSvgPath(int imageId) const;
    QString materialString() const;
    QString materialThumbnail() const;

    void updateMaterial(const QJsonObject& selection);
    void updateProjectPower(int index, bool force);
    QString currLayerMaterial() const;
    QString currLayerMaterialThickness() const;
    void changeDefaultMaterial();

    void reqMaterialCode(const QString& scanned);
    void reqMaterialNo();
    void reqMaterial(const QString& code);
    void updateQRMaterial(const QString& json, int mode);
    void updateMaterialNameMap();
    void setBtnStatus(int status) { btnStatus = status; }
    void setFlagStatus(int status) { flagStatus = status; }
    void startQrUrlTimer() { qrUrlTimer.start(); }
    void resetCustomNameCounter() { customNameCounter = 0; }
    int scanFlag() const { return flagStatus; }
    // How long a material request may go without a byte of its answer.
    void setAnswerTimeout(int milliseconds) { answerTimeoutMs = milliseconds; }
    // How long an answered code must be out of sight before a scan of it counts again.
    void setRepeatHold(int milliseconds) { repeatHoldMs = milliseconds; }
    static constexpr int kRepeatHoldMs = 10000;

    // "lang" of the single-material request by language index, and of the name list by code.
    static QString materialLanguage(int language);
    static QString nameListLanguage(const QString& transString);

signals:
    void materialStringChanged();
    void materialThumbnailChanged();
    void requestUpdateMaterialParams(int index);
    void newQRCode(const QString& json, const QString& code, const QString& name);
    // A scanned text led to no material, in words for the user.
    void materialScanFailed(const QString& message);

private:
    enum class CloudFailure { Network, TimedOut, Unreadable, Refused };

    bool chinese() const;
    double powerAt(int index) const;
    QNetworkRequest cloudRequest(const QString& path) const;
    // Hands a parsed reply with "code" 1 to the handler; anything else is logged.
    void getCloud(const QString& path, std::function<void(const QJsonObject&)> handler,
                  std::function<void(CloudFailure failure, const QString& detail)> failed) const;
    // Scanning goes on after a scan that opens no dialog; the same text stays settled while in sight.
    void scanEnded(const QString& message);

    VgApplication* app;
    std::function<QNetworkAccessManager*()> network;
    int customNameCounter = 0;
    int btnStatus = 0;
    int flagStatus = 1;
    QString lastMaterialUrl;
    QElapsedTimer qrUrlTimer;
    int answerTimeoutMs = 15000;
    int repeatHoldMs = kRepeatHoldMs;
};
