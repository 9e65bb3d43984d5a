#pragma once
// Makes the design shapes of one SVG load from its records: outlines become Custom shapes on
// the processing layer of their colour, text runs VgText shapes and bitmaps VgImage shapes on
// one Image layer made for the load. Without a project no shape gets a layer.
#include "import/ImportPalette.h"
#include "import/WkSvgRecord.h"

#include <QColor>
#include <QHash>

class VgLayer;
class VgShape;
class WkProject;

class WkSvgShapeMaker
{
public:
    // Outlines go to the layers of their colours as the palette maps them.
    WkSvgShapeMaker(WkProject* project, const ImportPalette& palette);

    // A new shape without parent; the caller owns it.
    VgShape* make(const WkSvgRecord& record);

private:
    // The first layer of the colour that is neither an Image layer nor mixed, else a new one
    // appended to the project's list.
    VgLayer* outlineLayer(const QColor& colour);

    WkProject* m_project = nullptr;
    ImportPalette m_palette;
    QHash<QRgb, VgLayer*> m_outlineLayers; // the layers this load chose, by colour
    VgLayer* m_imageLayer = nullptr; // made by the first bitmap of the load
};
