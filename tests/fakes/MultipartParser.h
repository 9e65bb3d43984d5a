#pragma once
// The parts of a multipart/form-data request body, in the order sent.
#include "tests/fakes/HttpRequestParser.h"

#include <QByteArray>
#include <QList>

namespace fakes {

struct MultipartPart
{
    QByteArray name;
    // Empty for a part without a file name.
    QByteArray fileName;
    QByteArray contentType;
    QByteArray body;
};

// Nothing when the request is not multipart or its body is cut short.
QList<MultipartPart> parseMultipart(const HttpRequest& request);

} // namespace fakes
