#include "cloud/CustomMaterials.h"

#include "cloud/WebCommon.h"

#include <QCoreApplication>
#include <QDebug>
#include <QUuid>
#include <memory>

namespace {

const QString dataKey = QStringLiteral("data");
const QString idKey = QStringLiteral("id");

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
    QJsonArray records;
    for (const QJsonValue& record : database.value(dataKey).toArray())
        if (!record.toObject().value(QStringLiteral("isProject")).toBool())
            records.append(record);
    if (projectMaterials) {
        for (const QJsonValue& value : projectMaterials()) {
            QJsonObject record = value.toObject();
            record.insert(QStringLiteral("isProject"), true);
            records.append(record);
        }
    }
    database.insert(dataKey, records);
    return database;
}

bool CustomMaterials::addCustomMaterial(const QJsonObject& record)
{
    QJsonObject copy = record;
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    copy.insert(idKey, id);
    QJsonArray records = database.value(dataKey).toArray();
    records.append(copy);
    database.insert(dataKey, records);
    qDebug() << "New material added with UUID id:" << id;
    emit customMaterialRefresh();
    return true;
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
    if (id.isDouble()) {
        const double value = id.toDouble();
        return value >= 1 && value < 9.0e15 && value == double(qint64(value)) ? qint64(value) : 0;
    }
    bool ok = false;
    const qint64 value = id.toString().toLongLong(&ok);
    return ok && value > 0 ? value : 0;
}

QString CustomMaterials::idText(const QJsonValue& id)
{
    const qint64 number = id.isDouble() ? cloudMaterialId(id) : 0;
    return number > 0 ? QString::number(number) : id.toString();
}

void CustomMaterials::deleteCustomMaterial(const QString& id)
{
    QJsonArray records = database.value(dataKey).toArray();
    QString name;
    for (int i = 0; i < records.size(); ++i) {
        if (idText(records.at(i).toObject().value(idKey)) == id) {
            name = records.at(i).toObject().value(QStringLiteral("materialName")).toString();
            records.removeAt(i);
            break;
        }
    }
    database.insert(dataKey, records);

    // The cloud copies: those of the same name, and the one whose id is the given one; each
    // cloud id is deleted once.
    QList<qint64> cloudIds;
    for (const QJsonValue& value : cloud.value(dataKey).toArray()) {
        const QJsonObject record = value.toObject();
        const bool sameName = !name.isEmpty() && record.value(QStringLiteral("materialName")).toString() == name;
        const qint64 cloudId = cloudMaterialId(record.value(idKey));
        if ((sameName || idText(record.value(idKey)) == id) && cloudId > 0 && !cloudIds.contains(cloudId))
            cloudIds.append(cloudId);
    }

    emit customMaterialRefresh();

    // "Successful deletion" only once the service has confirmed every cloud delete. The loop
    // holds one count of its own, so that an answer given at once cannot finish early.
    struct Outcome
    {
        int waiting = 1;
        bool allDeleted = true;
    };
    auto outcome = std::make_shared<Outcome>();
    auto settle = [this, outcome] {
        if (--outcome->waiting > 0)
            return;
        if (outcome->allDeleted)
            emit showToast(QCoreApplication::translate("VgApplication", "Successful deletion"), 2000);
        emit customMaterialRefresh();
    };
    for (qint64 cloudId : qAsConst(cloudIds)) {
        ++outcome->waiting;
        auto answer = [this, cloudId, outcome, settle](bool ok, const QString& message) {
            qDebug() << "Delete cloud material" << cloudId << (ok ? "succeeded:" : "failed:") << message;
            if (ok) {
                QJsonArray remaining;
                for (const QJsonValue& record : cloud.value(dataKey).toArray())
                    if (cloudMaterialId(record.toObject().value(idKey)) != cloudId)
                        remaining.append(record);
                cloud.insert(dataKey, remaining);
                qDebug() << "Material with id" << cloudId << "removed from cloud database";
            }
            outcome->allDeleted = outcome->allDeleted && ok;
            settle();
        };
        if (!webCommon || !webCommon->deleteCustomMaterial(cloudId, answer)) {
            outcome->allDeleted = false;
            settle();
        }
    }
    settle();
}
