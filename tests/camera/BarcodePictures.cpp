/*
 * Encodes text as a QR code, turns its bits into a grey image and paints that into a given
 * rectangle of a picture, either one passed in or a new bed.
 */
#include "tests/camera/BarcodePictures.h"

#include <QPainter>
#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>

namespace barcodePictures {

void drawCode(QImage& picture, const QString& text, const QRect& where)
{
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                      .setEncoding(ZXing::CharacterSet::UTF8)
                                      .setMargin(4)
                                      .encode(text.toStdWString(), where.width(), where.height());
    QImage code(bits.width(), bits.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x)
            code.scanLine(y)[x] = bits.get(x, y) ? 0 : 255;
    QPainter painter(&picture);
    // `where` decides the final size: the writer may return a matrix of another size than asked
    // for, and the image is scaled to fit.
    painter.drawImage(where, code);
}

QImage bedWithCode(const QString& text, const QSize& bed, const QRect& where)
{
    QImage picture(bed, QImage::Format_RGB32);
    picture.fill(QColor(120, 110, 100));
    drawCode(picture, text, where);
    return picture;
}

} // namespace barcodePictures
