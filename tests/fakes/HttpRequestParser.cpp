/*
 * Cuts HTTP/1.1 requests out of a growing buffer. Until the head and the announced body are both
 * there, the buffer is left as it is, so callers append and try again; bytes behind a whole
 * request stay for the next call.
 */
#include "tests/fakes/HttpRequestParser.h"

#include <QList>

namespace fakes {

QByteArray HttpRequest::header(const QByteArray& name) const
{
    QList<QByteArray> values;
    for (const auto& entry : headers)
        if (entry.first == name.toLower())
            values.append(entry.second);
    return values.join(", ");
}

int HttpRequest::headerCount(const QByteArray& name) const
{
    int count = 0;
    for (const auto& entry : headers)
        count += entry.first == name.toLower() ? 1 : 0;
    return count;
}

std::optional<HttpRequest> takeHttpRequest(QByteArray& buffer)
{
    const int headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    // The carriage return left on each line goes with the later trimming.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    HttpRequest request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    // "/a?x=1" gives path "/a" and query "x=1".
    const int question = request.target.indexOf('?');
    request.path = question < 0 ? request.target : request.target.left(question);
    request.query = question < 0 ? QByteArray() : request.target.mid(question + 1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon <= 0)
            continue;
        request.headers.append({lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed()});
    }
    // A missing or unreadable length counts as 0, so the request ends with its head.
    const int length = request.header("content-length").toInt();
    const int bodyStart = headEnd + 4;
    if (buffer.size() - bodyStart < length)
        return std::nullopt;
    request.body = buffer.mid(bodyStart, length);
    buffer.remove(0, bodyStart + length);
    return request;
}

} // namespace fakes
