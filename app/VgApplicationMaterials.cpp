#include "app/VgApplicationMaterials.h"

#include "app/shell/SystemConfigCtl.h"
#include "app/shell/JsonHelpers.h"
#include "app/VgApplication.h"
#include "cloud/CustomMaterials.h"
#include "cloud/MaterialImageCache.h"
#include "cloud/WebCommon.h"
#include "device/Device.h"
#include "device/profiles/DeviceConfig.h"
#include "device/DeviceCtl.h"
#include "document/CustomMaterialRecords.h"
#include "document/MaterialLibrary.h"
#include "document/VgLayer.h"
#include "document/VgLayerModel.h"
#include "document/WkProject.h"
#include "net/HttpRequestHelpers.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaObject>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <iterator>
#include <QStringList>

namespace {

// Custom materials have no name code of their own: they get keys counting down from here, clear
// of the library's positive codes.
constexpr int firstCustomNameKey = -1;
// A material code scanned again within this time after the user applied it is the same sticker.
constexpr qint64 repeatedScanMs = 2000;


double materialsNumberOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString().toDouble();
    if (value.isDouble())
        return value.toDouble();
    return value.toInt();
}

} // namespace

VgApplicationMaterials::VgApplicationMaterials(VgApplication* app, QNetworkAccessManager* network)
    : QObject(app), app(app), network(network)
{
}

QString VgApplicationMaterials::userDatabasePath() const
{
    return app->getAppDir() + QStringLiteral("/offline-data/materials.json");
}

QString VgApplicationMaterials::customMaterialsPath() const
{
    return app->getAppDir() + QStringLiteral("/conf/material.conf");
}

bool VgApplicationMaterials::chinese() const
{
    return app->systemConfig()->language() == 1;
}

void VgApplicationMaterials::initMaterialsDatabase(const QString& installedPath)
{
    qDebug() << "初始化材料库数据库...";
    app->setMaterialsDatabase(MaterialLibrary::load(userDatabasePath(), installedPath));
    app->webCommon()->requestMaterialsDatabase(
        [self = QPointer<VgApplicationMaterials>(this)](bool ok, const QJsonObject& reply) {
            if (self)
                self->takeCloudDatabase(ok, reply);
        });
}

void VgApplicationMaterials::takeCloudDatabase(bool ok, const QJsonObject& reply)
{
    QString why;
    if (!ok || reply.isEmpty()) {
        qWarning() << "材料库下载失败，使用本地降级策略";
        return;
    }
    // Parameters outside what a laser can be given would be applied to the user's layers as they
    // are: such a database is refused whole and the local copy kept.
    if (!MaterialLibrary::isAcceptable(reply, &why)) {
        qWarning() << "材料库下载失败，使用本地降级策略:" << why;
        return;
    }
    app->setMaterialsDatabase(reply);
    if (MaterialLibrary::save(userDatabasePath(), reply))
        qDebug() << "材料库下载并保存成功:" << userDatabasePath();
    else
        qWarning() << "无法保存材料库文件:" << userDatabasePath();
    if (MaterialImageCache* cache = app->materialImageCache())
        QMetaObject::invokeMethod(cache, "initMaterialImageCache", Qt::QueuedConnection,
                                  Q_ARG(QJsonArray, reply.value(QStringLiteral("data")).toArray()));
}

QVariant VgApplicationMaterials::filteredDatabase() const
{
    return MaterialLibrary::filteredForPower(app->materialsDatabase(), app->deviceCtl()->getPowerString()).toVariantMap();
}

QString VgApplicationMaterials::buildMaterialJson(int nameCode, const QString& thickness, const QString& size,
                                                  bool applyToAllLayers) const
{
    return MaterialLibrary::selectionDocument(app->materialsDatabase(), nameCode, thickness, size, applyToAllLayers,
                                              chinese());
}

QString VgApplicationMaterials::buildCustomMaterialJson(const QJsonObject& record, const QString& thickness,
                                                        const QString& size, bool applyToAllLayers) const
{
    const QJsonObject own = app->customMaterials()->localDatabase();
    if (own.isEmpty() || !own.contains(QStringLiteral("data"))) {
        qWarning() << "customMaterialsDatabase为空或无效";
        return {};
    }
    return CustomMaterialRecords::selectionDocument(record, app->materialsDatabase(), thickness, size,
                                                    applyToAllLayers, chinese());
}

int VgApplicationMaterials::checkMaterialValidity(const QString& categoryName) const
{
    if (categoryName != QLatin1String("Metal") && categoryName != QLatin1String("Brand Badge"))
        return 0;
    const Device* device = app->deviceCtl()->currDevice();
    if (!device || !device->hasProfile() || !device->getConfig())
        return 0;
    // Blue light (a diode, or a laser of no named kind) reflects off bare metal.
    const DeviceCtl* ctl = app->deviceCtl();
    const vg::device::LaserType type = ctl->powerTypes().value(ctl->powerIndex(), 0);
    return type == 0 || type == 2 ? 1 : 0;
}

QString VgApplicationMaterials::localSvgPath(int imageId) const
{
    const QString path = app->getAppDir() + QStringLiteral("/offline-data/svgimage/") + QString::number(imageId)
        + QStringLiteral(".svg");
    if (QFile::exists(path))
        return path;
    qWarning() << "SVG file not found:" << path;
    return {};
}

QString VgApplicationMaterials::materialString() const
{
    VgLayer* layer = app->project()->getCurrLayer();
    if (!layer)
        return {};
    return MaterialLibrary::materialLabel(app->project()->getMapName(layer->getMaterialNameCode()),
                                          layer->getMaterialThickness());
}

QString VgApplicationMaterials::materialThumbnail() const
{
    VgLayer* layer = app->project()->getCurrLayer();
    return layer ? layer->getMaterialThumbnail() : QString();
}

double VgApplicationMaterials::powerAt(int index) const
{
    // Before any profile is chosen there is no power list: power 0 then.
    return app->deviceCtl()->powers().value(index, 0.0);
}

void VgApplicationMaterials::updateMaterial(const QJsonObject& selection)
{
    WkProject* project = app->project();
    const int layerIndex = selection.value(QStringLiteral("layermodel")).toInt() == 1
        ? -1
        : project->layerList().indexOf(project->getCurrLayer());
    QJsonObject material = selection.value(QStringLiteral("material")).toObject();
    const bool custom = material.value(QStringLiteral("materialType")).toString() == QLatin1String("cus");
    const auto giveKey = [&](const QString& name) {
        --customNameCounter;
        project->setMapName({{customNameCounter, name}});
        material.insert(QStringLiteral("nameCode"), QString::number(project->getMapNameIndex(name)));
    };
    if (custom) {
        giveKey(material.value(QStringLiteral("nameCode")).toString());
    } else if (material.contains(QStringLiteral("name"))) {
        const QString name = material.value(QStringLiteral("name")).toString();
        const int known = project->getMapNameIndex(name);
        if (known != 0)
            material.insert(QStringLiteral("nameCode"), QString::number(known));
        else
            giveKey(name);
    } else {
        project->setMapName(MaterialLibrary::nameTableFromDict(selection.value(QStringLiteral("dictName")).toObject()));
    }
    project->setMaterial(material);

    const int nameCode = material.value(QStringLiteral("nameCode")).toString().toInt();
    const double thickness = materialsNumberOf(material.value(QStringLiteral("thickness")));
    const QString size = material.value(QStringLiteral("size")).toString();
    const QString thumbnail = material.value(QStringLiteral("thumbnail")).toString();
    DeviceCtl* ctl = app->deviceCtl();
    const double power = powerAt(ctl->powerIndex());
    project->updateMaterial(nameCode, thickness, power, ctl->getPowerString(), size, thumbnail, layerIndex);

    VgLayerModel* model = app->layerModel();
    if (layerIndex < 0) {
        project->setDefaultMaterial(nameCode, thickness, power, size, thumbnail);
        app->systemConfig()->setJoMaterial(selection);
        if (model->rowCount() > 0)
            emit model->dataChanged(model->index(0), model->index(model->rowCount() - 1));
    } else {
        emit model->dataChanged(model->index(layerIndex), model->index(layerIndex));
    }
    emit materialStringChanged();
    emit materialThumbnailChanged();
}

void VgApplicationMaterials::updateProjectPower(int index, bool force)
{
    if (index < 0)
        return;
    const SystemConfigCtl* settings = app->systemConfig();
    const bool autoFill = settings ? settings->isMaterialAutofill() : true;
    if (autoFill && !force && !app->project()->getShapes().isEmpty()) {
        emit requestUpdateMaterialParams(index);
        return;
    }
    app->project()->updatePower(powerAt(index));
    VgLayerModel* model = app->layerModel();
    if (model->rowCount() > 0)
        emit model->dataChanged(model->index(0), model->index(model->rowCount() - 1));
}

QString VgApplicationMaterials::currLayerMaterial() const
{
    QJsonObject record = app->project()->getCurrLayerMaterial();
    record.remove(QStringLiteral("params"));
    record.insert(QStringLiteral("thickness"), QString::number(materialsNumberOf(record.value(QStringLiteral("thickness"))), 'g', 6));
    return QStringLiteral("choose:") + QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

QString VgApplicationMaterials::currLayerMaterialThickness() const
{
    VgLayer* layer = app->project()->getCurrLayer();
    return layer ? QString::number(layer->getMaterialThickness(), 'g', 6) : QString();
}

void VgApplicationMaterials::changeDefaultMaterial()
{
    const Device* device = app->deviceCtl()->currDevice();
    if (!device || !device->hasProfile())
        return;
    const DeviceCtl* ctl = app->deviceCtl();
    const vg::device::LaserType type = ctl->powerTypes().value(ctl->powerIndex(), 0);
    if (type != 1 && type != 3)
        return;
    QJsonObject selection;
    if (jsonObjectFromText(buildMaterialJson(91, QStringLiteral("2"), QStringLiteral("Non-standard"), false), &selection))
        updateMaterial(selection);
}

void VgApplicationMaterials::reqMaterialCode(const QString& scanned)
{
    if (flagStatus == 0)
        return;
    if (btnStatus == 1) {
        if (scanned == lastMaterialUrl) {
            const qint64 since = qrUrlTimer.isValid() ? qrUrlTimer.restart() : repeatedScanMs;
            if (since < repeatedScanMs)
                return;
        }
    } else {
        flagStatus = 0;
        lastMaterialUrl.clear();
    }
    lastMaterialUrl = scanned;
    const QStringList parts = scanned.split(QLatin1Char('?'));
    const QStringList query = parts.size() >= 2 ? parts.at(1).split(QLatin1Char('=')) : QStringList();
    if (query.size() < 2) {
        // No dialog will open, and only the dialog lets scanning go on: it goes on at once.
        flagStatus = 1;
        return;
    }
    qDebug() << "code:" << query.at(1);
    reqMaterial(query.at(1));
}

void VgApplicationMaterials::reqMaterialNo()
{
    lastMaterialUrl = QString();
}

QString VgApplicationMaterials::materialLanguage(int language)
{
    static const char* const codes[] = {"en_US", "zh_CN", "zh_TW", "de_DE", "es_SPA", "fr_FR", "ja_JP", "it_IT"};
    return language >= 0 && language < int(std::size(codes)) ? QLatin1String(codes[language]) : QStringLiteral("en");
}

QString VgApplicationMaterials::nameListLanguage(const QString& transString)
{
    static const QMap<QString, QString> codes{
        {QStringLiteral("zh_CN"), QStringLiteral("zh_CN")},   {QStringLiteral("zh_TW"), QStringLiteral("zh_TW")},
        {QStringLiteral("de-de"), QStringLiteral("de_DE")},   {QStringLiteral("es-es"), QStringLiteral("es_SPA")},
        {QStringLiteral("fr-fr"), QStringLiteral("fr_FR")},   {QStringLiteral("ja-jp"), QStringLiteral("ja_JP")},
        {QStringLiteral("it-it"), QStringLiteral("it_IT")},   {QStringLiteral("tur-tur"), QStringLiteral("tur_TUR")},
    };
    return codes.value(transString, transString);
}

QNetworkRequest VgApplicationMaterials::cloudRequest(const QString& path) const
{
    QNetworkRequest request(QUrl(app->webCommon()->getNewBaseUrl() + path));
    request.setRawHeader("zone", app->transString().replace(QLatin1Char('_'), QLatin1Char('-')).toUtf8());
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("QtWebEngine"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
}

void VgApplicationMaterials::getCloud(const QString& path, std::function<void(const QJsonObject&)> handler,
                                      std::function<void()> failed) const
{
    httpGetRequest(
        network, cloudRequest(path),
        [handler, failed](const QString& body) {
            QJsonObject reply;
            if (!jsonObjectFromText(body, &reply)) {
                qDebug() << "Response is Empty or not a vaild json";
                failed();
                return;
            }
            const int code = reply.value(QStringLiteral("code")).toInt();
            if (code != 1) {
                qDebug() << "Response is Error: " << code;
                failed();
                return;
            }
            handler(reply);
        },
        [failed](const QString& error) {
            qDebug() << "Error::::::: " << error;
            failed();
        },
        true, "UTF-8");
}

void VgApplicationMaterials::reqMaterial(const QString& code)
{
    const QString path = QStringLiteral("pc-api/materialUsers/get/") + QString::fromLatin1(QUrl::toPercentEncoding(code))
        + QStringLiteral("?lang=") + materialLanguage(app->systemConfig()->language());
    // No dialog opens after a failure, and only the dialog lets scanning go on: it goes on here.
    const QPointer<VgApplicationMaterials> self(this);
    getCloud(path, [this](const QJsonObject& reply) {
        const QJsonObject material = reply.value(QStringLiteral("data")).toObject();
        emit newQRCode(QString::fromUtf8(QJsonDocument(material).toJson(QJsonDocument::Compact)),
                       material.value(QStringLiteral("materialCode")).toString(),
                       material.value(QStringLiteral("name")).toString());
    }, [self] {
        if (self)
            self->flagStatus = 1;
    });
}

void VgApplicationMaterials::updateQRMaterial(const QString& json, int mode)
{
    QJsonObject material;
    if (jsonObjectFromText(json, &material))
        updateMaterial(QJsonObject{{QStringLiteral("layermodel"), mode}, {QStringLiteral("material"), material}});
}

void VgApplicationMaterials::updateMaterialNameMap()
{
    const QString path = QStringLiteral("pc-api/materialUsers/materialNameTypeEnum?lang=") + nameListLanguage(app->transString());
    qDebug() << "url:" << path;
    getCloud(path, [this](const QJsonObject& reply) {
        app->project()->setMapName(MaterialLibrary::nameTableFromEnumList(reply.value(QStringLiteral("data")).toArray()));
        emit materialStringChanged();
    }, [] {});
}
