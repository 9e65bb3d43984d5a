#pragma once
// Qt's SVG renderer ignores clip paths, masks and markers (and paints the children of such
// definitions where they stand). The document it is handed is rewritten so that each element
// using one is wrapped with marks (SvgEffectSentinel) around a copy of the effect's geometry
// and around the element's own shapes; the recording engine then applies the effect to the
// outlines (SvgEffectStack). The definitions themselves are left out.
#include <QByteArray>

class SvgEffectExpander
{
public:
    // The rewritten document; the document itself when it uses none of these effects, cannot be
    // read, or would grow beyond a bound by the copies.
    static QByteArray expand(const QByteArray& document);
};
