/*
 * Reads, saves, updates and deletes materials through the application service and turns the
 * replies into callbacks and signals. Each request needs signed headers except the one for the
 * general database, and without them nothing is sent. A successful save, update or delete leads to
 * refreshAfterChange, which fetches the custom materials again and hands them to the local store.
 * The material sync uses the same save path and waits for its step callback.
 */
#include "cloud/WebCommon.h"

#include "app/shell/LogRedaction.h"
#include "cloud/CustomMaterials.h"
#include "cloud/WebCommonPrivate.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>

namespace {

// The database and the custom materials read their replies alike; result turns a good envelope
// into what the callback gets.
void answerMaterials(const CloudReply& reply, const WebCommon::JsonCallback& callback,
                     const std::function<QJsonObject(const CloudEnvelope&)>& result)
{
    const CloudEnvelope envelope = CloudEnvelope::read(reply);
    if (envelope.kind == CloudEnvelope::TransportFailure)
        qWarning() << "Materials database download failed:" << envelope.errorText;
    else if (envelope.kind == CloudEnvelope::ParseFailure)
        qWarning() << "Materials database JSON parse error:" << envelope.errorText;
    else if (!envelope.succeeded())
        qWarning() << "Materials database API response error:" << envelope.msg;
    else
        qDebug() << "Materials database downloaded successfully";
    // result runs only for a good envelope; otherwise the callback gets false and an empty object.
    if (callback)
        callback(envelope.succeeded(), envelope.succeeded() ? result(envelope) : QJsonObject());
}

QByteArray indentedRecord(const QJsonObject& record)
{
    return QJsonDocument(record).toJson(QJsonDocument::Indented);
}

} // namespace

// Sends the plain JSON headers, so no signing is needed, and passes on the whole reply object
// rather than only its data.
void WebCommon::requestMaterialsDatabase(JsonCallback callback)
{
    const QString url = d->applicationServiceUrl(QStringLiteral("canvas/query-material-detail"));
    d->track(d->transport->get(url, d->jsonHeaders()), [callback](const CloudReply& reply) {
        answerMaterials(reply, callback, [](const CloudEnvelope& envelope) { return envelope.object; });
    });
}

void WebCommon::requestCustomMaterials(JsonCallback callback)
{
    d->fetchCustomMaterials(std::move(callback));
}

// Returns false without sending anything or calling the callback when the headers cannot be
// signed. refreshAfterChange relies on this to finish its step itself.
bool WebCommonPrivate::fetchCustomMaterials(WebCommon::JsonCallback callback)
{
    const QString url = applicationServiceUrl(QStringLiteral("materialUsers/pageList"));
    HttpHeaders headers;
    if (!signedJsonHeaders(&headers))
        return false;
    track(transport->get(url, headers), [callback](const CloudReply& reply) {
        answerMaterials(reply, callback, [](const CloudEnvelope& envelope) {
            // Wraps the list under "data", the key under which the sync looks up the cloud
            // materials. Data that is no array becomes an empty list.
            return QJsonObject{{QStringLiteral("data"), envelope.data.toArray()}};
        });
    });
    return true;
}

// True means that a request was sent or that one for this id is still running; false means that
// the headers could not be signed, and then the callback is not called.
bool WebCommon::deleteCustomMaterial(qint64 id, MessageCallback callback)
{
    qDebug() << "WebCommon::deleteCustomMaterial: id =" << id;
    // value() gives false for an id not seen before, so only a pending deletion stops here. The
    // callback then gets false although the method returns true.
    if (d->deletingMaterialIds.value(id)) {
        qWarning() << "Material with id" << id << "is already being deleted";
        if (callback)
            callback(false, QCoreApplication::translate("WebCommon", "Deleting, please wait"));
        return true;
    }
    d->deletingMaterialIds[id] = true;
    const QString url = d->applicationServiceUrl(QStringLiteral("materialUsers/delById?id=%1").arg(id));
    qDebug() << "Delete URL:" << url;
    HttpHeaders headers;
    if (!d->signedJsonHeaders(&headers)) {
        // No reply will come to clear the mark, and leaving it set would block later attempts for
        // this id.
        d->deletingMaterialIds[id] = false;
        return false;
    }
    d->track(d->transport->get(url, headers), [this, id, callback](const CloudReply& reply) {
        // Cleared before any signal or callback, so a receiver can start another attempt for the
        // same id at once.
        d->deletingMaterialIds[id] = false;
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        QString message;
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            message = tr("Network error. Please try again later");
            qWarning() << "Delete request failed:" << envelope.errorText;
            emit deleteCloudMaterialFail(message);
        } else {
            qDebug().noquote() << "Delete response:" << vg::util::loggedBody(reply.body);
            if (envelope.kind == CloudEnvelope::ParseFailure) {
                message = QCoreApplication::translate("WebCommon", "The server's answer could not be read");
                qWarning() << "Failed to parse delete response JSON:" << envelope.errorText;
                emit deleteCloudMaterialFail(envelope.errorText);
            } else if (envelope.succeeded()) {
                message = QCoreApplication::translate("WebCommon", "Deleted");
                qDebug() << "Material deleted successfully, id:" << id;
                // Passes no step callback: the result of the deletion does not depend on whether
                // the list can be fetched again.
                d->refreshAfterChange(nullptr);
            } else {
                message = envelope.msg.isEmpty() ? tr("Failed to delete") : envelope.msg;
                qWarning() << "Delete failed with code:" << envelope.code << "msg:" << envelope.msg;
                emit deleteCloudMaterialFail(envelope.msg);
            }
        }
        // Reached for each kind of reply; the message was set in the branch that applied.
        if (callback)
            callback(envelope.succeeded(), message);
    });
    return true;
}

void WebCommon::saveMaterialData(const QJsonObject& materialData)
{
    d->saveMaterial(materialData, nullptr);
}

// done gets true only by way of refreshAfterChange, and false with the reason otherwise. Without
// signed headers only done hears of it; no signal is emitted.
void WebCommonPrivate::saveMaterial(const QJsonObject& record, StepDone done)
{
    qDebug().noquote() << "WebCommon::saveMaterialData: " << QString::fromUtf8(indentedRecord(record));
    const QString url = applicationServiceUrl(QStringLiteral("materialUsers/save"));
    qDebug() << "Save URL:" << url;
    HttpHeaders headers;
    if (!signedJsonHeaders(&headers)) {
        if (done)
            done(false, WebCommon::tr("User is not logged in"));
        return;
    }
    const QByteArray body = indentedRecord(record);
    qDebug().noquote() << "Request JSON:" << QString::fromUtf8(body);
    track(transport->post(url, body, headers), [this, done](const CloudReply& reply) {
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        QString failure;
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qWarning() << "Save request failed:" << envelope.errorText;
            failure = QCoreApplication::translate("WebCommon", "Network request failed: %1").arg(envelope.errorText);
            // No usable answer is reported by materialSaveFailed, whereas a refusal by the service
            // is reported by materialSaveFinished with false.
            emit q->materialSaveFailed(failure);
        } else {
            qDebug().noquote() << "Save response:" << vg::util::loggedBody(reply.body);
            if (envelope.kind == CloudEnvelope::ParseFailure) {
                qWarning() << "Failed to parse save response JSON:" << envelope.errorText;
                failure = QCoreApplication::translate("WebCommon", "The server's answer could not be read");
                emit q->materialSaveFailed(failure);
            } else if (envelope.succeeded()) {
                qDebug() << "Material save successful, downloading updated data...";
                // done moves on to the refresh, so the sync continues only after the list was
                // fetched or that attempt failed. The return keeps done from being called a second
                // time below.
                refreshAfterChange(done);
                return;
            } else {
                qWarning() << "Material save failed with code:" << envelope.code << "msg:" << envelope.msg;
                // The service's own text is preferred; the general one fills in when it is empty.
                failure = envelope.msg.isEmpty() ? QCoreApplication::translate("WebCommon", "Saving failed") : envelope.msg;
                emit q->materialSaveFinished(false, failure);
            }
        }
        if (done)
            done(false, failure);
    });
}

// Has no step callback; the outcome of a sent request arrives through materialUpdateFailed when no
// answer could be read, and through materialUpdateFinished when the service accepted or refused
// the change.
void WebCommon::updateCustomMaterial(const QJsonObject& materialData)
{
    qDebug().noquote() << "WebCommon::updateCustomMaterial: " << QString::fromUtf8(indentedRecord(materialData));
    const QString url = d->applicationServiceUrl(QStringLiteral("materialUsers/updateById"));
    qDebug() << "Update URL:" << url;
    HttpHeaders headers;
    if (!d->signedJsonHeaders(&headers))
        return;
    const QByteArray body = indentedRecord(materialData);
    qDebug().noquote() << "Update request JSON:" << QString::fromUtf8(body);
    d->track(d->transport->post(url, body, headers), [this](const CloudReply& reply) {
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        if (envelope.kind == CloudEnvelope::TransportFailure) {
            qWarning() << "Update request failed:" << envelope.errorText;
            emit materialUpdateFailed(QCoreApplication::translate("WebCommon", "Network request failed: %1").arg(envelope.errorText));
            return;
        }
        qDebug().noquote() << "Update response:" << vg::util::loggedBody(reply.body);
        if (envelope.kind == CloudEnvelope::ParseFailure) {
            qWarning() << "Failed to parse update response JSON:" << envelope.errorText;
            emit materialUpdateFailed(QCoreApplication::translate("WebCommon", "The server's answer could not be read"));
            return;
        }
        qInfo() << "Material update response - code:" << envelope.code << "msg:" << envelope.msg;
        if (envelope.succeeded()) {
            qDebug() << "Material update successful";
            // Started before the signal, but the reported success concerns the update alone, not
            // the refresh.
            d->refreshAfterChange(nullptr);
            emit materialUpdateFinished(true, QCoreApplication::translate("WebCommon", "Updated"));
        } else {
            qWarning() << "Material update failed with code:" << envelope.code << "msg:" << envelope.msg;
            emit materialUpdateFinished(false, envelope.msg.isEmpty() ? QCoreApplication::translate("WebCommon", "Updating failed") : envelope.msg);
        }
    });
}

// Runs after the service has accepted a change, so done gets true even when the list cannot be
// fetched; only the message differs. As updates and deletions come here too, materialSaveFinished
// also follows those.
void WebCommonPrivate::refreshAfterChange(StepDone done)
{
    // The lambda runs only if the request was sent, and the check after it covers the other case,
    // so the two calls of done exclude each other.
    const bool sent = fetchCustomMaterials([this, done](bool ok, const QJsonObject& result) {
        const QString message = ok ? QCoreApplication::translate("WebCommon", "Saved") : QCoreApplication::translate("WebCommon", "Saved, but the list could not be refreshed");
        if (ok) {
            qDebug() << "Custom materials data downloaded successfully after save";
            if (materials)
                materials->setCloudMaterials(result);
            // Emitted after the store has the new list, so that receivers reading it see the
            // change.
            emit q->cloudMaterialUpdate();
        } else {
            qWarning() << "Failed to download custom materials data after save";
        }
        emit q->materialSaveFinished(true, message);
        if (done)
            done(true, message);
    });
    // Logged out meanwhile: nothing is fetched, and a sync step still learns how its save went.
    if (!sent && done)
        done(true, QCoreApplication::translate("WebCommon", "Saved, but the list could not be refreshed"));
}
