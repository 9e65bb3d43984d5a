#pragma once
// A cloud service's answer read the one way every cloud operation reads it: a transport failure,
// a body that is no JSON object, or the envelope {"code", "msg", "data"} whose code 1 is success.
#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

struct CloudReply;

struct CloudEnvelope
{
    enum Kind { TransportFailure, ParseFailure, Answer };

    Kind kind = TransportFailure;
    // The transport's or the parser's error text.
    QString errorText;
    QJsonObject object;
    // A missing or non-numeric code reads as 0, a missing msg as "".
    int code = 0;
    QString msg;
    QJsonValue data;

    bool succeeded() const { return kind == Answer && code == 1; }

    static CloudEnvelope read(const CloudReply& reply);
    // The same for a body that arrived by other means: a ParseFailure or an Answer.
    static CloudEnvelope parse(const QByteArray& body);
};
