#pragma once
// The one client of the cloud's account, file and application services: it builds their
// addresses, signs requests with the logged-in session, keeps the user's custom materials and
// their pictures in step with the cloud, fetches cloud files and sends crash reports. Requests
// travel on a transport thread of the client's own; every outcome is handled on the client's
// thread and reported through the signals below or a callback.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

struct CloudAddresses;
class CustomMaterials;
class HttpManager;
class ImageDataManager;
class VgUser;
class WebCommonPrivate;

class WebCommon : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CommonUrl READ getCommonUrl WRITE setCommonUrl NOTIFY CommonUrlChanged)
    Q_PROPERTY(QString NewBaseUrl READ getNewBaseUrl CONSTANT)
    Q_PROPERTY(QString NewWebBaseUrl READ getNewWebBaseUrl CONSTANT)
    Q_PROPERTY(bool online READ isOnline NOTIFY networkOnlineChanged)
public:
    using JsonCallback = std::function<void(bool ok, const QJsonObject& result)>;
    using MessageCallback = std::function<void(bool ok, const QString& message)>;
    using BodyCallback = std::function<void(const QByteArray& body)>;
    // Imports a local file into the open project.
    using ProjectImporter = std::function<bool(const QString& path)>;

    // With the build's addresses.
    explicit WebCommon(QObject* parent = nullptr);
    ~WebCommon() override;

    // Peers and settings the owner hands in.
    void setAddresses(const CloudAddresses& addresses);
    const CloudAddresses& addresses() const;
    void setAppDir(const QString& appDir);
    QString appDir() const;
    // The account whose session signs the requests; none counts as logged out.
    void setUser(VgUser* user);
    VgUser* user() const;
    void setMaterials(CustomMaterials* materials);
    void setProjectImporter(ProjectImporter importer);
    void setDownloadTimeoutMs(int milliseconds);
    // The image library's model, which the library download and the account's images fill.
    void setImageLibrary(ImageDataManager* model);
    ImageDataManager* imageLibrary() const;
    // The library copy installed with the program (default: "offline-data/svgimage" beside it).
    void setSvgInstallFolder(const QString& folder);
    // How long the collected-images query waits for the service before the stored list serves
    // (default 5000 ms).
    void setCollectedImagesTimeoutMs(int milliseconds);
    // The limit of each request of the library download (default 5000 ms).
    void setImageWorkerTimeoutMs(int milliseconds);
    // The transport the client sends through; the account object shares it.
    HttpManager* transport() const;
    // The last code handed to setLanguage.
    QString language() const;
    // Requests whose outcome has not been handled yet.
    int pendingReplyCount() const;

    QString getCommonUrl() const;
    void setCommonUrl(const QString& url);
    void setLanguage(const QString& languageCode);
    // Follows the account's login state: fetches and syncs the custom materials after a login,
    // drops the cloud copy after a logout.
    void initUserConnections();

    // Materials: the shared database, and the user's own materials on the application service.
    void requestMaterialsDatabase(JsonCallback callback);
    void requestCustomMaterials(JsonCallback callback);
    // True when the callback will be called: the request went out or was refused at once.
    bool deleteCustomMaterial(qint64 id, MessageCallback callback);
    // After a login: local-only materials go up one after the other, cloud-only ones are added.
    void uploadLocalOnlyMaterials();
    void addCloudOnlyMaterials();
    void uploadNextMaterial(const QJsonArray& list, int index);

    // Sends the dump, a snapshot of the log and the computer's description; the callback gets
    // the answer's body, or nothing when the request failed. Nothing is sent, and the callback
    // never runs, when a file cannot be opened.
    void uploadDump(const QString& dumpPath, const QString& logPath, const QString& info, BodyCallback callback);
    // A private copy of a file in the temporary folder for an upload, and its removal.
    QString createUniqueFileForUpload(const QString& sourcePath);
    void cleanupUploadTempFile(const QString& path);
    // The ids of the stored collected-images answer of the account; empty on any failure.
    QList<int> loadCollectedImagesFromLocal() const;
    // Ends the library download and waits until its thread has ended.
    void stopImageWorker();
    bool isImageWorkerRunning() const;

signals:
    void CommonUrlChanged();
    void materialImageUploadFinished(bool success, const QString& fileUrl);
    void materialImageUploadFailed(const QString& error);
    void materialSaveFinished(bool success, const QString& message);
    void materialSaveFailed(const QString& error);
    void materialUpdateFinished(bool success, const QString& message);
    void materialUpdateFailed(const QString& error);
    void cloudMaterialUpdate();
    void deleteCloudMaterialFail(const QString& error);
    void collectImageSuccess(int imageId, int collectType);
    void collectImageFailed(int imageId, int collectType, const QString& error);
    void uploadSVGToImageLibrarySuccess(const QString& imageName);
    void uploadSVGToImageLibraryFailed(const QString& error);
    void myImagesSuccess();
    void myImagesFailed(const QString& error);
    void deleteMyImageSuccess(const QString& imageId, const QString& imageUrl);
    void deleteMyImageFailed(const QString& imageId, const QString& error);
    void customImageImportSuccess();
    void customImageImportFailed(const QString& error);
    void networkOnlineChanged(bool online);
    void downloadBegin();
    void downloadEnd();

public:
    // Fetches url into the local file that the file URL names, waiting at most the download
    // limit (60 s); only a complete 2xx answer counts, and a failed download leaves no file.
    Q_INVOKABLE bool downloadFile(const QString& url, const QString& localFilePath);
    // The local copy of a cloud project file in the temporary folder, as a file URL, or "".
    Q_INVOKABLE QString makeIt(const QString& url);
    Q_INVOKABLE QString makeIt(const QString& urL, const QString& clouddFileName);
    Q_INVOKABLE bool saveSvg(const QString& content);
    Q_INVOKABLE bool fileExists(const QString& urlOrPath) const;
    Q_INVOKABLE QString normalizeLocalFileUrl(const QString& urlOrPath) const;
    Q_INVOKABLE void uploadMaterialImage(const QString& filePath);
    Q_INVOKABLE QString copyMaterialImage(const QString& sourcePath);
    Q_INVOKABLE bool deleteLocalMaterialImage(const QString& imagePath);
    Q_INVOKABLE QString saveImageDataToLocalFile(const QString& imageDataUrl);
    Q_INVOKABLE void saveMaterialData(const QJsonObject& materialData);
    Q_INVOKABLE void deleteUploadedImages(const QStringList& imageUrls);
    Q_INVOKABLE void updateCustomMaterial(const QJsonObject& materialData);
    Q_INVOKABLE QString getBaseUrl() const;
    Q_INVOKABLE QString getNewBaseUrl() const;
    Q_INVOKABLE QString getNewWebBaseUrl() const;
    Q_INVOKABLE QString buildApiUrl(const QString& endpoint, const QString& targetPort = QString()) const;
    Q_INVOKABLE QString buildApiUrlByService(const QString& service, const QString& endpoint) const;
    Q_INVOKABLE void loginOut();
    Q_INVOKABLE QString getWebLoginUrl() const;
    Q_INVOKABLE QString getForgotPasswordUrl() const;
    Q_INVOKABLE QString getRegisterUrl() const;
    Q_INVOKABLE bool isOnline() const;

    // Image library: collecting, the collected ids (the service's, else the stored ones), and
    // importing a downloaded drawing.
    Q_INVOKABLE void collectImage(int imageId, int collectType);
    using IdsCallback = std::function<void(const QList<int>& ids)>;
    // Returns at once and hands done the collected ids later on this object's thread: the
    // service's list, or the stored one after a failure or once the service has been silent for
    // the limit. Without a session done gets an empty list before this returns.
    void requestCollectedImages(IdsCallback done);
    Q_INVOKABLE bool importImageToProject(int imageId);
    // Uploads an SVG drawing and registers it among the account's own images.
    Q_INVOKABLE void uploadSVGToImageLibrary(const QString& filePath);
    // The account's own images: the list with a local copy of each, deletion, import.
    Q_INVOKABLE void requestMyImages();
    Q_INVOKABLE void deleteMyImage(const QString& imageId, const QString& imageUrl);
    Q_INVOKABLE void importCustomImageToProject(const QString& imageUrl, const QString& thumbnail);
    // Brings the shared library up to date on a thread of its own; nothing while one runs.
    Q_INVOKABLE void initImagesDatabase();

private slots:
    void onOnlineStateChanged(bool online);

private:
    friend class WebCommonPrivate;
    std::unique_ptr<WebCommonPrivate> d;
};
