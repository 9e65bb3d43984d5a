/*
 * Drives the application's project commands against real files in a temporary folder: opening,
 * opening by URL, renaming and clearing. The file tests first save a one-square project, which
 * also clears the application's project, then open that file and look at the title, the save path,
 * the modified state or the bytes on disk. An open counts as done once shapes appear, so the
 * project must be empty before it and the file must hold a shape. The last two tests use the
 * canvas and check what stays selected or hovered after a clear.
 */
#include "AppObjectFixture.h"

#include "canvas/VgSelect.h"
#include "device/DeviceCtl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHoverEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

class ProjectCommandsTest : public AppObjectFixture
{
protected:
    // A one-square project saved at path; the application's project is cleared afterwards.
    void saveSquareProject(const QString& path)
    {
        addSquare(addLayer(VgLayer::Line), QRectF(10, 10, 20, 20));
        app()->saveProject(path);
        ASSERT_TRUE(QFile::exists(path));
        app()->clearProject();
    }

    // A file that cannot be read gives an empty array, so a comparison with known contents then
    // fails.
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Hands the result back for the caller to assert, since a fatal gtest assertion cannot stand
    // in a function that returns a value.
    bool openAndWait(const QString& path)
    {
        app()->openProject(path);
        return waitFor([] { return !project()->getShapes().isEmpty(); });
    }

    QTemporaryDir folder;
};

TEST_F(ProjectCommandsTest, OpeningTitlesByFileNameAndNeverRewritesTheFile)
{
    const QString path = folder.filePath("Box.VNX");
    saveSquareProject(path);
    const QByteArray before = bytesOf(path);
    ASSERT_TRUE(openAndWait(path));
    EXPECT_EQ(project()->getTitle(), "Box");
    EXPECT_FALSE(app()->isModified());
    // Leaves the project modified, so a delayed save would have a reason to write during the wait
    // that follows.
    app()->addShapesAction({addSquare(project()->layerList().last(), QRectF(50, 50, 5, 5))});
    EXPECT_TRUE(app()->isModified());
    QCoreApplication::processEvents();
    QThread::msleep(200);
    QCoreApplication::processEvents();
    EXPECT_EQ(bytesOf(path), before);
}

TEST_F(ProjectCommandsTest, OpenUrlNeedsAFileUrl)
{
    const QString path = folder.filePath("Lid.vnx");
    saveSquareProject(path);
    app()->openUrlProject(path);
    // Gives an open that runs late the time to show up before the project is checked for being
    // empty.
    QThread::msleep(100);
    QCoreApplication::processEvents();
    EXPECT_TRUE(project()->getShapes().isEmpty()) << "a plain path is no URL";
    app()->openUrlProject(QUrl::fromLocalFile(path).toString());
    ASSERT_TRUE(waitFor([] { return !project()->getShapes().isEmpty(); }));
    EXPECT_EQ(project()->getTitle(), "Lid");
}

TEST_F(ProjectCommandsTest, RetitlingMovesTheSavedFile)
{
    const QString box = folder.filePath("Box.vnx");
    saveSquareProject(box);
    ASSERT_TRUE(openAndWait(box));

    app()->updateProjectTitle("Lid");
    EXPECT_FALSE(QFile::exists(box));
    EXPECT_TRUE(QFile::exists(folder.filePath("Lid.vnx")));
    EXPECT_EQ(project()->getSavePath(), folder.filePath("Lid.vnx"));

    // The file keeps the whole name while the title stops at the first dot, so the two can differ
    // after a rename.
    app()->updateProjectTitle("Lid.final");
    EXPECT_TRUE(QFile::exists(folder.filePath("Lid.final.vnx")));
    EXPECT_EQ(project()->getTitle(), "Lid") << "the title is the file's base name";

    // Names with a path in them could carry the file out of its folder, so the save path must stay
    // as it was after each.
    for (const char* refused : {"../Escape", "sub/Name", ".."}) {
        app()->updateProjectTitle(refused);
        EXPECT_EQ(project()->getSavePath(), folder.filePath("Lid.final.vnx")) << refused;
    }
    EXPECT_FALSE(QFile::exists(folder.filePath("../Escape.vnx")));

    // Another project's file is not overwritten by a rename.
    QFile other(folder.filePath("Other.vnx"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("someone else's");
    other.close();
    app()->updateProjectTitle("Other");
    EXPECT_EQ(bytesOf(folder.filePath("Other.vnx")), QByteArray("someone else's"));
    EXPECT_TRUE(QFile::exists(folder.filePath("Lid.final.vnx")));
}

TEST_F(ProjectCommandsTest, RetitlingAFailedWriteKeepsTheOldFile)
{
    const QString box = folder.filePath("Box.vnx");
    saveSquareProject(box);
    ASSERT_TRUE(openAndWait(box));
    // A folder stands where the new file would go: the write fails.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Blocked.vnx"));
    app()->updateProjectTitle("Blocked");
    // File, save path and title stay together, so the project still refers to a file that exists.
    EXPECT_TRUE(QFile::exists(box));
    EXPECT_EQ(project()->getSavePath(), box);
    EXPECT_EQ(project()->getTitle(), "Box");
}

TEST_F(ProjectCommandsTest, AnUnsavedProjectOnlyChangesItsTitle)
{
    app()->updateProjectTitle("Sketch");
    EXPECT_EQ(project()->getTitle(), "Sketch");
    EXPECT_TRUE(project()->getSavePath().isEmpty());
    app()->updateProjectTitle("");
    EXPECT_EQ(project()->getTitle(), "Sketch");
}

// A project names the machine chosen when it was saved and the power its materials are for; an
// open tells both, and the material, to the window, also for a file it does not read.
TEST_F(ProjectCommandsTest, OpeningTellsTheMachineAndPowerItWasMadeFor)
{
    DeviceCtl* machines = app()->deviceCtl();
    const int before = machines->currConfigIdx();
    // Picks a machine other than the current one: 1 if index 0 is current, otherwise 0.
    const int madeFor = before == 0 ? 1 : 0;
    machines->setCurrConfigIdx(madeFor);
    const QString machine = machines->displayName();
    EXPECT_EQ(project()->getDeviceName(), machine);
    project()->updatePower(10);
    const QString path = folder.filePath("Tag.vnx");
    saveSquareProject(path);
    // Machine and power are changed again, so the values the signal carries below can come only
    // from the file.
    machines->setCurrConfigIdx(before);
    project()->updatePower(5);
    ASSERT_NE(project()->getDeviceName(), machine);

    QSignalSpy told(app(), &VgApplication::projectImport);
    QSignalSpy material(app(), &VgApplication::materialStringChanged);
    ASSERT_TRUE(openAndWait(path));
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.first().value(0).toString(), machine);
    EXPECT_DOUBLE_EQ(told.first().value(1).toDouble(), 10);
    EXPECT_GE(material.count(), 1);

    app()->openProject(folder.filePath("Tag.svg"));
    // Counted without waiting, so the signal has to be sent within the call itself.
    EXPECT_EQ(told.count(), 2);
}

TEST_F(ProjectCommandsTest, ClearselectEmptiesTheSelection)
{
    Custom* square = addSquare(addLayer(VgLayer::Line), QRectF(10, 10, 20, 20));
    // The selection tool hands the selection item its project.
    canvas->setState(QStringLiteral("Select"));
    project()->setSelectedShapes({square});
    app()->clearselect();
    EXPECT_TRUE(project()->getSelectedShapes().isEmpty());
}

// A shape that outlives the design (held elsewhere, as a removed shape is) must not stay under the
// pointer: its layer goes with the design, and the next hover would touch that layer.
TEST_F(ProjectCommandsTest, ClearingTheDesignLeavesNoShapeUnderThePointer)
{
    QObject holder;
    Custom* square = addSquare(addLayer(VgLayer::Line), QRectF(10, 10, 20, 20));
    // The holder owns the square from here on, so clearing the project does not delete it and the
    // pointer stays valid.
    square->setParent(&holder);
    canvas->setState(QStringLiteral("Select"));
    VgSelect* select = canvas->getSelect();
    // The middle of the 20 x 20 square at (10, 10) is (20, 20) in the design; the hover event
    // needs it in canvas coordinates.
    const QPointF centre = project()->getTransformWork().map(QPointF(20, 20));
    QHoverEvent hover(QEvent::HoverMove, centre, centre);
    QCoreApplication::sendEvent(select, &hover);
    ASSERT_EQ(select->getHoverShape(), square);
    // Takes the square off the project's list without deleting it, so the clear cannot find it
    // there.
    project()->shapeList().removeAll(square);

    app()->clearProject();
    EXPECT_EQ(select->getHoverShape(), nullptr);
    // A move from the square to a point off it makes the item deal with the shape it hovered last.
    QHoverEvent away(QEvent::HoverMove, QPointF(-50, -50), centre);
    QCoreApplication::sendEvent(select, &away);
}
