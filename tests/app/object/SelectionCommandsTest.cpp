/*
 * Drives the application object's selection commands against a real project and canvas, and checks
 * both what they report and what they leave behind. The fixture builds layers, outlines, pictures
 * and groups, then selects through the project's list followed by the canvas's selection item,
 * since the two must agree before a command runs. The tests cover the queries about a selection,
 * the signals that go with it, and the edits of cut order, power, lock and colour. They also tell
 * apart edits that push an undo step from those that merely mark the project as modified. The last
 * tests follow the clipboard across undo and redo, and the scaling of the bed photo.
 */
#include "AppObjectFixture.h"

#include "camera/VgCameraPosition.h"
#include "canvas/VgSelect.h"
#include "device/DeviceCtl.h"
#include "document/VgGroup.h"
#include "document/VgImage.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoCommand>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

class SelectionCommandsTest : public AppObjectFixture
{
protected:
    void SetUp() override
    {
        AppObjectFixture::SetUp();
        // The selection item works on the project while the canvas selects.
        canvas->setState(QStringLiteral("Select"));
    }

    // The mode matters as much as the colour: two layers may share a colour and differ in mode,
    // and the colour command chooses between them by it.
    VgLayer* addColouredLayer(const QString& colour, int mode = VgLayer::Line)
    {
        VgLayer* layer = addLayer(mode);
        layer->setColor(colour);
        return layer;
    }

    // A shape that is not yet part of the project, for groups.
    static Custom* member(VgLayer* layer)
    {
        // The layer may be null, which is how a shape without a layer is made. The 5 by 5 outline
        // starts at the origin, so a later shift shows directly as the x of its bounding box.
        QPainterPath path;
        path.addRect(0, 0, 5, 5);
        auto* shape = new Custom;
        shape->setLayer(layer);
        shape->setPath(path);
        return shape;
    }

    // A 4 by 4 picture on the given layer. Like member(), it stays out of the project until add()
    // or addGroup() puts it in.
    static VgImage* picture(VgLayer* layer)
    {
        QImage pixels(4, 4, QImage::Format_RGB32);
        pixels.fill(Qt::gray);
        auto* image = new VgImage;
        image->loadImage(pixels);
        image->setLayer(layer);
        return image;
    }

    // Builds a group in the order it depends on: members get their parent and are listed in
    // originShapes() before updateGroupPath() runs. The project is handed just the group, so the
    // members are reached through it and not as shapes of their own.
    VgGroup* addGroup(const QList<VgShape*>& members)
    {
        auto* group = new VgGroup;
        for (VgShape* shape : members)
            shape->setParent(group);
        group->originShapes() = members;
        group->setLayer(project()->getGroupLayer());
        group->updateGroupPath();
        project()->addShape(group);
        return group;
    }

    // Hands the shape back as a VgShape*, so that building and adding fit in one expression and
    // the results can go straight into selection lists.
    VgShape* add(VgShape* shape)
    {
        project()->addShape(shape);
        return shape;
    }

    // The project's list is set first, because updateSelected() takes no shapes itself and has to
    // find the new selection already in place.
    void select(const QList<VgShape*>& shapes)
    {
        project()->setSelectedShapes(shapes);
        canvas->getSelect()->updateSelected();
    }
};

// Runs the count, colour and mixed-type queries over a table of selections. A group counts as one
// shape, while its members' colours and kinds are still seen: the group of a picture and a blue
// outline gives count 1, two colours and a mixed selection.
TEST_F(SelectionCommandsTest, QueriesLookThroughGroupsAndStopAtMaterialTests)
{
    VgLayer* red = addColouredLayer("#ff0000");
    VgLayer* otherRed = addColouredLayer("#FF0000");
    VgLayer* blue = addColouredLayer("#0000ff");
    VgLayer* pictures = addColouredLayer("#00ff00", VgLayer::Image);
    VgLayer* grid = addColouredLayer("#123456");
    // This flag turns the layer's shapes into material-test cells. One such cell in a selection
    // empties the colour list, even with a red and a blue shape beside it.
    grid->setIsMixed(true);

    VgShape* r1 = add(member(red));
    VgShape* r2 = add(member(otherRed));
    VgShape* b = add(member(blue));
    VgShape* cell = add(member(grid));
    VgShape* image = add(picture(pictures));
    VgShape* image2 = add(picture(pictures));
    // Has no layer and thus no colour: selected with r1 it raises the count to 2 but adds nothing
    // to the colours.
    VgShape* orphan = add(member(nullptr));
    VgGroup* mixedGroup = addGroup({picture(pictures), member(blue)});
    VgGroup* vectorGroup = addGroup({member(red), member(blue)});

    struct Case {
        const char* name;
        QList<VgShape*> selection;
        int count;
        QStringList colours;
        bool multiple;
    };
    // Colours are expected in upper case and without repeats. In the first case the layers
    // "#ff0000" and "#FF0000" merge into one entry, so three shapes give two colours.
    const Case cases[] = {
        {"two reds and a blue", {r1, r2, b}, 3, {"#FF0000", "#0000FF"}, false},
        {"a material-test cell among them", {r1, b, cell}, 3, {}, false},
        {"a group holding a picture and an outline", {mixedGroup}, 1, {"#00FF00", "#0000FF"}, true},
        {"a picture and a group of outlines", {image, vectorGroup}, 2, {"#00FF00", "#FF0000", "#0000FF"}, true},
        {"two pictures", {image, image2}, 2, {"#00FF00"}, false},
        {"a shape without a layer", {orphan, r1}, 2, {"#FF0000"}, false},
        {"nothing", {}, 0, {}, false},
    };
    for (const Case& c : cases) {
        select(c.selection);
        EXPECT_EQ(app()->getSelectedCount(), c.count) << c.name;
        EXPECT_EQ(app()->getSelectedColorCount(), c.colours.size()) << c.name;
        QStringList colours = app()->getSelectedColor();
        QStringList expected = c.colours;
        // Both lists are sorted because the order of the colours is not part of what is checked.
        colours.sort();
        expected.sort();
        EXPECT_EQ(colours, expected) << c.name;
        EXPECT_EQ(app()->multipleTypeSelected(), c.multiple) << c.name;
    }
}

// Makes two selections in a row and expects at least one announcement for each, from the signals
// named here and from the selected type.
TEST_F(SelectionCommandsTest, SelectionPropertiesAnnounceEverySelectionChange)
{
    VgLayer* line = addColouredLayer("#ff0000");
    VgShape* square = add(member(line));
    VgShape* image = add(picture(addColouredLayer("#00ff00", VgLayer::Image)));
    const char* signalNames[] = {"onSelectedCountChanged", "onSelectedColorCountChanged",
                                 "onMultipleTypeSelectedChanged", "onCutOrderChanged", "onPowerChanged",
                                 "onLockedChanged", "onCurrImageChanged"};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char* name : signalNames) {
        // The string form of QSignalSpy wants what the SIGNAL() macro yields, which is the
        // signature with the digit 2 in front. Without that digit the spy would not connect.
        const QByteArray signature = QByteArray("2") + name + "()";
        // Held by pointer because a QSignalSpy is a QObject and can be neither copied nor moved
        // into the vector.
        spies.push_back(std::make_unique<QSignalSpy>(app(), signature.constData()));
    }
    QSignalSpy type(app(), &VgApplication::onSelectedTypeChanged);
    select({square});
    select({square, image});
    // A lower bound, since one selection change may announce a property more than once.
    for (std::size_t i = 0; i < spies.size(); ++i)
        EXPECT_GE(spies[i]->count(), 2) << signalNames[i];
    EXPECT_GE(type.count(), 2) << "announced once the selection item has named the kind";
    EXPECT_EQ(app()->property("selectedType").toString(), project()->getSelectedType());
    EXPECT_TRUE(app()->property("multipleTypeSelected").toBool());
}

// With two shapes selected the getters answer 0 and the setters write nothing. With one group
// selected the values land on the group itself, and no undo step is made.
TEST_F(SelectionCommandsTest, CutOrderPowerAndLockBelongToTheOneSelectedShape)
{
    VgLayer* line = addColouredLayer("#ff0000");
    VgShape* first = add(member(line));
    VgShape* second = add(member(line));
    VgShape* inner = member(line);
    VgGroup* group = addGroup({inner});

    select({first, second});
    app()->setCutOrder(4);
    app()->setPower(40);
    EXPECT_EQ(app()->getCutOrder(), 0);
    EXPECT_EQ(app()->getPower(), 0);
    EXPECT_EQ(app()->getLocked(), 0);
    // 0 and 100 are the values a new shape starts with, so finding them here shows that neither 4
    // nor 40 was written.
    EXPECT_EQ(first->getCutOrder(), 0) << "several selected: nothing is written";
    EXPECT_EQ(first->getPower(), 100);

    select({group});
    QSignalSpy shapePower(group, &VgShape::onPowerChanged);
    // Written by property name, which also checks that the properties are writable from outside
    // C++ calls, as QML would use them.
    app()->setProperty("power", 55);
    app()->setProperty("cutOrder", 3);
    EXPECT_EQ(app()->property("power").toInt(), 55);
    EXPECT_EQ(group->getCutOrder(), 3);
    EXPECT_EQ(shapePower.count(), 1);
    EXPECT_EQ(inner->getPower(), 100) << "the group's own value, not its members'";
    EXPECT_EQ(app()->undoStack()->count(), 0);
}

// These edits have no undo step, yet the project differs from its file until the next save: the
// unsaved mark and the save offer at close must know.
TEST_F(SelectionCommandsTest, EditsOutsideTheHistoryLeaveTheProjectUnsavedUntilSaved)
{
    VgLayer* line = addColouredLayer("#ff0000");
    VgShape* shape = add(member(line));
    QTemporaryDir folder;
    const QString path = folder.filePath("Plate.vnx");
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"cut order", [] { app()->setCutOrder(2); }},
        {"power", [] { app()->setPower(35); }},
        {"lock", [] { app()->setLocked(0); }},
    };
    for (const auto& [name, edit] : edits) {
        // Selected anew in each round and before the save, so that the edit is the one thing
        // standing between the saved state and the modified mark.
        select({shape});
        app()->saveProject(path);
        ASSERT_FALSE(app()->isModified()) << name;
        // Created after the save, so the count of 1 belongs to the edit alone.
        QSignalSpy announced(app(), &VgApplication::changedOutsideHistory);
        edit();
        EXPECT_TRUE(app()->isModified()) << name;
        EXPECT_EQ(announced.count(), 1) << name;
        app()->saveProject(path);
        EXPECT_FALSE(app()->isModified()) << name;
    }
}

// The value written is not the state wanted: writing 0 locks an unlocked shape, and writing 1
// unlocks a locked one. Locking also clears the selection, so a shape has to be selected again
// before its lock can be read or changed.
TEST_F(SelectionCommandsTest, LockToggleOneShapeLocksSeveralAndEmptiesTheSelection)
{
    VgLayer* line = addColouredLayer("#ff0000");
    VgShape* first = add(member(line));
    VgShape* second = add(member(line));

    select({first});
    app()->setLocked(0);
    EXPECT_TRUE(first->getIsLocked());
    EXPECT_TRUE(project()->getSelectedShapes().isEmpty());
    select({first});
    EXPECT_EQ(app()->getLocked(), 1);
    app()->setLocked(1);
    EXPECT_FALSE(first->getIsLocked()) << "a second write unlocks";

    // Starts with one shape locked and one not. A toggle would free the first; the expected result
    // is that both end up locked.
    first->setIsLocked(true);
    select({first, second});
    app()->setLocked(0);
    EXPECT_TRUE(first->getIsLocked()) << "several are all locked, never toggled";
    EXPECT_TRUE(second->getIsLocked());
    EXPECT_TRUE(project()->getSelectedShapes().isEmpty());
}

// A colour change moves shapes to an existing layer with that colour and a fitting mode. The loose
// shape and the group's member move together in a single undo step.
TEST_F(SelectionCommandsTest, ColourMovesTheSelectionToTheLayerOfItsKind)
{
    VgLayer* red = addColouredLayer("#ff0000");
    VgLayer* blue = addColouredLayer("#0000ff");
    VgLayer* bluePictures = addColouredLayer("#0000ff", VgLayer::Image);
    VgShape* loose = add(member(red));
    VgShape* inner = member(red);
    VgGroup* group = addGroup({inner});
    VgShape* image = add(picture(addColouredLayer("#00ff00", VgLayer::Image)));

    select({loose, group});
    app()->updateSelectedShapeColor("#0000FF");
    EXPECT_EQ(loose->getLayer(), blue);
    EXPECT_EQ(inner->getLayer(), blue) << "group members move";
    EXPECT_EQ(app()->undoStack()->count(), 1);

    select({image});
    // A colour name works like its hex form. Two layers are blue by now, and the picture must land
    // on the one in Image mode, not on the line layer.
    app()->updateSelectedShapeColor("blue");
    EXPECT_EQ(image->getLayer(), bluePictures) << "pictures go to a picture layer of the colour";
    EXPECT_EQ(app()->undoStack()->count(), 2);

    // Undone in reverse: first the picture's move, then the joint move of the loose shape and the
    // group member.
    app()->undoStack()->undo();
    app()->undoStack()->undo();
    EXPECT_EQ(loose->getLayer(), red);
    EXPECT_EQ(inner->getLayer(), red);
}

// When no layer has the colour, one is made and the shapes are moved to it as a single undo step.
// Input that cannot be applied must leave both the history and the layer list alone.
TEST_F(SelectionCommandsTest, ANewColourMakesOneLayerInTheSameStep)
{
    // Cut rather than the helper's default Line, so that the new layer's mode can be seen to come
    // from the shapes' layer.
    VgLayer* cut = addColouredLayer("#ff0000", VgLayer::Cut);
    VgShape* square = add(member(cut));
    VgShape* image = add(picture(addColouredLayer("#00ff00", VgLayer::Image)));
    select({square});
    // The layer count and the project's JSON are taken once the set-up is finished, so that the
    // differences found later come from the colour change.
    const int layers = project()->layerList().size();
    const QByteArray before = projectJson();

    app()->updateSelectedShapeColor("#abcdef");
    ASSERT_EQ(project()->layerList().size(), layers + 1);
    // The new layer is appended, hence the last entry; its colour is stored in upper case although
    // it was given in lower case.
    VgLayer* made = project()->layerList().last();
    EXPECT_EQ(made->getColor(), "#ABCDEF");
    EXPECT_EQ(made->getMode(), VgLayer::Cut) << "the mode of the shapes' layer";
    EXPECT_EQ(square->getLayer(), made);
    ASSERT_EQ(app()->undoStack()->count(), 1);
    EXPECT_EQ(app()->undoStack()->command(0)->text(), "update color");
    expectRoundTrip(before);

    // Nothing to move: pictures with outlines, no selection, a name that is no colour.
    const int steps = app()->undoStack()->count();
    select({square, image});
    app()->updateSelectedShapeColor("#123456");
    select({});
    app()->updateSelectedShapeColor("#123456");
    select({square});
    app()->updateSelectedShapeColor("not a colour");
    EXPECT_EQ(app()->undoStack()->count(), steps);
    EXPECT_EQ(project()->layerList().size(), layers + 1);
}

// Follows one copied shape through undo and redo. Undo drops the copies, so the paste after it
// adds nothing; redo keeps them, so the paste after it brings the project to two shapes.
TEST_F(SelectionCommandsTest, UndoAndRedoRefreshTheFlagsAndUndoEmptiesTheClipboard)
{
    VgLayer* line = addColouredLayer("#ff0000");
    VgShape* square = add(member(line));
    select({square});
    app()->copyItem();
    app()->transformShapes({square}, QTransform::fromTranslate(10, 0));
    EXPECT_TRUE(app()->getIsUndoEnable());

    QSignalSpy redoFlag(app(), &VgApplication::onIsRedoEnableChanged);
    app()->undo();
    EXPECT_TRUE(app()->getIsRedoEnable());
    EXPECT_FALSE(app()->getIsUndoEnable());
    EXPECT_GE(redoFlag.count(), 1);
    EXPECT_TRUE(project()->getSelectedShapes().isEmpty()) << "the canvas leaves its tools";
    app()->pasteItem(true);
    EXPECT_EQ(project()->getShapes().size(), 1) << "undo emptied the copies";
    // QUndoStack::count() includes undone commands, so this 1 is the move still waiting to be
    // redone.
    EXPECT_EQ(app()->undoStack()->count(), 1);

    app()->redo();
    EXPECT_FALSE(app()->getIsRedoEnable());
    EXPECT_TRUE(app()->getIsUndoEnable());
    // The outline started at x 0 and the move was 10 to the right, so redo puts it at 10.
    EXPECT_NEAR(square->getPath().boundingRect().x(), 10, 1e-9);
    select({square});
    app()->copyItem();
    // Nothing is left to redo here; the call must still leave the fresh copies in place for the
    // paste.
    app()->redo();
    app()->pasteItem(true);
    EXPECT_EQ(project()->getShapes().size(), 2) << "redo keeps the copies";

    // The history holds the move and the paste, so the third call meets an empty history and must
    // do nothing.
    app()->undo();
    app()->undo();
    app()->undo();
    EXPECT_FALSE(app()->getIsUndoEnable()) << "nothing left to undo changes nothing";
}

TEST_F(SelectionCommandsTest, ABedPhotoSpansTheWholeWorkArea)
{
    // Kept so that the size can be put back below; the camera check at the end computes its scale
    // from it.
    const QSizeF area = app()->deviceCtl()->size();
    app()->deviceCtl()->setSize(QSizeF(400, 415));
    VgImage* bed = app()->getCurrImage0();
    QImage photo(1000, 500, QImage::Format_RGB32);
    photo.fill(Qt::darkGray);
    // The density must not influence the size. The scales come from the pixel counts: 400 / 1000 =
    // 0.4 across and 415 / 500 = 0.83 down, each axis on its own.
    photo.setDotsPerMeterX(11811);
    app()->updateDefaultImage(photo);
    EXPECT_DOUBLE_EQ(bed->getXScale(), 0.4);
    EXPECT_DOUBLE_EQ(bed->getYScale(), 0.83);
    const QRectF outline = bed->getPath().boundingRect();
    EXPECT_NEAR(outline.width(), 400, 1e-9);
    EXPECT_NEAR(outline.height(), 415, 1e-9);

    app()->updateDefaultImage(QImage());
    EXPECT_DOUBLE_EQ(bed->getXScale(), 0.4) << "an empty picture changes nothing";
    // Zero and NaN are refused and the earlier scales stay, so the picture cannot collapse or lose
    // its size.
    bed->setXScale(0);
    bed->setYScale(std::nan(""));
    EXPECT_DOUBLE_EQ(bed->getXScale(), 0.4);
    EXPECT_DOUBLE_EQ(bed->getYScale(), 0.83);
    app()->deviceCtl()->setSize(area);
    EXPECT_EQ(app()->getCurrImage0(), project()->getDefaultImage());

    // A photo the camera panel shows on the canvas becomes the bed photo.
    auto* camera = app()->findChild<VgCameraPosition*>();
    ASSERT_TRUE(camera);
    QImage shown(200, 100, QImage::Format_RGB32);
    shown.fill(Qt::white);
    camera->updateImage(shown);
    EXPECT_EQ(bed->getOrginImage().size(), shown.size());
    // The work area has its first size again by now, and the photo is 200 pixels wide.
    EXPECT_DOUBLE_EQ(bed->getXScale(), area.width() / 200);
}
