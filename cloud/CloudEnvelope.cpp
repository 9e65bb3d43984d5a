/*
 * Turns a finished request or a bare body into an envelope that callers test by kind and code. A
 * failed reply stops in read; other bodies go through parse, which fills the answer fields only
 * for a JSON object.
 */
#include "cloud/CloudEnvelope.h"

#include "cloud/CloudReplyGate.h"

#include <QJsonDocument>
#include <QJsonParseError>

CloudEnvelope CloudEnvelope::read(const CloudReply& reply)
{
    if (reply.failed()) {
        // The kind keeps its default, TransportFailure, and the body is not parsed even if the
        // server sent one.
        CloudEnvelope envelope;
        envelope.errorText = reply.errorText;
        return envelope;
    }
    return parse(reply.body);
}

CloudEnvelope CloudEnvelope::parse(const QByteArray& body)
{
    CloudEnvelope envelope;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // A body such as [1] parses without error but is no object, hence the separate error text.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        envelope.kind = ParseFailure;
        envelope.errorText = error.error != QJsonParseError::NoError ? error.errorString()
                                                                     : QStringLiteral("not a JSON object");
        return envelope;
    }
    envelope.kind = Answer;
    envelope.object = document.object();
    envelope.code = envelope.object.value(QStringLiteral("code")).toInt();
    envelope.msg = envelope.object.value(QStringLiteral("msg")).toString();
    envelope.data = envelope.object.value(QStringLiteral("data"));
    return envelope;
}
