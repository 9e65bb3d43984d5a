#pragma once
// A shape holding other shapes, selected, moved and stored together. Members are QObject
// children of the group; groups nest. The group's path is the members' paths side by side.
#include "document/VgShape.h"

#include <QList>

class VgGroup : public VgShape
{
    Q_OBJECT
public:
    explicit VgGroup(QObject* parent = nullptr);

    QJsonValue toJson() const override;
    void fromJson(const QJsonValue& value) override;
    void transformTo(const QTransform& t) override;
    using VgShape::clone;
    VgShape* clone() override;

    // Rebuilds the path from the members whose layer has output on, nested groups first.
    void updateGroupPath();
    // Takes members as this group's, each moved by move, and rebuilds the path from them: one
    // pass over members that a large import has tens of thousands of.
    void adoptMoved(const QList<VgShape*>& members, const QTransform& move);
    // Rebuilds the outermost group that contains shape, when there is one.
    static void updateTopGroupPath(VgShape* shape);
    // The shapes in order with every group replaced by its members, recursively; a group is kept
    // in front of its members only with keepGroups.
    static QList<VgShape*> expanded(const QList<VgShape*>& shapes, bool keepGroups = false);

    QList<VgShape*>& originShapes() { return m_originShapes; }
    const QList<VgShape*>& originShapes() const { return m_originShapes; }

private:
    // updateGroupPath, moving each member first when move is given.
    void uniteMembers(const QTransform* move);

    QList<VgShape*> m_originShapes;
};
