#pragma once
// Writes a DXF file (AC1015) with dxflib: header, tables with one layer per processing layer,
// the standard blocks, then every outline in an ENTITIES section and the end marker. Straight
// sub-paths become LWPOLYLINEs, curved ones cubic SPLINEs of Bezier spans; the drawing is
// turned upside down about its own middle, as the import turns it back.
#include "import/WkDxfOutline.h"

#include <QList>
#include <QString>
#include <QStringList>

class WkDxfWriter
{
public:
    // True when the whole file was written; otherwise nothing is left at the path and error
    // says why.
    static bool write(const QString& fileName, const QStringList& layers, const QList<WkDxfOutline>& outlines,
                      QString* error = nullptr);
    // The AutoCAD colour number nearest to the colour; black is 7, which the import reads as black.
    static int colourNumber(const QColor& colour);
};
