// Building, copying and dumping the command list.
#include "geometry/boolean/Path.h"

#include <algorithm>
#include <cmath>
#include <iostream>

Path::~Path()
{
    for (PathDescr* d : commands) {
        delete d;
    }
}

void Path::Reset()
{
    for (PathDescr* d : commands) {
        delete d;
    }
    commands.clear();
    cutPositions.clear();
    flags = 0;
}

void Path::ResetPoints()
{
    points.clear();
}

void Path::SetBackData(bool on)
{
    if (on == hasBackData) {
        return;
    }
    hasBackData = on;
    points.clear();
}

void Path::CopyFrom(Path const& source)
{
    points.clear();
    if (&source == this) {
        // Cloning our own list into itself would duplicate nothing useful; only the polyline goes.
        return;
    }
    for (PathDescr* d : commands) {
        delete d;
    }
    commands.clear();
    commands.reserve(source.commands.size());
    for (PathDescr const* d : source.commands) {
        commands.push_back(d->clone());
    }
    cutPositions = source.cutPositions;
}

bool Path::samePoint(Geom::Point const& a, Geom::Point const& b)
{
    return std::max(std::fabs(a[Geom::X] - b[Geom::X]), std::fabs(a[Geom::Y] - b[Geom::Y])) < 1e-5;
}

int Path::pushCommand(PathDescr* d)
{
    commands.push_back(d);
    return int(commands.size()) - 1;
}

int Path::AppendMoveTo(Geom::Point const& p)
{
    flags &= ~subpathOpen;
    int const at = pushCommand(new PathDescrMoveTo(p));
    flags |= subpathOpen;
    return at;
}

int Path::AppendLineTo(Geom::Point const& p)
{
    if (!(flags & subpathOpen)) {
        return AppendMoveTo(p);
    }
    return pushCommand(new PathDescrLineTo(p));
}

int Path::AppendCubicTo(Geom::Point const& p, Geom::Point const& startTangent, Geom::Point const& endTangent)
{
    if (!(flags & subpathOpen)) {
        return AppendMoveTo(p);
    }
    return pushCommand(new PathDescrCubicTo(p, startTangent, endTangent));
}

int Path::AppendArcTo(Geom::Point const& p, double rx, double ry, double angle, bool large, bool clockwise)
{
    if (!(flags & subpathOpen)) {
        return AppendMoveTo(p);
    }
    return pushCommand(new PathDescrArcTo(p, rx, ry, angle, large, clockwise));
}

int Path::AppendClose()
{
    if (!(flags & subpathOpen)) {
        return -1;
    }
    flags &= ~subpathOpen;
    return pushCommand(new PathDescrClose());
}

int Path::AppendForcedPoint()
{
    if (!(flags & subpathOpen) || commands.empty()) {
        return -1;
    }
    return pushCommand(new PathDescrForced());
}

int Path::AppendCopy(PathDescr const& d)
{
    switch (d.getType()) {
    case PathDescrKind::moveTo:
        return AppendMoveTo(static_cast<PathDescrMoveTo const&>(d).point);
    case PathDescrKind::lineTo:
        return AppendLineTo(static_cast<PathDescrLineTo const&>(d).point);
    case PathDescrKind::cubicTo: {
        auto const& c = static_cast<PathDescrCubicTo const&>(d);
        return AppendCubicTo(c.point, c.startTangent, c.endTangent);
    }
    case PathDescrKind::arcTo: {
        auto const& a = static_cast<PathDescrArcTo const&>(d);
        return AppendArcTo(a.point, a.rx, a.ry, a.angle, a.large, a.clockwise);
    }
    default:
        return -1;
    }
}

void Path::EndSubpath()
{
    flags &= ~subpathOpen;
}

bool Path::insertPlace(int at) const
{
    return at >= 0 && at < int(commands.size());
}

void Path::InsertMoveTo(Geom::Point const& p, int at)
{
    if (at == int(commands.size())) {
        AppendMoveTo(p);
    } else if (insertPlace(at)) {
        commands.insert(commands.begin() + at, new PathDescrMoveTo(p));
    }
}

void Path::InsertLineTo(Geom::Point const& p, int at)
{
    if (at == int(commands.size())) {
        AppendLineTo(p);
    } else if (insertPlace(at)) {
        commands.insert(commands.begin() + at, new PathDescrLineTo(p));
    }
}

void Path::InsertCubicTo(Geom::Point const& p, Geom::Point const& startTangent, Geom::Point const& endTangent,
                         int at)
{
    if (at == int(commands.size())) {
        AppendCubicTo(p, startTangent, endTangent);
    } else if (insertPlace(at)) {
        commands.insert(commands.begin() + at, new PathDescrCubicTo(p, startTangent, endTangent));
    }
}

void Path::InsertArcTo(Geom::Point const& p, double rx, double ry, double angle, bool large, bool clockwise, int at)
{
    if (at == int(commands.size())) {
        AppendArcTo(p, rx, ry, angle, large, clockwise);
    } else if (insertPlace(at)) {
        commands.insert(commands.begin() + at, new PathDescrArcTo(p, rx, ry, angle, large, clockwise));
    }
}

void Path::InsertForcedPoint(int at)
{
    if (at == int(commands.size())) {
        AppendForcedPoint();
    } else if (insertPlace(at)) {
        commands.insert(commands.begin() + at, new PathDescrForced());
    }
}

bool Path::IsLineTo(int at) const
{
    return at >= 0 && at < int(commands.size()) && commands[at]->getType() == PathDescrKind::lineTo;
}

void Path::Dump() const
{
    std::cout << "path: " << commands.size() << " commands." << std::endl;
    for (PathDescr const* d : commands) {
        d->dump(std::cout);
        std::cout << std::endl;
    }
    std::cout << std::endl;
}
