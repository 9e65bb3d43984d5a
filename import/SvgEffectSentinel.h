#pragma once
// A mark the effect expansion writes into the document and the recording engine reads back:
// a short stroked path of a fixed shape and colour that nothing else draws, carrying a kind
// and three numbers in its points. Qt's renderer paints it in order with the shapes
// around it and with the transform of the place it stands in.
#include <QString>

class QPainterPath;

struct SvgEffectSentinel
{
    enum Kind
    {
        None = 0,
        ClipBegin = 1,     // a: 1 when the clip's units are the content's bounding box
        MaskBegin = 2,     // a: as for ClipBegin
        MarkersBegin = 3,
        Content = 4,     // the shapes the effect applies to follow
        MarkerBegin = 5, // a: position (0 start, 1 mid, 2 end), plus 4 in stroke widths; b: orientation; c: angle
        MarkerEnd = 6,
        End = 7
    };
    // How a marker turns: a fixed angle, along the path, or along it and reversed at the start.
    enum Orientation
    {
        FixedAngle = 0,
        Auto = 1,
        AutoStartReverse = 2
    };

    Kind kind = None;
    double a = 0;
    double b = 0;
    double c = 0;
    // Tells apart marks that are otherwise alike: the renderer may paint each one twice.
    int serial = 0;

    // The path data and the style of the element that paints this mark.
    QString pathData() const;
    static QString style();
    // The mark a drawn path is, or one of kind None.
    static SvgEffectSentinel read(const QPainterPath& path);
};
