#pragma once
// Local copies of the material database's pictures, so that the material dialog shows them from
// disk, offline too. Fed with the database's material list after each download of it, it fetches
// the pictures that are missing or changed (the list's md5 text decides) and answers which local
// file shows a material. It lives on a thread of its own; getLocalImagePath may be called from
// any thread.
#include <QJsonArray>
#include <QObject>
#include <QString>
#include <memory>

class MaterialImageCachePrivate;

class MaterialImageCache : public QObject
{
    Q_OBJECT
public:
    // The pictures go to "offline-data/material-images" of appDir (of the home folder without one).
    explicit MaterialImageCache(const QString& appDir = QString(), QObject* parent = nullptr);
    ~MaterialImageCache() override;

    Q_INVOKABLE void initMaterialImageCache(const QJsonArray& materialsData);
    // The file URL of the stored picture of that material, or "".
    Q_INVOKABLE QString getLocalImagePath(const QString& materialChineseName) const;
    // Cancels every download and refuses further work, for good.
    Q_INVOKABLE void stop();

    // The name a material's picture is stored under: the name made a plain file name, "_", "."
    // and the extension; a name that another material's picture already uses gets a number.
    static QString pictureFileName(const QString& materialName, const QString& extension,
                                   const QStringList& takenByOthers);
    // The picture URL's extension when it names a picture type, else "jpg".
    static QString pictureExtension(const QString& url);

signals:
    void cacheInitialized();
    void cacheInitializationFailed(const QString& error);

private:
    std::unique_ptr<MaterialImageCachePrivate> d;
};
