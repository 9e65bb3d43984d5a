#pragma once
// The HTTP/1.1 requests the fakes read: a request line, headers and a body of Content-Length bytes.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <optional>

namespace fakes {

struct HttpRequest
{
    QByteArray method;
    // Path and query as sent.
    QByteArray target;
    QByteArray path;
    QByteArray query;
    // In the order sent, names in lower case.
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The values of every header of that name (any case), joined by ", ".
    QByteArray header(const QByteArray& name) const;
    // How often the header was sent, for checks that a header is not doubled.
    int headerCount(const QByteArray& name) const;
};

// Takes one whole request off the front of buffer; nothing while it is incomplete.
std::optional<HttpRequest> takeHttpRequest(QByteArray& buffer);

} // namespace fakes
