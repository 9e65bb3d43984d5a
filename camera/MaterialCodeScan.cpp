#include "camera/MaterialCodeScan.h"

#include <ZXing/DecodeHints.h>
#include <ZXing/ImageView.h>
#include <ZXing/ReadBarcode.h>
#include <algorithm>

namespace vg::camera {

std::optional<QString> decodeBarcode(const QImage& picture)
{
    if (picture.isNull())
        return std::nullopt;
    const QImage rgb = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    // Format_RGB32 holds 0xffRRGGBB words: on a little-endian machine the bytes run B, G, R, X.
    const ZXing::ImageView view(rgb.constBits(), rgb.width(), rgb.height(), ZXing::ImageFormat::BGRX,
                                static_cast<int>(rgb.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    return QString::fromStdString(result.text());
}

bool isMaterialCodeText(const QString& text)
{
    if (text.isEmpty() || text.size() > kMaterialCodeMaxLength)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
}

} // namespace vg::camera
