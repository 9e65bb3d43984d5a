/*
 * Turns the text entries of a reply into frame sizes.
 */
#include "device/http/EngraverQuery.h"

#include <QStringList>

namespace vg::device::detail {

QList<QSize> parseFrameSizes(const QVariantList& entries)
{
    QList<QSize> sizes;
    for (const QVariant& entry : entries) {
        const QStringList parts = entry.toString().split(QLatin1Char('x'));
        // "1920x1080" gives 1920 by 1080, "1920x" gives height 0, and "1x2x3" is skipped.
        if (parts.size() == 2)
            sizes.append(QSize(parts.at(0).toInt(nullptr, 10), parts.at(1).toInt(nullptr, 10)));
    }
    return sizes;
}

} // namespace vg::device::detail
