#pragma once
// Caller-supplied text (file and field names) placed in request headers, made unable to end the
// parameter or the header it stands in.
#include <QByteArray>
#include <QString>

namespace vg::util {

// Inside a quoted header parameter (a multipart name or file name): quotes and line breaks become "_".
QString quotedParameterSafe(QString text);
// A whole header value: line breaks and the other control characters become "_".
QByteArray headerValueSafe(QByteArray value);

} // namespace vg::util
