#pragma once
// Pictures of a bed with a QR code on it, written by the barcode library's own writer.
#include <QImage>
#include <QRect>
#include <QString>

namespace barcodePictures {

// A grey bed of the given size with the QR code of text drawn black on white into where.
QImage bedWithCode(const QString& text, const QSize& bed, const QRect& where);
// Draws the QR code of text black on white into where.
void drawCode(QImage& picture, const QString& text, const QRect& where);

} // namespace barcodePictures
