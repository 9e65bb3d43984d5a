#pragma once
// The selection item's fields, shared by the sources of VgSelect.
#include "canvas/VgSelect.h"
#include "canvas/VgSnap.h"
#include "document/VgGroup.h"
#include "document/VgShape.h"

#include <QCursor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QTransform>
#include <array>
#include <cmath>

class VgCanvas;
class WkProject;

class VgSelectPrivate
{
public:
    static constexpr int handleCount = 17;
    static constexpr int moveHandle = 8;
    // The handles drawn as squares; the others are only areas to grab.
    static constexpr std::array<int, 8> paintedHandles{0, 1, 2, 3, 9, 10, 11, 12};

    explicit VgSelectPrivate(VgSelect* item) : q(item) {}

    // The canvas the item lies on, or none.
    VgCanvas* canvas() const;
    QTransform view() const;
    QPointF toWork(const QPointF& viewPos) const;
    // The first handle whose area holds the view point, or -1.
    int handleAt(const QPointF& viewPos) const;
    // Whether the box (the local rectangle in its frame) holds the work point.
    bool boxContains(const QPointF& p) const;
    // Sets the item's cursor of a kind turned by the rotation of `turn`.
    void setHandleCursor(int kind, const QTransform& turn = QTransform());
    // Selection edits written to the project.
    void writeSelection(const QList<VgShape*>& shapes);
    void rebuildHandles(double boxAngle);
    QString selectionType() const;
    // Whether painting would leave the layer empty: no project, nothing chosen, hovered, dragged
    // or snapped to.
    bool drawsNothing() const;
    // A transform that may be committed: finite and invertible, so that undo can take it back.
    static bool committable(const QTransform& t);
    // On no layer or on a layer whose output is on.
    static bool onOutputLayer(const VgShape* shape);
    // Qt's fuzzy zero of sizes.
    static bool fuzzyZero(double v) { return std::abs(v) <= 1e-12; }
    // The rotation angle of a transform in degrees.
    static double degreesOf(const QTransform& t) { return std::atan2(t.m12(), t.m11()) * 57.29577951308232; }

    void leftPress(const QPointF& p, Qt::KeyboardModifiers mods);
    void leftDrag(const QPointF& p, Qt::KeyboardModifiers mods);
    void leftRelease(const QPointF& p, Qt::KeyboardModifiers mods);
    void rightPress(const QPointF& viewPos);
    // The move drag, snapped to the other shapes and the work area when the canvas asks for it.
    QTransform moveTransform(const QPointF& p, const QPointF& p0);
    QTransform scaleTransform(int handle, const QPointF& a, const QPointF& b, const QRectF& r,
                              Qt::KeyboardModifiers mods) const;
    // The turn about the centre of r that takes a onto the direction of b; the last valid drag
    // when the angle is not defined (a point on the centre).
    QTransform rotateTransform(const QPointF& a, const QPointF& b, const QRectF& r) const;
    // The second click on an armed group: the member under the pointer becomes the selection
    // and group editing starts.
    void pickGroupMember(VgGroup* group, const QPointF& p);

    VgSelect* q;
    QCursor savedCursor;
    QPointF lastViewPos;
    QPointF pressViewPos;
    QPointF moveViewPos;
    QPointF releaseViewPos;
    // Guarded: shapes and groups may be deleted by the document while the item remembers them.
    QPointer<VgGroup> enteredGroup;
    QPointer<VgGroup> anchorGroup;
    WkProject* project = nullptr;
    QTransform selTransform;
    QRectF localRect;
    std::array<QPainterPath, handleCount> handleAreas;
    QPointF pressPos;
    int activeHandle = -1;
    QRectF rubberBand;
    QPointer<VgShape> hoverShape;
    int hoverSubPath = -1;
    QList<VgShape*> selection;
    QTransform dragTransform;
    QRectF startRect;
    QRectF selectBoundingRect;
    QTransform cursorTransform;
    VgCursor* cursors = nullptr;
    std::array<QTransform, handleCount> handleOrients;
    QPainterPath outline;
    QRectF groupRect;
    bool groupEditMode = false;
    SnapResult lastSnap;
    // The angle a multi-selection has been turned to through the angle field and rotation drags
    // since it was selected: a multi-selection has no transform of its own to read it from.
    double groupAngle = 0;
    QList<VgShape*> angleOwners;
};
