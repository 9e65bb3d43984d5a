#pragma once
// The colours an import sorts its outlines into layers by, bounded: a drawing of a thousand
// shades would otherwise make a thousand layers. A few colours, far apart and much used, are
// kept; every other one is put with the kept colour nearest to it.
#include <QColor>
#include <QHash>
#include <QList>

class ImportPalette
{
public:
    static constexpr int kMaxColours = 32;

    // colours: one entry per outline, in drawing order.
    explicit ImportPalette(const QList<QColor>& colours, int maxColours = kMaxColours);

    // The kept colour the outlines of colour go to (alpha is not a colour of its own).
    QColor map(const QColor& colour) const;
    // How many colours of the drawing were put with another one.
    int mergedCount() const { return m_merged; }

private:
    QHash<QRgb, QRgb> m_map; // only the merged colours
    int m_merged = 0;
};
