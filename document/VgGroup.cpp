#include "document/VgGroup.h"

#include "document/VgLayer.h"
#include "document/VgShapeFactory.h"
#include "geometry/PathFlatten.h"
#include "geometry/SideBySidePath.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

VgGroup::VgGroup(QObject* parent)
    : VgShape(parent)
{
    type = QStringLiteral("VgGroup");
}

QJsonValue VgGroup::toJson() const
{
    QJsonArray members;
    for (const VgShape* member : m_originShapes)
        members.append(member->toJson());
    QJsonObject o;
    o.insert(QStringLiteral("shape"), VgShape::toJson());
    o.insert(QStringLiteral("originShapes"), members);
    return o;
}

void VgGroup::fromJson(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    VgShape::fromJson(o.value(QStringLiteral("shape")));
    const QJsonArray members = o.value(QStringLiteral("originShapes")).toArray();
    for (const QJsonValue& entry : members) {
        // Unknown types are skipped; the members get their layers from the project reader.
        if (VgShape* member = VgShapeFactory::createFromJson(entry, this))
            m_originShapes.append(member);
    }
    updateGroupPath();
}

namespace {

// Appends the member's sub-paths to pieces. A member whose one sub-path is its outline hands
// that over (splitting would give it back whole); any other member, a copy that never split its
// outline among them, is split here.
void appendMemberSubPaths(const VgShape* member, const QPainterPath& outline, QList<QPainterPath>& pieces)
{
    const QList<QPainterPath>& own = member->getSubPaths();
    if (own.size() == 1 && own.first() == outline)
        pieces.append(own.first());
    else
        pieces.append(splitPathIntoSubpaths(outline));
}

} // namespace

void VgGroup::updateGroupPath()
{
    uniteMembers(nullptr);
}

void VgGroup::adoptMoved(const QList<VgShape*>& members, const QTransform& move)
{
    m_originShapes = members;
    uniteMembers(&move);
}

void VgGroup::uniteMembers(const QTransform* move)
{
    // The sub-paths of the members side by side are those of their united path; split member by
    // member, each single sub-path is the member's own path, shared instead of copied. A member
    // is moved just before it is added, while its outline is at hand; the united path grows beside
    // this (an import has tens of thousands of members).
    SideBySidePath united(m_originShapes.size());
    subPaths.clear();
    subPaths.reserve(m_originShapes.size());
    for (VgShape* member : qAsConst(m_originShapes)) {
        if (move)
            member->transformTo(*move);
        VgLayer* memberLayer = member->getLayer();
        if (memberLayer && !memberLayer->getOutput())
            continue;
        if (auto* group = qobject_cast<VgGroup*>(member))
            group->updateGroupPath();
        const QPainterPath& outline = member->getPath();
        united.add(outline);
        appendMemberSubPaths(member, outline, subPaths);
    }
    path = united.take();
    updateSubPathAreas();
    boundingPath = rectPath(path.boundingRect());
}

void VgGroup::updateTopGroupPath(VgShape* shape)
{
    if (!shape)
        return;
    VgShape* top = shape;
    while (QObject* owner = top->parent()) {
        auto* ownerShape = qobject_cast<VgShape*>(owner);
        if (!ownerShape) {
            qDebug() << "topParent is nullptr::";
            break;
        }
        top = ownerShape;
    }
    if (top->getType() == QLatin1String("VgGroup")) {
        if (auto* group = qobject_cast<VgGroup*>(top))
            group->updateGroupPath();
    }
}

void VgGroup::transformTo(const QTransform& t)
{
    VgShape::transformTo(t);
    for (VgShape* member : qAsConst(m_originShapes)) {
        member->transformTo(t);
        if (VgLayer* memberLayer = member->getLayer())
            memberLayer->setNeedUpdate(true);
    }
    updateSubPathAreas();
}

VgShape* VgGroup::clone()
{
    auto* copy = new VgGroup(parent());
    VgShape::clone(copy);
    for (VgShape* member : qAsConst(m_originShapes)) {
        VgShape* memberCopy = member->clone();
        memberCopy->setParent(copy);
        copy->m_originShapes.append(memberCopy);
    }
    copy->path = path;
    copy->boundingPath = boundingPath;
    return copy;
}

QList<VgShape*> VgGroup::expanded(const QList<VgShape*>& shapes, bool keepGroups)
{
    QList<VgShape*> all;
    for (VgShape* shape : shapes) {
        auto* group = shape && shape->isGroup() ? qobject_cast<VgGroup*>(shape) : nullptr;
        if (!group) {
            all.append(shape);
            continue;
        }
        if (keepGroups)
            all.append(group);
        all.append(expanded(group->originShapes(), keepGroups));
    }
    return all;
}
