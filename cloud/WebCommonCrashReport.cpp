#include "cloud/WebCommon.h"

#include "cloud/FormData.h"
#include "cloud/LogSnapshot.h"
#include "cloud/WebCommonPrivate.h"

#include <QDebug>
#include <QFile>
#include <QHttpMultiPart>
#include <QTemporaryFile>

void WebCommon::uploadDump(const QString& dumpPath, const QString& logPath, const QString& info, BodyCallback callback)
{
    qDebug() << "WebCommon::uploadDump:::" << dumpPath << logPath << info;
    // Everything made here belongs to the form, and goes with it when nothing is sent.
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    auto* dump = new QFile(dumpPath, multipart.get());
    if (!dump->open(QIODevice::ReadOnly))
        return;
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        return;
    // The log goes as it stood now: the program keeps writing to it while the report travels.
    auto* snapshot = new QTemporaryFile(multipart.get());
    if (!snapshot->open() || !copyLogSnapshot(log, log.size(), *snapshot))
        return;
    log.close();
    snapshot->seek(0);

    addFormField(multipart.get(), "info", info.toLatin1());
    addFormFile(multipart.get(), "dump", dumpPath, "application/octet-stream", dump);
    addFormFile(multipart.get(), "log", logPath, "application/octet-stream", snapshot);

    HttpHeaders headers = d->agentHeaders();
    headers.insert("clientKey", d->addresses.crashClientKey.toLatin1());
    const QString url = d->applicationServiceUrl(QStringLiteral("crash/report-logs"));
    d->track(d->transport->post(url, multipart.release(), headers), [callback](const CloudReply& reply) {
        // Only a service that took the report (2xx) has it; anything else leaves the dumps for later.
        const bool delivered = !reply.failed() && reply.httpStatus >= 200 && reply.httpStatus < 300;
        if (!delivered)
            qDebug() << "Request failed:"
                     << (reply.failed() ? reply.errorText : QStringLiteral("HTTP status %1").arg(reply.httpStatus));
        if (callback)
            callback(delivered ? reply.body : QByteArray());
    });
}
