#pragma once
// Where Qt's SVG renderer departs from the standard in ways that lose or distort what a laser
// should cut, the document it is handed is mended: shapes painted with a pattern, which Qt
// leaves unpainted, are painted black like those of a gradient, so that their outlines come
// in; and a picture keeps its aspect inside its box (preserveAspectRatio), which Qt ignores.
#include <QSet>
#include <QString>
#include <QXmlStreamAttributes>

class QByteArray;

class SvgRendererMends
{
public:
    // Finds the document's patterns.
    explicit SvgRendererMends(const QByteArray& document);

    // The attributes of one element as the renderer should get them; name is its local name.
    QXmlStreamAttributes element(const QString& name, const QXmlStreamAttributes& attributes) const;
    // The text of a style sheet (or any character data) as the renderer should get it.
    QString text(const QString& characters) const;

private:
    QString withoutPatternPaint(const QString& value) const;

    QSet<QString> m_patternIds;
};
