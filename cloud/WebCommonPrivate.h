#pragma once
// What the parts of the cloud client share: addresses, peers, the replies in flight and the
// request conventions (agent header, session header, the hand-back of every outcome).
#include "cloud/CloudAddresses.h"
#include "cloud/CloudEnvelope.h"
#include "cloud/CloudReplyGate.h"
#include "cloud/ImageDataManager.h"
#include "cloud/WebCommon.h"
#include "net/HttpManager.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <functional>
#include <memory>

class CustomMaterials;
class HttpManagerReplyWrapper;


class QNetworkConfigurationManager;
class VgUser;

class WebCommonPrivate
{
public:
    using Wrapper = std::shared_ptr<HttpManagerReplyWrapper>;
    // The end of one material step of the login sync: success and the message or error.
    using StepDone = std::function<void(bool ok, const QString& message)>;

    explicit WebCommonPrivate(WebCommon* owner);
    ~WebCommonPrivate();

    // The session id of the account, "" without one.
    QString sessionId() const;
    bool loggedIn() const;
    HttpHeaders agentHeaders() const;
    HttpHeaders jsonHeaders() const;
    // The JSON headers signed with the session; false, with a warning, without a session.
    bool signedJsonHeaders(HttpHeaders* headers) const;
    // The application service path read as the base plus "pc-api/" plus path, without the
    // per-service port of a dotted base.
    QString applicationServiceUrl(const QString& path) const;
    // Keeps the reply until its handler has run on the client's thread.
    void track(const Wrapper& wrapper, CloudReplyGate::Handler handler);

    // The folder of the temporary copies and downloads.
    QString tmpFolder() const;
    QString materialImageFolder() const;
    // The account's own folder, "" without an e-mail address.
    QString personalFolder() const;
    QString email() const;
    // A byte copy of source as name in the temporary folder, written whole or not at all; the
    // copy's path, or "" with a warning of the caller's words.
    QString copyIntoTmp(const QString& source, const QString& name, const char* context);

    // Image library upload, its two steps.
    void uploadSvgFile(const QString& tempPath);
    void registerImageToLibrary(const QString& imageName, const QString& imageUrl, const QString& tempPath);
    void failSvgUpload(const QString& tempPath, const QString& error);
    // The ids of a collected-images answer, stored for later; the stored ones when it failed.
    QList<int> collectedIdsFrom(const CloudReply& reply);
    // The account's own images.
    void downloadMyImages(const QJsonArray& images, const QString& userFolder);
    void saveMyImagesToLocal(const QJsonArray& images);
    void tryLoadMyImagesFromLocal(const QString& reason);
    bool isCustomImageCached(const QString& imageUrl) const;
    void downloadCustomImageAsync(const QString& remoteUrl, const QString& localUrl);
    void importCachedImageToProject(const QString& localUrl);

    // The material operations with a completion of their own for the login sync, so that each
    // step waits for its own request; the public operations and their signals stay as they are.
    void saveMaterial(const QJsonObject& record, StepDone done);
    void uploadImage(const QString& filePath, StepDone done);
    // False when nothing was sent for want of a session.
    bool fetchCustomMaterials(WebCommon::JsonCallback callback);
    // Fetches the custom materials again after a change and makes them the cloud copy.
    void refreshAfterChange(StepDone done);
    void uploadStep(const QJsonArray& list, int index, int generation);

    WebCommon* q;
    CloudAddresses addresses;
    QString commonUrl;
    QString language;
    QString appDir;
    HttpManager* transport = nullptr;
    CloudReplyGate gate;
    QList<Wrapper> pendingReplies;
    QNetworkConfigurationManager* configManager = nullptr;
    bool online = true;
    // Ids whose delete request is in flight.
    QHash<qint64, bool> deletingMaterialIds;
    const QStringList acceptedSuffixes{QStringLiteral("vnx"), QStringLiteral("dxf"), QStringLiteral("svg")};
    QPointer<VgUser> user;
    QPointer<CustomMaterials> materials;
    WebCommon::ProjectImporter importer;
    int downloadTimeoutMs = 60000;
    QPointer<ImageDataManager> imageLibrary;
    QString svgInstallFolder;
    int collectedImagesTimeoutMs = 5000;
    int imageWorkerTimeoutMs = 5000;
    QPointer<QThread> imageWorkerThread;
    // A login or logout ends the running sync chain: each chain runs only while its number is current.
    int syncGeneration = 0;
};
