/*
 * Keeps picture lists in memory and answers queries on them. The entries table maps ids to the
 * records of library and user pictures, while the ordered id list current says what is shown.
 * Loading the library or running a query rebuilds current, sorts it and emits imagesListChanged,
 * after which getImagesList() joins the two. A query that needs the collected ids asks WebCommon
 * for them and finishes in a callback. The pictures in myImages are a separate collection with an
 * order of its own, read from and written to a JSON file in a personal folder found from the
 * e-mail address.
 */
#include "cloud/ImageDataManager.h"

#include "app/shell/PrivateFiles.h"
#include "cloud/CloudPaths.h"
#include "cloud/VgUser.h"
#include "cloud/WebCommon.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace imageLibraryDetail {

// One entry as handed out, not collected and collected (so that handing out the list copies no
// map), with the keys the queries read kept beside it.
struct LibraryEntry
{
    // Index 0 has isCollected false, index 1 has it true.
    QVariantMap shown[2];
    QString name;
    QString category;
    int collectCount = 0;
    // Entries whose time does not read come last in the newest-first order.
    qint64 createdMs = std::numeric_limits<qint64>::min();
};

// Prepares both variants once, so getImagesList() only has to pick one. insert() replaces an
// isCollected already in the map, so the mark handed out depends on the login and the collected
// ids alone. Missing keys give an empty name or category and a count of 0.
LibraryEntry entryOf(const QVariantMap& map)
{
    LibraryEntry entry;
    entry.shown[0] = map;
    entry.shown[0].insert(QStringLiteral("isCollected"), false);
    entry.shown[1] = map;
    entry.shown[1].insert(QStringLiteral("isCollected"), true);
    entry.name = map.value(QStringLiteral("imageName")).toString();
    entry.category = map.value(QStringLiteral("category")).toString();
    entry.collectCount = map.value(QStringLiteral("collectCount")).toInt();
    // The text must match this pattern in full and is taken as local time.
    const QDateTime created =
        QDateTime::fromString(map.value(QStringLiteral("createTime")).toString(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (created.isValid())
        entry.createdMs = created.toMSecsSinceEpoch();
    return entry;
}

QString myImagesFile(const QString& appDir, const QString& email)
{
    // Loading and saving both get the path here, so they cannot drift apart.
    return vg::util::personalFolder(appDir, email) + QStringLiteral("/my_images.json");
}

} // namespace imageLibraryDetail

using imageLibraryDetail::LibraryEntry;
using imageLibraryDetail::entryOf;
using imageLibraryDetail::myImagesFile;

class ImageDataManagerPrivate
{
public:
    bool loggedIn() const
    {
        // webCommon is a QPointer that turns null when its object is destroyed, hence the check
        // first; without it nobody counts as logged in.
        return webCommon && webCommon->user() && webCommon->user()->loginStatus();
    }
    QString appDir() const { return webCommon ? webCommon->appDir() : QString(); }
    // Orders the current list by the sort key, reading each entry's key once.
    void sortCurrent()
    {
        const bool latest = sortKey == QLatin1String("latest");
        std::vector<std::pair<qint64, int>> keyed;
        keyed.reserve(size_t(current.size()));
        for (int id : qAsConst(current)) {
            const auto it = entries.constFind(id);
            // An id without an entry gets the lowest key and goes to the end. Under "hot", ids 1,
            // 2 and 3 with counts 3, 9 and 3 come out as 2, 1, 3.
            const qint64 key = it == entries.cend() ? std::numeric_limits<qint64>::min()
                               : latest              ? it->createdMs
                                                     : qint64(it->collectCount);
            keyed.emplace_back(key, id);
        }
        // Stable, so equal keys keep the server's order.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (size_t i = 0; i < keyed.size(); ++i)
            current[int(i)] = keyed[i].second;
    }

    QPointer<WebCommon> webCommon;
    // Library and user pictures share this table, so an insert under an id already present
    // replaces that record.
    QHash<int, LibraryEntry> entries;
    // Category names in ascending order.
    QMap<QString, QList<int>> categoryIndex;
    // Ids to show, in display order.
    QList<int> current;
    // Tells which ids in entries are user pictures, so that clearUserImages() can find them.
    QList<int> userImages;
    QHash<int, QVariantMap> myImages;
    // QHash has no order of its own, so this list keeps the one from the file; the two must change
    // together.
    QList<int> myImageOrder;
    QList<int> collected;
    QString categoryFilter;
    // "latest" sorts by createdMs, any other value by collectCount. The choice outlives a query
    // and also orders a library loaded later.
    QString sortKey = QStringLiteral("hot");
    // Counts the queries, so that a newer one replaces one still waiting for the collected ids.
    int queryNumber = 0;
};

ImageDataManager::ImageDataManager(QObject* parent)
    : QObject(parent), d(std::make_unique<ImageDataManagerPrivate>())
{
}

ImageDataManager::~ImageDataManager() = default;

void ImageDataManager::setWebCommon(WebCommon* webCommon)
{
    d->webCommon = webCommon;
}

void ImageDataManager::loadImagesFromJsonObject(const QJsonObject& jsonData)
{
    d->entries.clear();
    d->categoryIndex.clear();
    d->current.clear();
    const QJsonArray data = jsonData.value(QStringLiteral("data")).toArray();
    QList<int> listed;
    for (const QJsonValue& value : data) {
        const QJsonObject element = value.toObject();
        const QString imageUrl = element.value(QStringLiteral("imageUrl")).toString();
        const int id = element.value(QStringLiteral("id")).toInt();
        // A repeated id is listed once, at its first place, while the insert below lets its last
        // record win.
        if (!d->entries.contains(id))
            listed.append(id);
        d->entries.insert(id, entryOf(QVariantMap{
                                  {QStringLiteral("id"), id},
                                  {QStringLiteral("imageName"), element.value(QStringLiteral("imageName")).toString()},
                                  {QStringLiteral("category"), element.value(QStringLiteral("category")).toString()},
                                  {QStringLiteral("imageUrl"), imageUrl},
                                  {QStringLiteral("thumbnail"), imageUrl},
                                  {QStringLiteral("createTime"), element.value(QStringLiteral("createTime")).toString()},
                                  {QStringLiteral("collectCount"), element.value(QStringLiteral("collectCount")).toInt()},
                                  {QStringLiteral("isCollected"), element.value(QStringLiteral("collected")).toBool()},
                                  {QStringLiteral("label"), element.value(QStringLiteral("label")).toVariant()},
                              }));
    }
    // A second pass, so that a repeated id is filed once, under the category of the record that
    // won. A picture without a category stays out of the index but remains in the list.
    for (int id : qAsConst(listed)) {
        // Binding to a member of the temporary that value() returns keeps the whole temporary
        // alive to the end of the loop body.
        const QString& category = d->entries.value(id).category;
        if (!category.isEmpty())
            d->categoryIndex[category].append(id);
    }
    emit categoriesChanged();
    d->current = listed;
    d->sortCurrent();
    emit imagesListChanged();
}

void ImageDataManager::queryImages(int sortType, int collectType, const QString& searchText, const QString& category,
                                   bool showOnlyCollected)
{
    // Checked before the query number is raised, so a rejected call does not displace a query
    // still waiting for its ids.
    if (collectType != 0 && collectType != 1) {
        qWarning() << "ImageDataManager: invalid collectType:" << collectType;
        return;
    }
    const int query = ++d->queryNumber;
    // This kind of query needs no collected ids, so it finishes at once and showOnlyCollected
    // plays no part. The raised number still discards an older query that is waiting.
    if (collectType == 0) {
        showQuery(sortType, searchText, category, nullptr);
        return;
    }
    const QPointer<ImageDataManager> self(this);
    auto withCollected = [self, query, sortType, searchText, category, showOnlyCollected](const QList<int>& ids) {
        // A late answer is dropped whole: neither the collected ids nor the list change. self is
        // tested first because the manager may be gone by then.
        if (!self || self->d->queryNumber != query)
            return;
        if (ids.isEmpty())
            qDebug() << "ImageDataManager: no collected images (network error or no local file)";
        // Stored first, so the marks are current when showQuery() reports the new list; listeners
        // get imagesListChanged from both calls.
        self->setCollectedImageIds(ids);
        const QSet<int> wanted(ids.cbegin(), ids.cend());
        // Null means no restriction, while an empty set lets nothing through: if no ids came and
        // only collected pictures are wanted, the list is empty. The set is local, so showQuery()
        // may use the pointer only during the call.
        self->showQuery(sortType, searchText, category, showOnlyCollected ? &wanted : nullptr);
    };
    // Without a WebCommon the query still finishes, with no collected ids.
    if (d->webCommon)
        d->webCommon->requestCollectedImages(withCollected);
    else
        withCollected({});
}

// Filters the whole table rather than the current list, so the conditions of successive queries do
// not pile up. A picture must pass the id, name and category tests together; an empty text or
// category switches its test off.
void ImageDataManager::showQuery(int sortType, const QString& searchText, const QString& category,
                                 const QSet<int>* onlyIds)
{
    // Ascending ids, so drawings with equal sort keys always come in one order.
    QList<int> candidates = d->entries.keys();
    std::sort(candidates.begin(), candidates.end());
    // A category may join several with "&": "animals&plants" accepts pictures of either. Each part
    // must equal the entry's category exactly, including case, whereas the name search finds
    // substrings and ignores case.
    const QStringList parts = category.split(QLatin1Char('&'));
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [this, &searchText, &category, &parts, onlyIds](int id) {
                                        if (onlyIds && !onlyIds->contains(id))
                                            return true;
                                        // Needs no check for a missing entry, since the candidates
                                        // are the keys of this same table.
                                        const LibraryEntry& entry = *d->entries.constFind(id);
                                        if (!searchText.isEmpty() && !entry.name.contains(searchText, Qt::CaseInsensitive))
                                            return true;
                                        return !category.isEmpty() && !parts.contains(entry.category);
                                    }),
                     candidates.end());
    // Set before sortCurrent(), which reads it: 0 gives the newest first, other values the most
    // collected first.
    d->sortKey = sortType != 0 ? QStringLiteral("hot") : QStringLiteral("latest");
    d->current = candidates;
    d->sortCurrent();
    // Kept for addUserImage() and clearUserImages(), which compare it with "user" to decide
    // whether the shown list must follow their change.
    d->categoryFilter = category;
    emit imagesListChanged();
}

QVariantList ImageDataManager::getImagesList() const
{
    // The mark is chosen at each call instead of being stored in entries, so new collected ids or
    // a changed login show up without rebuilding the list. Logged out, pictures are handed out as
    // not collected.
    const bool loggedIn = d->loggedIn();
    const QSet<int> collected(d->collected.cbegin(), d->collected.cend());
    QVariantList list;
    list.reserve(d->current.size());
    for (int id : qAsConst(d->current)) {
        const auto it = d->entries.constFind(id);
        if (it == d->entries.cend())
            continue;
        list.append(it->shown[loggedIn && collected.contains(id) ? 1 : 0]);
    }
    return list;
}

QStringList ImageDataManager::getCategories() const
{
    return d->categoryIndex.keys();
}

int ImageDataManager::getTotalCount() const
{
    return d->entries.size();
}

int ImageDataManager::getCurrentCount() const
{
    return d->current.size();
}

QVariantList ImageDataManager::getMyImagesList() const
{
    QVariantList list;
    for (int id : qAsConst(d->myImageOrder)) {
        const auto it = d->myImages.constFind(id);
        if (it != d->myImages.cend())
            list.append(*it);
    }
    return list;
}

int ImageDataManager::getMyImagesCount() const
{
    return d->myImageOrder.size();
}

// Replaces the list of user ids and puts their records into the shared table. The current list is
// left alone; a later query can pick the pictures up from the table.
void ImageDataManager::loadUserImagesFromJson(const QJsonObject& jsonData)
{
    d->userImages.clear();
    const QJsonArray images = jsonData.value(QStringLiteral("images")).toArray();
    for (const QJsonValue& value : images) {
        const QJsonObject element = value.toObject();
        const int id = element.value(QStringLiteral("id")).toInt();
        d->entries.insert(id, entryOf(QVariantMap{
                                  {QStringLiteral("id"), id},
                                  {QStringLiteral("name"), element.value(QStringLiteral("name")).toString()},
                                  {QStringLiteral("imageUrl"), element.value(QStringLiteral("imageUrl")).toString()},
                                  {QStringLiteral("createTime"), element.value(QStringLiteral("createTime")).toVariant()},
                                  {QStringLiteral("label"), element.value(QStringLiteral("label")).toVariant()},
                                  {QStringLiteral("isUserImage"), true},
                              }));
        d->userImages.append(id);
    }
}

void ImageDataManager::loadMyImagesFromLocal(const QString& userEmail)
{
    const QString path = myImagesFile(d->appDir(), userEmail);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "ImageDataManager: cannot open the my-images JSON file:" << path;
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "ImageDataManager: JSON parse error:" << error.errorString();
        return;
    }
    // Cleared only once the file has been read and parsed, so a missing or broken file leaves the
    // lists in memory as they were and emits nothing.
    d->myImages.clear();
    d->myImageOrder.clear();
    const QString folder = vg::util::personalFolder(d->appDir(), userEmail);
    const QJsonArray data = document.object().value(QStringLiteral("data")).toArray();
    for (const QJsonValue& value : data) {
        const QJsonObject element = value.toObject();
        bool isNumber = false;
        // Ids are stored as text, the way saveMyImagesToLocal() writes them. A JSON number or text
        // that is not a whole number becomes 0.
        int id = element.value(QStringLiteral("id")).toString().toInt(&isNumber);
        if (!isNumber)
            id = 0;
        const QString imageName = element.value(QStringLiteral("imageName")).toString();
        const QString remote = element.value(QStringLiteral("imageUrl")).toString();
        // The file's imageUrl is the remote address. It moves to thumbnail, and imageUrl becomes a
        // file URL in the personal folder, with a file name derived from the picture's name and
        // remote address.
        d->myImages.insert(
            id, QVariantMap{
                    {QStringLiteral("id"), id},
                    {QStringLiteral("imageName"), imageName},
                    {QStringLiteral("imageUrl"),
                     QUrl::fromLocalFile(folder + QLatin1Char('/') + vg::util::myImageFileName(imageName, remote)).toString()},
                    {QStringLiteral("thumbnail"), remote},
                    {QStringLiteral("createTime"), element.value(QStringLiteral("createTime")).toVariant().toString()},
                    {QStringLiteral("isUserImage"), true},
                    {QStringLiteral("label"), element.value(QStringLiteral("label")).toVariant()},
                });
        d->myImageOrder.append(id);
    }
    qDebug() << "ImageDataManager: my images loaded, count" << d->myImageOrder.size() << "pictures";
    emit myImagesListChanged();
    emit myImagesCountChanged();
}

void ImageDataManager::addUserImage(const QVariantMap& imageData)
{
    const int id = imageData.value(QStringLiteral("id")).toInt();
    d->entries.insert(id, entryOf(imageData));
    d->userImages.append(id);
    // With the user pictures on show the list follows at once, in the order of adding and without
    // sorting.
    if (d->categoryFilter == QLatin1String("user"))
        d->current = d->userImages;
}

void ImageDataManager::removeUserImage(int imageId)
{
    // The id has to leave the table and both lists: left in current, it would still count in
    // getCurrentCount() although getImagesList() skips it.
    d->entries.remove(imageId);
    d->userImages.removeAll(imageId);
    d->current.removeAll(imageId);
}

void ImageDataManager::clearUserImages()
{
    // The loop needs the ids to find the records, so the list is cleared only afterwards.
    for (int id : qAsConst(d->userImages))
        d->entries.remove(id);
    d->userImages.clear();
    if (d->categoryFilter == QLatin1String("user"))
        d->current.clear();
}

void ImageDataManager::removeMyImage(int imageId)
{
    // Changes memory only; the file keeps the picture until saveMyImagesToLocal() runs.
    d->myImages.remove(imageId);
    d->myImageOrder.removeAll(imageId);
    emit myImagesListChanged();
    emit myImagesCountChanged();
}

void ImageDataManager::saveMyImagesToLocal(const QString& userEmail)
{
    const QString folder = vg::util::personalFolder(d->appDir(), userEmail);
    if (!QDir(folder).exists() && !vg::util::makePrivateFolder(folder)) {
        qWarning() << "ImageDataManager: cannot create the folder:" << folder;
        return;
    }
    QJsonArray elements;
    // Walking the order list, not the hash, lets the next load restore the same order.
    for (int id : qAsConst(d->myImageOrder)) {
        const auto it = d->myImages.constFind(id);
        if (it == d->myImages.cend())
            continue;
        // Reverses the mapping made on loading: thumbnail holds the remote address and goes back
        // to imageUrl. The local address is left out, because loading derives it again from the
        // folder.
        elements.append(QJsonObject{
            {QStringLiteral("id"), QString::number(id)},
            {QStringLiteral("imageName"), it->value(QStringLiteral("imageName")).toString()},
            {QStringLiteral("imageUrl"), it->value(QStringLiteral("thumbnail")).toString()},
            {QStringLiteral("createTime"), it->value(QStringLiteral("createTime")).toString()},
            {QStringLiteral("label"), QJsonValue::fromVariant(it->value(QStringLiteral("label")))},
        });
    }
    const QString path = myImagesFile(d->appDir(), userEmail);
    QSaveFile file(path);
    const QByteArray text = QJsonDocument(QJsonObject{{QStringLiteral("data"), elements}}).toJson(QJsonDocument::Compact);
    // The steps run left to right and stop at the first failure. Permissions are restricted before
    // any content is written. QSaveFile replaces the old file only in commit(), so a failure in an
    // earlier step leaves the previous list on disk.
    if (!file.open(QIODevice::WriteOnly) || !vg::util::makeFilePrivate(file) || file.write(text) != text.size() ||
        !file.commit())
        qWarning() << "ImageDataManager: cannot write the my-images JSON file:" << path;
}

void ImageDataManager::setCollectedImageIds(const QList<int>& imageIds)
{
    d->collected = imageIds;
    qDebug() << "ImageDataManager: collected images:" << imageIds.size();
    // The ids on show stay the same, but their isCollected marks may differ, so the view has to
    // fetch the list again.
    emit imagesListChanged();
}
