/*
 * Covers reading a barcode from a camera picture and deciding whether its text may count as a
 * material code. The two steps are tested apart: decodeBarcode gives the text or nullopt, and
 * isMaterialCodeText judges a string alone.
 */
#include "camera/MaterialCodeScan.h"
#include "tests/camera/BarcodePictures.h"

#include <gtest/gtest.h>

using vg::camera::decodeBarcode;
using vg::camera::isMaterialCodeText;

TEST(MaterialCodeScan, ReadsTheCodeOnTheBedWhateverThePictureFormat)
{
    // The umlauts show that text beyond ASCII survives decoding.
    const QString text = QStringLiteral("https://materials.example/m?code=PLY-3mm-ÄÖ");
    const QImage bed = barcodePictures::bedWithCode(text, QSize(1280, 960), QRect(500, 300, 300, 300));
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888,
                                        QImage::Format_Grayscale8}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(decodeBarcode(bed.convertToFormat(format)), text);
    }
    QImage blank(640, 480, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(decodeBarcode(blank), std::nullopt);
    EXPECT_EQ(decodeBarcode(QImage()), std::nullopt);
}

TEST(MaterialCodeScan, OnlyPrintableBoundedTextIsAMaterialCode)
{
    struct Case
    {
        QString text;
        bool accepted;
    };
    // The length limit is 256 characters inclusive. The \x01 literal is split because a hex escape
    // would otherwise take the digits 12 as well.
    const Case cases[] = {
        {QStringLiteral("https://materials.example/m?code=AB12"), true},
        {QString(256, QLatin1Char('a')), true},
        {QString(257, QLatin1Char('a')), false},
        {QString(), false},
        {QStringLiteral("code=AB\x01" "12"), false},
        {QStringLiteral("code=AB\n12"), false},
        {QStringLiteral("code=\u202eAB"), false}, // a direction override is a format character
        {QStringLiteral("Sperrholz 3 mm – Buche"), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isMaterialCodeText(c.text), c.accepted) << c.text.toStdString();
}
