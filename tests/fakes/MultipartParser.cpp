/*
 * Splits a multipart request body into its parts. The boundary comes from the Content-Type header,
 * the body is cut at each delimiter, and each piece is read as headers, blank line and content.
 * The result is all or nothing: without a boundary or a closing delimiter the list is empty.
 */
#include "tests/fakes/MultipartParser.h"

namespace fakes {

namespace {

QByteArray boundaryOf(const QByteArray& contentType)
{
    const int at = contentType.indexOf("boundary=");
    if (!contentType.toLower().startsWith("multipart/") || at < 0)
        return {};
    QByteArray boundary = contentType.mid(at + 9);
    const int semicolon = boundary.indexOf(';');
    if (semicolon >= 0)
        boundary.truncate(semicolon);
    boundary = boundary.trimmed();
    // Quotes are not part of the boundary: boundary="ab" yields ab.
    if (boundary.size() >= 2 && boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    return boundary;
}

// A quoted parameter of a Content-Disposition value: name="x" or filename="y".
QByteArray dispositionParameter(const QByteArray& disposition, const QByteArray& parameter)
{
    // The leading "; " keeps a search for name from matching inside filename.
    const QByteArray key = "; " + parameter + "=\"";
    const int start = disposition.indexOf(key);
    if (start < 0)
        return {};
    const int valueStart = start + key.size();
    const int end = disposition.indexOf('"', valueStart);
    return end < 0 ? QByteArray() : disposition.mid(valueStart, end - valueStart);
}

MultipartPart readPart(const QByteArray& raw)
{
    MultipartPart part;
    const int headEnd = raw.indexOf("\r\n\r\n");
    const QByteArray head = headEnd < 0 ? raw : raw.left(headEnd);
    part.body = headEnd < 0 ? QByteArray() : raw.mid(headEnd + 4);
    for (const QByteArray& line : head.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-disposition") {
            part.name = dispositionParameter(value, "name");
            part.fileName = dispositionParameter(value, "filename");
        } else if (name == "content-type") {
            part.contentType = value;
        }
    }
    return part;
}

} // namespace

QList<MultipartPart> parseMultipart(const HttpRequest& request)
{
    const QByteArray boundary = boundaryOf(request.header("content-type"));
    if (boundary.isEmpty())
        return {};
    const QByteArray delimiter = "--" + boundary;
    QList<MultipartPart> parts;
    int at = request.body.indexOf(delimiter);
    while (at >= 0) {
        const int start = at + delimiter.size();
        // Two dashes right after the delimiter mark the end of the body.
        if (request.body.mid(start, 2) == "--")
            return parts;
        // The line break before a delimiter belongs to it, not to the part. In "--b", CRLF, "X",
        // CRLF, "--b--", start is 3 and next is 6, so the part is the one byte at 5.
        const int next = request.body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            return {};
        // The part starts after the line break that ends the delimiter line.
        parts.append(readPart(request.body.mid(start + 2, next - start - 2)));
        // Skips that line break and lands on the delimiter itself, here at 8.
        at = next + 2;
    }
    return {};
}

} // namespace fakes
