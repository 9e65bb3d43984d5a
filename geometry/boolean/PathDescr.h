#pragma once
// Drawing commands of the polygon engine's Path: move, line, cubic (Hermite form), elliptical arc,
// close and forced point. One small family; the Path owns every command it holds.
#include <2geom/point.h>
#include <iosfwd>

// Command kinds, scoped so that `close` and friends do not meet the C library's names.
namespace PathDescrKind {
enum Value : int {
    moveTo = 0,
    lineTo = 1,
    cubicTo = 2,
    arcTo = 4,
    close = 5,
    forced = 7
};
}

struct PathDescr {
    explicit PathDescr(int k) : kind(k) {}
    virtual ~PathDescr() = default;
    virtual PathDescr* clone() const = 0;
    virtual void dump(std::ostream& out) const;

    // The low four bits carry the kind.
    int getType() const { return kind & 0xf; }
    // Where a move, line, cubic or arc ends; (0, 0) for a close or forced point.
    Geom::Point endPoint() const;

    int kind;
    int pointIndex = -1; // polyline point that ends this command, set by the conversions
    double tStart = 0.0;
    double tEnd = 1.0;
};

struct PathDescrMoveTo : PathDescr {
    explicit PathDescrMoveTo(Geom::Point const& p) : PathDescr(PathDescrKind::moveTo), point(p) {}
    PathDescr* clone() const override { return new PathDescrMoveTo(*this); }
    void dump(std::ostream& out) const override;
    Geom::Point point;
};

struct PathDescrLineTo : PathDescr {
    explicit PathDescrLineTo(Geom::Point const& p) : PathDescr(PathDescrKind::lineTo), point(p) {}
    PathDescr* clone() const override { return new PathDescrLineTo(*this); }
    void dump(std::ostream& out) const override;
    Geom::Point point;
};

// Start is the previous command's end; startTangent / endTangent are the derivatives at t = 0 / 1.
struct PathDescrCubicTo : PathDescr {
    PathDescrCubicTo(Geom::Point const& p, Geom::Point const& st, Geom::Point const& et)
        : PathDescr(PathDescrKind::cubicTo), point(p), startTangent(st), endTangent(et) {}
    PathDescr* clone() const override { return new PathDescrCubicTo(*this); }
    void dump(std::ostream& out) const override;
    Geom::Point point;
    Geom::Point startTangent;
    Geom::Point endTangent;
};

// Endpoint form of an elliptical arc; angle in degrees; clockwise means the polar angle decreases.
struct PathDescrArcTo : PathDescr {
    PathDescrArcTo(Geom::Point const& p, double xr, double yr, double a, bool l, bool cw)
        : PathDescr(PathDescrKind::arcTo), point(p), rx(xr), ry(yr), angle(a), large(l), clockwise(cw) {}
    PathDescr* clone() const override { return new PathDescrArcTo(*this); }
    void dump(std::ostream& out) const override;
    Geom::Point point;
    double rx;
    double ry;
    double angle;
    bool large;
    bool clockwise;
};

struct PathDescrClose : PathDescr {
    PathDescrClose() : PathDescr(PathDescrKind::close) {}
    PathDescr* clone() const override { return new PathDescrClose(*this); }
    Geom::Point point{0, 0};
};

struct PathDescrForced : PathDescr {
    PathDescrForced() : PathDescr(PathDescrKind::forced) {}
    PathDescr* clone() const override { return new PathDescrForced(*this); }
    Geom::Point point{0, 0};
};
