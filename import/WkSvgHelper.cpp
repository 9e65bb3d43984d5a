/*
 * Turns an SVG file into records by letting Qt's renderer paint it on this object. render() clears
 * the last result, passes the bytes through the sanitizer and the effect expander, and loads the
 * outcome into QSvgRenderer. Painting then runs through m_engine, which fills m_records and keeps
 * its unfinished outline in m_pending, both members of this class. The target rectangle is the
 * page in millimetres, so recorded transforms lead from user units to millimetres.
 */
#include "import/WkSvgHelper.h"

#include "import/SvgEffectExpander.h"
#include "import/SvgLength.h"
#include "import/SvgSanitizer.h"
#include "import/WkSvgPaintEngine.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QtDebug>

WkSvgHelper::WkSvgHelper()
    : m_engine(new WkSvgPaintEngine)
{
}

WkSvgHelper::~WkSvgHelper()
{
    delete m_engine;
}

QPaintEngine* WkSvgHelper::paintEngine() const
{
    return m_engine;
}

int WkSvgHelper::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_engine->size().width();
    case PdmHeight:
        return m_engine->size().height();
    case PdmWidthMM:
        return qRound(m_engine->size().width() * 25.4 / m_engine->resolution());
    case PdmHeightMM:
        return qRound(m_engine->size().height() * 25.4 / m_engine->resolution());
    case PdmNumColors:
        return -1;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_engine->resolution();
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(1 * QPaintDevice::devicePixelRatioFScale());
    default:
        qWarning("QSvgGenerator::metric(), unhandled metric %d\n", metric);
        return 0;
    }
}

bool WkSvgHelper::render(const QString& fileName)
{
    m_records.clear();
    m_error.clear();
    m_pageSize = QSizeF();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot open %1: %2").arg(fileName, file.errorString());
        return false;
    }
    // Tested before readAll(), so an oversized file is not read into memory; exactly kMaxBytes
    // still passes.
    if (file.size() > SvgSanitizer::kMaxBytes) {
        m_error = QStringLiteral("%1 is larger than %2 bytes").arg(fileName).arg(SvgSanitizer::kMaxBytes);
        return false;
    }
    // Only the document itself is rendered: the renderer never sees a reference to another file.
    QByteArray document = SvgSanitizer::sanitize(file.readAll(), &m_error);
    if (document.isEmpty()) {
        m_error = QStringLiteral("%1 is not a readable SVG document: %2").arg(fileName, m_error);
        return false;
    }
    document = SvgEffectExpander::expand(document);
    QSvgRenderer renderer;
    if (!renderer.load(document)) {
        m_error = QStringLiteral("%1 is not an SVG document the renderer accepts").arg(fileName);
        return false;
    }
    const SvgDocumentFrame frame = svgDocumentFrame(document);
    QSizeF size = frame.size;
    // Without a usable size the renderer's default counts as pixels at 96 per inch: 192 wide
    // becomes 50.8 mm. A known size without a viewBox goes the other way, 50.8 mm giving a view
    // box 192 units wide.
    if (size.isEmpty())
        size = QSizeF(renderer.defaultSize()) * 25.4 / 96.0;
    else if (!frame.hasViewBox)
        // Qt would take the page's user units at 90 per inch.
        renderer.setViewBox(QRectF(QPointF(0, 0), size * 96.0 / 25.4));
    m_pageSize = size;
    QPainter painter;
    if (!painter.begin(this)) {
        m_error = QStringLiteral("cannot paint on the recording device");
        return false;
    }
    painter.setPen(Qt::NoPen);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    // Ending the painter makes the engine record the outline it still holds, so m_records is
    // complete only from here on.
    painter.end();
    return true;
}
