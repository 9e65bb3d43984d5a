/*
 * Carries a material choice, whether a library pick, a custom record or a code scanned from the
 * bed, into the project's layers, and keeps the library behind it current. Selections are built as
 * JSON text; updateMaterial is where a chosen one reaches the project, the layer model and the
 * settings. A scan runs from reqMaterialCode through reqMaterial and getCloud, and ends in
 * newQRCode or in scanEnded. flagStatus, lastMaterialUrl and qrUrlTimer are shared along that path
 * and decide whether a scan is taken up. Cloud replies arrive later through callbacks.
 */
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
#include <utility>
#include <QStringList>

namespace {

// Custom materials have no name code of their own: they get keys counting down from here, clear
// of the library's positive codes.
constexpr int firstCustomNameKey = -1;


double materialsNumberOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString().toDouble();
    if (value.isDouble())
        return value.toDouble();
    // A missing field, null or a boolean ends up here and gives 0.
    return value.toInt();
}

} // namespace

// The application object is also the QObject parent and so owns this object.
VgApplicationMaterials::VgApplicationMaterials(VgApplication* app, std::function<QNetworkAccessManager*()> network)
    : QObject(app), app(app), network(std::move(network))
{
}

// The same path is read at start and written after a download, so a saved cloud library is what
// the next start finds first.
QString VgApplicationMaterials::userDatabasePath() const
{
    return app->getAppDir() + QStringLiteral("/offline-data/materials.json");
}

QString VgApplicationMaterials::customMaterialsPath() const
{
    return app->getAppDir() + QStringLiteral("/conf/material.conf");
}

// Index 1 is also the zh_CN entry of materialLanguage; the two have to change together.
bool VgApplicationMaterials::chinese() const
{
    return app->systemConfig()->language() == 1;
}

void VgApplicationMaterials::initMaterialsDatabase(const QString& installedPath)
{
    qDebug() << "loading the material library...";
    // The local copy goes in before the request is sent, so there is a library to work with while
    // the download runs and after it fails.
    app->setMaterialsDatabase(MaterialLibrary::load(userDatabasePath(), installedPath));
    // The reply may come after this object is gone; the QPointer is null by then and the reply is
    // dropped.
    app->webCommon()->requestMaterialsDatabase(
        [self = QPointer<VgApplicationMaterials>(this)](bool ok, const QJsonObject& reply) {
            if (self)
                self->takeCloudDatabase(ok, reply);
        });
}

// Checks the reply, puts it into use, then saves it and passes its "data" list to the image cache.
// Both early returns come before any change, so the library in use and the file on disk stay as
// they were.
void VgApplicationMaterials::takeCloudDatabase(bool ok, const QJsonObject& reply)
{
    QString why;
    if (!ok || reply.isEmpty()) {
        qWarning() << "material library download failed, the local copy is used";
        return;
    }
    // Parameters outside what a laser can be given would be applied to the user's layers as they
    // are: such a database is refused whole and the local copy kept.
    if (!MaterialLibrary::isAcceptable(reply, &why)) {
        qWarning() << "material library download failed, the local copy is used:" << why;
        return;
    }
    // The reply is in use before it is saved: a failed save is logged, but the new library still
    // serves this run.
    app->setMaterialsDatabase(reply);
    if (MaterialLibrary::save(userDatabasePath(), reply))
        qDebug() << "material library downloaded and saved:" << userDatabasePath();
    else
        qWarning() << "cannot save the material library file:" << userDatabasePath();
    // The call is queued, so it runs in the thread the cache lives in. Method name and argument
    // type are matched at run time: renaming the method there still compiles here, but the call
    // then fails.
    if (MaterialImageCache* cache = app->materialImageCache())
        QMetaObject::invokeMethod(cache, "initMaterialImageCache", Qt::QueuedConnection,
                                  Q_ARG(QJsonArray, reply.value(QStringLiteral("data")).toArray()));
}

// The stored library is left whole and filtered anew on each call, so the result follows the
// current power string.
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
    // The local database is just a gate here: without a "data" entry the result is an empty
    // string. The selection itself is built from the record passed in and the application's
    // library.
    const QJsonObject own = app->customMaterials()->localDatabase();
    if (own.isEmpty() || !own.contains(QStringLiteral("data"))) {
        qWarning() << "customMaterialsDatabase empty or invalid";
        return {};
    }
    return CustomMaterialRecords::selectionDocument(record, app->materialsDatabase(), thickness, size,
                                                    applyToAllLayers, chinese());
}

// Returns 1 for the two metal categories under laser type 0 or 2, otherwise 0. No device, profile
// or configuration also gives 0, so 0 can mean that nothing was tested.
int VgApplicationMaterials::checkMaterialValidity(const QString& categoryName) const
{
    if (categoryName != QLatin1String("Metal") && categoryName != QLatin1String("Brand Badge"))
        return 0;
    const Device* device = app->deviceCtl()->currDevice();
    if (!device || !device->hasProfile() || !device->getConfig())
        return 0;
    // Blue light (a diode, or a laser of no named kind) reflects off bare metal.
    const DeviceCtl* ctl = app->deviceCtl();
    // A power index outside the list yields type 0, which counts as a match below, so "Metal" then
    // returns 1.
    const vg::device::LaserType type = ctl->powerTypes().value(ctl->powerIndex(), 0);
    return type == 0 || type == 2 ? 1 : 0;
}

// Image 12 is looked for at /offline-data/svgimage/12.svg under the application directory; an
// empty string means there is no such file.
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
    // The name comes from the project's name table by code, so this label can change without the
    // layer changing. That is why updateMaterialNameMap emits materialStringChanged.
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

// Applies a selection document in a fixed order: choose the target layers, settle the material's
// name key, pass the material to the project, then refresh the views. The key must be settled
// before setMaterial and before nameCode is read back as a number.
void VgApplicationMaterials::updateMaterial(const QJsonObject& selection)
{
    WkProject* project = app->project();
    // -1 stands for all layers and is chosen by "layermodel" 1. indexOf also gives -1 when the
    // current layer is not in the list, and the code below then takes the same branch.
    const int layerIndex = selection.value(QStringLiteral("layermodel")).toInt() == 1
        ? -1
        : project->layerList().indexOf(project->getCurrLayer());
    QJsonObject material = selection.value(QStringLiteral("material")).toObject();
    const bool custom = material.value(QStringLiteral("materialType")).toString() == QLatin1String("cus");
    // Registers a name under the next negative key: the first one after a reset is -1, then -2.
    // The key is stored as text because nameCode is read below with toString().toInt(), and a JSON
    // number would read as an empty string and so as 0.
    const auto giveKey = [&](const QString& name) {
        --customNameCounter;
        project->setMapName({{customNameCounter, name}});
        material.insert(QStringLiteral("nameCode"), QString::number(project->getMapNameIndex(name)));
    };
    // For a custom material nameCode arrives holding the name itself, and giveKey replaces it with
    // a key.
    if (custom) {
        giveKey(material.value(QStringLiteral("nameCode")).toString());
    } else if (material.contains(QStringLiteral("name"))) {
        const QString name = material.value(QStringLiteral("name")).toString();
        // 0 means the name is not in the table. A known name keeps its key, so repeated scans of
        // one material use up no new ones.
        const int known = project->getMapNameIndex(name);
        if (known != 0)
            material.insert(QStringLiteral("nameCode"), QString::number(known));
        else
            giveKey(name);
    } else {
        // A library selection already has its numeric code and brings the names for it in
        // "dictName".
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
        // The selection is passed on as it was received: the key settled above went into the local
        // copy of the material, not into this document.
        app->systemConfig()->setJoMaterial(selection);
        // With no rows the last index would be -1, so the signal is left out.
        if (model->rowCount() > 0)
            emit model->dataChanged(model->index(0), model->index(model->rowCount() - 1));
    } else {
        emit model->dataChanged(model->index(layerIndex), model->index(layerIndex));
    }
    emit materialStringChanged();
    emit materialThumbnailChanged();
}

// Either applies the new power directly or leaves it to the receiver of
// requestUpdateMaterialParams. With auto-fill on, shapes present and force false, it emits the
// signal and changes nothing itself; force true skips that route.
void VgApplicationMaterials::updateProjectPower(int index, bool force)
{
    if (index < 0)
        return;
    const SystemConfigCtl* settings = app->systemConfig();
    // Without settings auto-fill counts as on.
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
    // Thickness leaves as text with up to six significant digits, whether it was stored as text or
    // number: 3.0 becomes "3" and 2.50 becomes "2.5". A missing thickness becomes "0".
    record.insert(QStringLiteral("thickness"), QString::number(materialsNumberOf(record.value(QStringLiteral("thickness"))), 'g', 6));
    return QStringLiteral("choose:") + QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

QString VgApplicationMaterials::currLayerMaterialThickness() const
{
    VgLayer* layer = app->project()->getCurrLayer();
    return layer ? QString::number(layer->getMaterialThickness(), 'g', 6) : QString();
}

// Applies a fixed library selection when the current laser is of type 1 or 3. An unlisted power
// index reads as type 0 and so changes nothing.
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
    // Text that does not parse to an object leaves the layers as they are.
    if (jsonObjectFromText(buildMaterialJson(91, QStringLiteral("2"), QStringLiteral("Non-standard"), false), &selection))
        updateMaterial(selection);
}

void VgApplicationMaterials::reqMaterialCode(const QString& scanned)
{
    // 0 means an earlier scan is still being dealt with. It stays so until scanEnded or
    // setFlagStatus changes it; a successful fetch does not reopen scanning by itself.
    if (flagStatus == 0)
        return;
    // A sticker that was answered (applied, refused or failed) and stays on the bed is scanned
    // again each second, or every few seconds on a busy computer: it is the same scan until it
    // has been out of sight for a while.
    if (scanned == lastMaterialUrl && qrUrlTimer.isValid() && qrUrlTimer.restart() < repeatHoldMs)
        return;
    // With btnStatus 1 the flag stays up, and further scans are accepted while this one is
    // fetched.
    if (btnStatus != 1)
        flagStatus = 0;
    lastMaterialUrl = scanned;
    // The hold counts from the answer, not from the request: the timer stays invalid until
    // scanEnded or startQrUrlTimer starts it.
    qrUrlTimer.invalidate();
    // The code is what follows the first "=" after the first "?": "x?id=AB12" gives "AB12". Text
    // lacking either sign is reported and no request is sent.
    const QStringList parts = scanned.split(QLatin1Char('?'));
    const QStringList query = parts.size() >= 2 ? parts.at(1).split(QLatin1Char('=')) : QStringList();
    if (query.size() < 2) {
        scanEnded(tr("The code on the bed is not a material code."));
        return;
    }
    qDebug() << "code:" << query.at(1);
    reqMaterial(query.at(1));
}

// Reopens scanning and starts the hold together. Without the timer the same sticker would be taken
// up again at its next sighting and the message repeated.
void VgApplicationMaterials::scanEnded(const QString& message)
{
    flagStatus = 1;
    qrUrlTimer.start();
    emit materialScanFailed(message);
}

// Forgetting the last text lets the same sticker be taken up at once, without waiting out the
// hold; flagStatus is not touched.
void VgApplicationMaterials::reqMaterialNo()
{
    lastMaterialUrl = QString();
}

// The order of the table is the language index of the settings. An index outside 0 to 7 gives
// "en".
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
    // A spelling not in the table is passed through unchanged.
    return codes.value(transString, transString);
}

QNetworkRequest VgApplicationMaterials::cloudRequest(const QString& path) const
{
    QNetworkRequest request(QUrl(app->webCommon()->getNewBaseUrl() + path));
    request.setTransferTimeout(answerTimeoutMs);
    // The header takes hyphens: "zh_CN" is sent as "zh-CN".
    request.setRawHeader("zone", app->transString().replace(QLatin1Char('_'), QLatin1Char('-')).toUtf8());
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("QtWebEngine"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
}

// Ends in one of the two callbacks: handler for a readable reply with "code" 1, failed for the
// rest. A missing "code" reads as 0 and counts as Refused.
void VgApplicationMaterials::getCloud(const QString& path, std::function<void(const QJsonObject&)> handler,
                                      std::function<void(CloudFailure, const QString&)> failed) const
{
    // The lambda copies this timer, and the copy keeps the starting point, so elapsed() there
    // measures from the sending of the request.
    QElapsedTimer asked;
    asked.start();
    const int timeoutMs = answerTimeoutMs;
    httpGetRequest(
        network(), cloudRequest(path),
        [handler, failed](const QString& body) {
            QJsonObject reply;
            if (!jsonObjectFromText(body, &reply)) {
                qDebug() << "Response is Empty or not a vaild json";
                failed(CloudFailure::Unreadable, QString());
                return;
            }
            const int code = reply.value(QStringLiteral("code")).toInt();
            if (code != 1) {
                qDebug() << "Response is Error: " << code;
                failed(CloudFailure::Refused, QString());
                return;
            }
            handler(reply);
        },
        [failed, asked, timeoutMs](const QString& error) {
            qDebug() << "Error::::::: " << error;
            // A transfer timeout ends the reply as cancelled; only the clock tells it apart (its
            // timer is coarse and may fire a little early).
            failed(asked.elapsed() >= timeoutMs * 9 / 10 ? CloudFailure::TimedOut : CloudFailure::Network, error);
        },
        true, "UTF-8");
}

// The code comes from scanned text, so it is percent-encoded: a "/" or "?" in it cannot change the
// path or the query.
void VgApplicationMaterials::reqMaterial(const QString& code)
{
    const QString path = QStringLiteral("pc-api/materialUsers/get/") + QString::fromLatin1(QUrl::toPercentEncoding(code))
        + QStringLiteral("?lang=") + materialLanguage(app->systemConfig()->language());
    const QPointer<VgApplicationMaterials> self(this);
    getCloud(path, [this](const QJsonObject& reply) {
        const QJsonObject material = reply.value(QStringLiteral("data")).toObject();
        // Success does not touch the scan state; the receiver of this signal carries on from here,
        // and updateQRMaterial can take the same JSON back.
        emit newQRCode(QString::fromUtf8(QJsonDocument(material).toJson(QJsonDocument::Compact)),
                       material.value(QStringLiteral("materialCode")).toString(),
                       material.value(QStringLiteral("name")).toString());
    }, [self, code](CloudFailure failure, const QString& detail) {
        if (!self)
            return;
        switch (failure) {
        case CloudFailure::Refused:
            self->scanEnded(tr("No material is known for the code %1.").arg(code));
            break;
        case CloudFailure::Unreadable:
            self->scanEnded(tr("The material service sent an unreadable answer for the code %1.").arg(code));
            break;
        case CloudFailure::TimedOut:
            self->scanEnded(tr("The material service did not answer in time for the code %1.").arg(code));
            break;
        case CloudFailure::Network:
            self->scanEnded(tr("The material for the code %1 could not be fetched: %2").arg(code, detail));
            break;
        }
    });
}

// Wraps the material in the document updateMaterial expects; mode 1 addresses all layers, other
// values the current one. Text that does not parse is ignored.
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
        // On failure the names already held stay in use and nothing is emitted; getCloud has
        // logged the cause by then.
        emit materialStringChanged();
    }, [](CloudFailure, const QString&) {});
}
