/*
 * Keeps three separate JSON stores in memory: the local database, the copy of the account's cloud
 * materials, and the list behind the list slots. Edits to the local database stay in memory until
 * save writes them, and successful ones emit customMaterialRefresh so that views can read again.
 * Deleting is the one operation that spans the local and the cloud store: it drops the local
 * record first, then asks the web client for each matching cloud delete and gathers the answers
 * before it reports success.
 */
#include "cloud/CustomMaterials.h"

#include "app/shell/JsonHelpers.h"
#include "cloud/WebCommon.h"
#include "document/CustomMaterialRecords.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QUuid>
#include <memory>

namespace {

const QString dataKey = QStringLiteral("data");
const QString idKey = QStringLiteral("id");
const QString nameKey = QStringLiteral("materialName");

} // namespace

CustomMaterials::CustomMaterials(QObject* parent)
    : QObject(parent)
{
}

void CustomMaterials::setWebCommon(WebCommon* client)
{
    webCommon = client;
}

void CustomMaterials::setProjectMaterials(ProjectMaterials provider)
{
    projectMaterials = std::move(provider);
}

QJsonObject CustomMaterials::localDatabase()
{
    const QJsonArray own = database.isEmpty() ? QJsonArray() : database.value(dataKey).toArray();
    // The merged result replaces the stored database, so later edits, deletes and save work on the
    // project's records too, and the next call passes them in again as the user's own.
    database = QJsonObject{{dataKey, CustomMaterialRecords::mergedWithProject(own, projectMaterials ? projectMaterials() : QJsonArray())}};
    return database;
}

void CustomMaterials::load(const QString& path)
{
    CustomMaterialRecords::load(path, &database);
}

bool CustomMaterials::save(const QString& path) const
{
    return CustomMaterialRecords::save(path, database);
}

bool CustomMaterials::addCustomMaterial(const QJsonObject& record)
{
    QJsonObject copy = record;
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Overwrites an id the record already carries, so adding a copy of an existing material never
    // shares its id.
    copy.insert(idKey, id);
    QJsonArray records = database.value(dataKey).toArray();
    records.append(copy);
    // QJsonArray is a value: records is a copy, and the database changes only when it is put back.
    database.insert(dataKey, records);
    qDebug() << "New material added with UUID id:" << id;
    emit customMaterialRefresh();
    return true;
}

bool CustomMaterials::updateCustomMaterial(const QJsonObject& record)
{
    if (!database.contains(dataKey)) {
        qWarning() << "customMaterialsDatabase does not contain data field";
        return false;
    }
    if (!record.contains(idKey)) {
        qWarning() << "Material data does not contain id field";
        return false;
    }
    // Both sides are compared as text, so a record stored with the number 42 is found by "42" and
    // the other way round.
    const QString id = idText(record.value(idKey));
    QJsonArray records = database.value(dataKey).toArray();
    for (int i = 0; i < records.size(); ++i) {
        if (idText(records.at(i).toObject().value(idKey)) != id)
            continue;
        // The whole record is swapped, not merged: fields missing from the new one are lost.
        records.replace(i, record);
        database.insert(dataKey, records);
        qDebug() << "Material with id" << id << "updated successfully";
        emit customMaterialRefresh();
        return true;
    }
    qWarning() << "Material with id" << id << "not found";
    return true;
}

namespace {


int customListIndexOf(const QJsonArray& entries, const QString& id)
{
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).toObject().value(QStringLiteral("id")).toString() == id)
            return i;
    return -1;
}

} // namespace

void CustomMaterials::listAdd(const QString& json)
{
    QJsonObject entry;
    if (!jsonObjectFromText(json, &entry))
        return;
    QJsonArray entries = materialList.value(QStringLiteral("material")).toArray();
    entries.append(entry);
    materialList.insert(QStringLiteral("material"), entries);
}

void CustomMaterials::listUpdate(const QString& json)
{
    QJsonObject entry;
    if (!jsonObjectFromText(json, &entry))
        return;
    QJsonArray entries = materialList.value(QStringLiteral("material")).toArray();
    const int index = customListIndexOf(entries, entry.value(idKey).toString());
    if (index >= 0)
        entries.removeAt(index);
    // The entry goes to the end of the list whether or not an old one was removed, so an update
    // changes the order and an unknown id is simply added.
    entries.append(entry);
    materialList.insert(QStringLiteral("material"), entries);
}

void CustomMaterials::listDelete(const QString& id)
{
    QJsonArray entries = materialList.value(QStringLiteral("material")).toArray();
    const int index = customListIndexOf(entries, id);
    if (index >= 0)
        entries.removeAt(index);
    materialList.insert(QStringLiteral("material"), entries);
}

QJsonObject CustomMaterials::list() const
{
    return materialList;
}

QJsonObject CustomMaterials::cloudMaterials() const
{
    return cloud;
}

void CustomMaterials::setCloudMaterials(const QJsonObject& materials)
{
    cloud = materials;
}

qint64 CustomMaterials::cloudMaterialId(const QJsonValue& id)
{
    // JSON numbers arrive as doubles. The range test comes first because converting an
    // out-of-range double to qint64 is undefined; below 9.0e15 a double still holds every whole
    // number exactly. The last comparison rejects fractions: 42.0 gives 42, while 42.5, 0 and -3
    // give 0.
    if (id.isDouble()) {
        const double value = id.toDouble();
        return value >= 1 && value < 9.0e15 && value == double(qint64(value)) ? qint64(value) : 0;
    }
    bool ok = false;
    const qint64 value = id.toString().toLongLong(&ok);
    // The whole text must be a number, so the UUID ids of locally added materials give 0 and are
    // never taken for cloud ids.
    return ok && value > 0 ? value : 0;
}

QString CustomMaterials::idText(const QJsonValue& id)
{
    // Text ids pass unchanged, so "007" stays "007", while the number 7 becomes "7". A number that
    // cloudMaterialId rejects ends as "", because toString gives no text for a JSON number.
    const qint64 number = id.isDouble() ? cloudMaterialId(id) : 0;
    return number > 0 ? QString::number(number) : id.toString();
}

void CustomMaterials::deleteCustomMaterial(const QString& id)
{
    qDebug() << "VgApplication::deleteCustomMaterial: id =" << id;
    QString name;
    if (database.contains(dataKey)) {
        QJsonArray records = database.value(dataKey).toArray();
        for (int i = 0; i < records.size(); ++i) {
            if (idText(records.at(i).toObject().value(idKey)) == id) {
                // The name has to be read before the record is removed, since the cloud search
                // below needs it.
                name = records.at(i).toObject().value(nameKey).toString();
                records.removeAt(i);
                qDebug() << "Material with id" << id << "removed from local database";
                break;
            }
        }
        database.insert(dataKey, records);
    }

    // The name links a local material to its cloud copy (the login sync matches by it): a copy
    // left in the cloud would come back at the next login.
    QList<qint64> cloudIds;
    for (const QJsonValue& value : cloud.value(dataKey).toArray()) {
        const QJsonObject record = value.toObject();
        const qint64 cloudId = cloudMaterialId(record.value(idKey));
        // An empty name links nothing; otherwise deleting an unnamed or unknown material would
        // match every unnamed cloud record.
        const bool linked = !name.isEmpty() && record.value(nameKey).toString() == name;
        // Records without a usable numeric id are skipped, as the service could not be asked to
        // delete them, and the contains test keeps a repeated id from being requested twice.
        if ((linked || idText(record.value(idKey)) == id) && cloudId > 0 && !cloudIds.contains(cloudId))
            cloudIds.append(cloudId);
    }

    // Shows the local removal right away; settle emits the signal again once the cloud answers are
    // in.
    emit customMaterialRefresh();

    // "Successful deletion" only once the service has confirmed every cloud delete. The loop
    // holds one count of its own, so that an answer given at once cannot finish early.
    struct Outcome
    {
        int waiting = 1;
        bool allDeleted = true;
    };
    // Shared ownership keeps the counters alive after this method returns, because answers may
    // come later.
    auto outcome = std::make_shared<Outcome>();
    // Each finished request gives back one count, and the call that reaches 0 reports. With two
    // cloud ids the count goes 1, 2, 3 in the loop, then 2 by the closing settle, then 1 and 0 by
    // the answers.
    auto settle = [this, outcome] {
        if (--outcome->waiting > 0)
            return;
        if (outcome->allDeleted)
            emit showToast(QCoreApplication::translate("VgApplication", "Successful deletion"), 2000);
        emit customMaterialRefresh();
    };
    for (qint64 cloudId : qAsConst(cloudIds)) {
        // Counted before the request starts, because the answer may run inside the call.
        ++outcome->waiting;
        auto answer = [this, cloudId, outcome, settle](bool ok, const QString& message) {
            qDebug() << "Delete cloud material" << cloudId << (ok ? "succeeded:" : "failed:") << message;
            if (ok) {
                // The list is filtered from the current cloud copy, not from one taken earlier,
                // because other answers may have removed records in the meantime.
                QJsonArray remaining;
                for (const QJsonValue& record : cloud.value(dataKey).toArray())
                    if (cloudMaterialId(record.toObject().value(idKey)) != cloudId)
                        remaining.append(record);
                cloud.insert(dataKey, remaining);
                qDebug() << "Material with id" << cloudId << "removed from cloud database";
            }
            // One failure is enough to suppress the success message; the deletes that worked stay
            // applied to the cloud copy.
            outcome->allDeleted = outcome->allDeleted && ok;
            settle();
        };
        // A request that could not start is settled here as a failure; otherwise its count would
        // stay open and the final refresh would never come.
        if (!webCommon || !webCommon->deleteCustomMaterial(cloudId, answer)) {
            outcome->allDeleted = false;
            settle();
        }
    }
    // Gives back the loop's own count. With no cloud ids it takes 1 to 0, so the success message
    // and the refresh come at once.
    settle();
}
