#pragma once
// The printable calibration card: the 4 x 11 asymmetric circle grid (8 mm pitch) at its true
// size on an A4 page, as the lens calibration expects to photograph it.
#include <QString>

class CalibrationCard
{
public:
    // Circle radius on the card, millimetres.
    static constexpr double circleRadiusMm = 2.5;

    // Writes the card as a PDF; false when the file cannot be written.
    static bool writePdf(const QString& path);
};
