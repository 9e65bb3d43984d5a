#pragma once
// The mouse cursors of the canvas overlays: the arrow, and the move, stretch and rotate symbols
// painted from their SVG outlines (a dark body and a white outline ring) in the program's own
// colours. Stretch and rotate turn with the handle they are shown for.
#include <QCursor>
#include <QHash>
#include <QObject>
#include <QPainterPath>
#include <QPair>
#include <QString>
#include <memory>

class WkSvgHelper;

class VgCursor : public QObject
{
    Q_OBJECT
public:
    enum Kind { Arrow = -1, Move = 0, Stretch = 2, Rotate = 3 };

    explicit VgCursor(QObject* parent = nullptr);
    ~VgCursor() override;

    // The cursor of a kind turned by angle degrees (clockwise on screen); the arrow and the
    // move cross never turn.
    QCursor cursorFor(int kind, double angle);

private:
    using Symbol = QPair<QPainterPath, QPainterPath>;
    // The body and outline ring of a symbol file, unturned; empty paths when the file gives
    // fewer than two outlines.
    Symbol loadSymbol(const QString& file);
    QCursor makeCursor(const QPainterPath& dark, const QPainterPath& light) const;

    std::unique_ptr<WkSvgHelper> svgHelper;
    double devicePixelRatio = 1.0;
    QHash<int, QCursor> cursorCache;
    // Stretch and rotate outlines, read on first use: hover moves ask for a turned cursor each time.
    QHash<int, Symbol> symbolCache;
};
