#include "camera/MaterialCodeScan.h"

#include "source/algorithms/Algorithms.h"

#include <algorithm>
#include <string>

namespace vg::camera {

std::optional<QString> decodeBarcode(const QImage& picture)
{
    if (picture.isNull())
        return std::nullopt;
    const QImage rgb = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    // Format_RGB32 holds 0xffRRGGBB words: on a little-endian machine the bytes run B, G, R, X.
    std::string text;
    if (!algorithms::readBarcode(rgb.constBits(), rgb.width(), rgb.height(), static_cast<int>(rgb.bytesPerLine()), text))
        return std::nullopt;
    return QString::fromStdString(text);
}

bool isMaterialCodeText(const QString& text)
{
    if (text.isEmpty() || text.size() > kMaterialCodeMaxLength)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
}

} // namespace vg::camera
