#pragma once
// The image library behind the library panel: the shared drawings with their categories, collect
// counts and dates, the ids the account has collected, and the account's own images read from
// their list file. Lives on the GUI thread; producers on other threads hand their data over by a
// queued call.
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

class ImageDataManagerPrivate;
class WebCommon;

class ImageDataManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList imagesList READ getImagesList NOTIFY imagesListChanged)
    Q_PROPERTY(QStringList categories READ getCategories NOTIFY categoriesChanged)
    Q_PROPERTY(int totalCount READ getTotalCount NOTIFY totalCountChanged)
    Q_PROPERTY(int currentCount READ getCurrentCount NOTIFY currentCountChanged)
    Q_PROPERTY(QVariantList myImagesList READ getMyImagesList NOTIFY myImagesListChanged)
    Q_PROPERTY(int myImagesCount READ getMyImagesCount NOTIFY myImagesCountChanged)
public:
    explicit ImageDataManager(QObject* parent = nullptr);
    ~ImageDataManager() override;

    // The cloud client: the collected ids, the login state and the application folder.
    void setWebCommon(WebCommon* webCommon);

    Q_INVOKABLE void loadImagesFromJsonObject(const QJsonObject& jsonData);
    // sortType 0 newest first, anything else most collected first; collectType 1 asks the cloud
    // for the collected ids (0 does not; others are refused); categories are joined by "&".
    // With collectType 1 the list follows once the ids are in; a newer query replaces a
    // waiting one.
    Q_INVOKABLE void queryImages(int sortType, int collectType, const QString& searchText, const QString& category,
                                 bool showOnlyCollected = false);
    Q_INVOKABLE QVariantList getImagesList() const;
    Q_INVOKABLE QStringList getCategories() const;
    Q_INVOKABLE int getTotalCount() const;
    Q_INVOKABLE int getCurrentCount() const;
    Q_INVOKABLE QVariantList getMyImagesList() const;
    Q_INVOKABLE int getMyImagesCount() const;
    Q_INVOKABLE void loadUserImagesFromJson(const QJsonObject& jsonData);
    Q_INVOKABLE void loadMyImagesFromLocal(const QString& userEmail);
    Q_INVOKABLE void addUserImage(const QVariantMap& imageData);
    Q_INVOKABLE void removeUserImage(int imageId);
    Q_INVOKABLE void clearUserImages();
    Q_INVOKABLE void removeMyImage(int imageId);
    Q_INVOKABLE void saveMyImagesToLocal(const QString& userEmail);
    Q_INVOKABLE void setCollectedImageIds(const QList<int>& imageIds);

signals:
    void imagesListChanged();
    void categoriesChanged();
    void totalCountChanged();
    void currentCountChanged();
    void filterChanged();
    void myImagesListChanged();
    void myImagesCountChanged();
    void collectedImagesNetworkError();

private:
    // The current list made of the entries that match (and are among onlyIds when given).
    void showQuery(int sortType, const QString& searchText, const QString& category, const QSet<int>* onlyIds);

    std::unique_ptr<ImageDataManagerPrivate> d;
};
