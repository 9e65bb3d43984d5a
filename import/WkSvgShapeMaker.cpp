/*
 * Turns one recorded SVG call at a time into a new design shape and picks its layer. The chosen
 * layers are remembered in the maker, so one instance serves a whole load; a second one would make
 * another image layer. Text and bitmaps arrive with their position already mapped, so only
 * outlines have their geometry transformed here.
 */
#include "import/WkSvgShapeMaker.h"

#include "document/Custom.h"
#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/VgText.h"
#include "document/WkProject.h"

#include <algorithm>
#include <cmath>

WkSvgShapeMaker::WkSvgShapeMaker(WkProject* project, const ImportPalette& palette)
    : m_project(project)
    , m_palette(palette)
{
}

VgLayer* WkSvgShapeMaker::outlineLayer(const QColor& colour)
{
    if (!m_project)
        return nullptr;
    const QColor kept = m_palette.map(colour);
    // rgb() drops the alpha, so colours that differ only in opacity share a layer.
    const QRgb key = kept.rgb();
    // A reference into the hash: assigning it below also stores the layer for the next outline.
    VgLayer*& layer = m_outlineLayers[key];
    if (!layer)
        layer = m_project->outlineLayerFor(kept);
    return layer;
}

VgShape* WkSvgShapeMaker::make(const WkSvgRecord& record)
{
    switch (record.kind) {
    case WkSvgRecord::Text: {
        // The run's font is in the document's user units: it is scaled with the render
        // transform, which maps them to millimetres, so the text keeps its size on the design.
        const QTransform& t = record.transform;
        // The root of the determinant is the mean scale: a 12 px font with x and y both scaled by
        // 0.5 becomes 6.
        const double scale = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
        // pixelSize() is -1 for a font whose size was set in points.
        const double size = record.font.pixelSize() > 0 ? record.font.pixelSize() : record.font.pointSizeF();
        QFont font = record.font;
        // Bounded, so that a document's absurd font size cannot overflow the integer size.
        constexpr double kMaxTextSizeMm = 10000;
        const double scaled = size * scale;
        font.setPixelSize(std::isfinite(scaled) ? qRound(std::clamp(scaled, 1.0, kMaxTextSizeMm)) : 1);
        auto* text = new VgText;
        text->setText(record.text);
        text->setFont(font);
        text->getRect()->setX(record.position.x());
        text->getRect()->setY(record.position.y());
        text->setAnchor(record.position);
        text->genPath();
        return text;
    }
    case WkSvgRecord::Image: {
        auto* image = new VgImage;
        *image->getRect() = record.rect;
        image->setOrigImage(record.image);
        QPainterPath frame;
        frame.addRect(record.rect);
        image->setPath(frame);
        image->updateProcessedImage();
        image->updateShowImage();
        if (m_project && !m_imageLayer) {
            m_imageLayer = m_project->newLayer();
            m_project->layerList().append(m_imageLayer);
            m_imageLayer->setMode(VgLayer::Image);
            m_imageLayer->setNeedUpdate(true);
        }
        image->setLayer(m_imageLayer);
        return image;
    }
    case WkSvgRecord::Outline:
        break;
    }
    auto* shape = new Custom;
    shape->setLayer(outlineLayer(record.colour));
    shape->setPath(record.path);
    shape->transformTo(record.transform);
    return shape;
}
