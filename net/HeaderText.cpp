/*
 * Both functions replace characters one for one in their own copy.
 */
#include "net/HeaderText.h"

namespace vg::util {

QString quotedParameterSafe(QString text)
{
    for (QChar& c : text)
        if (c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char('_');
    return text;
}

QByteArray headerValueSafe(QByteArray value)
{
    // Without the cast, UTF-8 bytes would count as control characters where char is signed.
    for (char& c : value)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '_';
    return value;
}

} // namespace vg::util
