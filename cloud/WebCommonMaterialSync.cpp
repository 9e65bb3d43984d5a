/*
 * Compares the local and the cloud material lists by name and carries the missing records across
 * in either direction. Downward, the records are added in one loop and announced by one signal.
 * Upward, they go one at a time: a step uploads the picture if needed, saves the record and then
 * queues the next step. A shared generation number ties each step to its sync, so raising the
 * number stops the older chain.
 */
#include "cloud/WebCommon.h"

#include "cloud/CustomMaterials.h"
#include "cloud/WebCommonPrivate.h"

#include <QDebug>
#include <QSet>

namespace {

// Gives an empty string when the value is no object or has no name; the callers treat that as
// nameless.
QString materialName(const QJsonValue& record)
{
    return record.toObject().value(QStringLiteral("materialName")).toString();
}

// Nameless records are left out, and equal names count once.
QSet<QString> namesOf(const QJsonArray& records)
{
    QSet<QString> names;
    for (const QJsonValue& record : records) {
        const QString name = materialName(record);
        if (!name.isEmpty())
            names.insert(name);
    }
    return names;
}

// The records whose name is not among the names, in their order.
QJsonArray missingFrom(const QJsonArray& records, const QSet<QString>& names, bool skipProjectMaterials)
{
    QJsonArray missing;
    for (const QJsonValue& record : records) {
        const QString name = materialName(record);
        // The open project's materials belong to the project, not to the account.
        if (skipProjectMaterials && record.toObject().value(QStringLiteral("isProject")).toBool())
            continue;
        // A nameless record cannot be matched, so it is never taken: A, B and a nameless record
        // against the names {A} give only B.
        if (!name.isEmpty() && !names.contains(name))
            missing.append(record);
    }
    return missing;
}

} // namespace

void WebCommon::uploadLocalOnlyMaterials()
{
    // A new sync ends one that still runs, so that no material goes up twice.
    const int generation = ++d->syncGeneration;
    const QJsonArray local =
        d->materials ? d->materials->localDatabase().value(QStringLiteral("data")).toArray() : QJsonArray();
    // This is the list already held in memory; nothing is fetched here, so it has to be current
    // before the call.
    const QJsonArray cloud =
        d->materials ? d->materials->cloudMaterials().value(QStringLiteral("data")).toArray() : QJsonArray();
    const QJsonArray list = missingFrom(local, namesOf(cloud), true);
    if (list.isEmpty()) {
        qDebug() << "no local materials to upload";
        return;
    }
    qDebug() << "found" << list.size() << "local-only materials to upload";
    d->uploadStep(list, 0, generation);
}

void WebCommon::addCloudOnlyMaterials()
{
    if (!d->materials) {
        qDebug() << "no cloud materials to add locally";
        return;
    }
    const QJsonArray local = d->materials->localDatabase().value(QStringLiteral("data")).toArray();
    const QJsonArray cloud = d->materials->cloudMaterials().value(QStringLiteral("data")).toArray();
    // Project materials are skipped only on the way up, hence false here.
    const QJsonArray list = missingFrom(cloud, namesOf(local), false);
    if (list.isEmpty()) {
        qDebug() << "no cloud materials to add locally";
        return;
    }
    qDebug() << "found" << list.size() << "cloud-only materials to add locally";
    for (const QJsonValue& record : list) {
        if (d->materials->addCustomMaterial(record.toObject()))
            qDebug() << "cloud material added locally:" << materialName(record);
        else
            qWarning() << "adding a cloud material locally failed:" << materialName(record);
    }
    // Sent once after the loop, even when some records could not be added.
    emit cloudMaterialUpdate();
}

// Uses the current generation, so it does not end a running sync as uploadLocalOnlyMaterials does.
void WebCommon::uploadNextMaterial(const QJsonArray& list, int index)
{
    d->uploadStep(list, index, d->syncGeneration);
}

// Handles one record, then queues itself with the next index; two records mean calls with 0, 1 and
// 2, the last of which only ends the chain. A failed record is logged and skipped.
void WebCommonPrivate::uploadStep(const QJsonArray& list, int index, int generation)
{
    if (generation != syncGeneration) {
        qDebug() << "material sync ended: the login changed";
        return;
    }
    if (index >= list.size()) {
        qDebug() << "all local materials uploaded";
        return;
    }
    QJsonObject record = list.at(index).toObject();
    const QString image = record.value(QStringLiteral("materialImg")).toString();
    qDebug() << "uploading material:" << materialName(record);

    // Each step waits for its own requests, and the next one starts from the event loop, so
    // failures reported at once never nest the steps.
    auto next = [this, list, index, generation] {
        QMetaObject::invokeMethod(q, [this, list, index, generation] { uploadStep(list, index + 1, generation); },
                                  Qt::QueuedConnection);
    };
    auto saved = [next](bool ok, const QString& message) {
        if (ok)
            qDebug() << "material uploaded:" << message;
        else
            qWarning() << "material upload failed:" << message;
        next();
    };
    // The service gives the material an id of its own.
    record.remove(QStringLiteral("id"));
    // Without a picture, or with one that already has a web address, the record can be saved
    // directly.
    if (image.isEmpty() || image.startsWith(QLatin1String("http"))) {
        saveMaterial(record, saved);
        return;
    }
    uploadImage(image, [this, record, saved, next, generation](bool ok, const QString& fileUrlOrError) mutable {
        if (!ok) {
            qWarning() << "material picture upload failed, material skipped";
            next();
            return;
        }
        // The number may have changed during the picture upload; returning without next() ends the
        // chain before the record is saved.
        if (generation != syncGeneration)
            return;
        // Replaces the local path with the uploaded address, so that the saved record does not
        // point into this computer.
        record.insert(QStringLiteral("materialImg"), fileUrlOrError);
        saveMaterial(record, saved);
    });
}
