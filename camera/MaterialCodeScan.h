#pragma once
// Reading the material code printed as a barcode on a sheet lying on the bed.
#include <QImage>
#include <QString>
#include <optional>

namespace vg::camera {

// The text of a barcode found in the picture, of any symbology the reader knows; empty when none
// was read. Reads on the calling thread.
std::optional<QString> decodeBarcode(const QImage& picture);

// Whether text read from a barcode may go on as a material code: at most 256 characters, none of
// them a control or other unprintable character. A code is printed by the user's supplier and
// handed on to a network request, so it is bounded here.
bool isMaterialCodeText(const QString& text);

constexpr int kMaterialCodeMaxLength = 256;

} // namespace vg::camera
