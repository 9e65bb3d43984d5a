#pragma once
// Shared pieces of the project, file and undo tests: a cleared project with a few layers and
// shapes of every kind, and the project's JSON as one comparable text.
#include "document/Custom.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgVector.h"
#include "document/WkProject.h"

#include <QByteArray>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace projecttest {

inline Custom* rectangle(VgLayer* layer, double x, double y, double w, double h, QObject* parent = nullptr)
{
    auto* shape = new Custom(parent);
    shape->setType(QStringLiteral("Rectangle"));
    shape->setLayer(layer);
    QPainterPath outline;
    outline.addRect(x, y, w, h);
    shape->setPath(outline);
    return shape;
}

inline VgVector* penLine(VgLayer* layer, QPointF from, QPointF to)
{
    auto* shape = new VgVector;
    shape->setLayer(layer);
    shape->setPoints({from, from, to, to});
    shape->setIsFinished(true);
    shape->genPath();
    return shape;
}

// A group of the given members, which become its QObject children.
inline VgGroup* groupOf(const QList<VgShape*>& members, VgLayer* groupLayer)
{
    auto* group = new VgGroup;
    group->setLayer(groupLayer);
    for (VgShape* member : members) {
        member->setParent(group);
        group->originShapes().append(member);
    }
    group->updateGroupPath();
    return group;
}

// Head and data of the project as they would be written.
inline QByteArray projectJson(WkProject& project)
{
    return project.genVnxHead() + '\n' + project.genVnxData();
}

class ProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.clear();
        first = project.layerList().at(0);
        second = project.newLayer();
        third = project.newLayer();
        project.layerList() << second << third;
    }

    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }

    // Two rectangles, a pen line, and a group holding a rectangle on the second layer and a
    // nested group with a rectangle on the third.
    void addDesign()
    {
        project.addShape(rectangle(first, 0, 0, 10, 10));
        project.addShape(rectangle(second, 20, 0, 10, 5));
        project.addShape(penLine(third, {0, 30}, {40, 35}));
        VgGroup* inner = groupOf({rectangle(third, 50, 50, 5, 5)}, project.getGroupLayer());
        project.addShape(groupOf({rectangle(second, 40, 40, 8, 8), inner}, project.getGroupLayer()));
    }

    WkProject project;
    VgLayer* first = nullptr;
    VgLayer* second = nullptr;
    VgLayer* third = nullptr;
    QTemporaryDir dir;
};

}  // namespace projecttest
