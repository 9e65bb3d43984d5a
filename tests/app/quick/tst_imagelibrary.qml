import QtQuick 2.15
import QtTest 1.15
import org.Vg.qml 1.0
import "qrc:/"

// The library as the fake cloud served it before the tests: Square (Basic shape, collected 30
// times), Cat (Animal, 20), Rose (Plant, 10, newest). Any account logged in owns Star and Moon.
TestCase {
    id: testCase
    name: "ImageLibrary"
    width: 1200
    height: 800
    visible: true
    when: windowShown

    Component {
        id: toolBarComponent
        DesignToolBar {
            width: 1200
            canvas: designCanvas
        }
    }

    property var panel: null

    function init() {
        vgApplication.clearProject()
        const toolBar = createTemporaryObject(toolBarComponent, testCase)
        mouseClick(findChild(toolBar, "imageLibraryButton"))
        panel = toolBar.imageLibrary
        tryCompare(panel, "opened", true)
    }

    function cleanup() {
        user.clearLogin()
    }

    // A grid makes its delegates after its model holds the rows: the child once it exists.
    function created(parent, name) {
        tryVerify(function() { return findChild(parent, name) !== null }, 5000, name)
        return findChild(parent, name)
    }

    function tile(index) {
        return created(findChild(panel.contentItem, "libraryGrid"), "libraryTile" + index)
    }

    function shownNames() {
        const grid = findChild(panel.contentItem, "libraryGrid")
        const names = []
        for (let i = 0; i < grid.count; ++i)
            names.push(grid.model.get(i).imageName)
        return names
    }

    function test_browse_data() {
        return [
            { tag: "most collected first", names: ["Square", "Cat", "Rose"] },
            { tag: "newest first", latest: true, names: ["Rose", "Cat", "Square"] },
            { tag: "name in capitals", search: "CA", names: ["Cat"] },
            { tag: "one category", categories: [1], names: ["Cat"] },
            { tag: "two categories", categories: [0, 2], names: ["Square", "Rose"] },
            { tag: "name and category apart", search: "rose", categories: [1], names: [] },
        ]
    }
    function test_browse(data) {
        if (data.latest)
            mouseClick(findChild(panel.contentItem, "librarySortLatest"))
        for (const index of data.categories || [])
            mouseClick(findChild(panel.contentItem, "libraryCategory" + index))
        if (data.search) {
            mouseClick(findChild(panel.contentItem, "librarySearch"))
            for (const c of data.search)
                keyClick(c)
            keyClick(Qt.Key_Return)
        }
        compare(shownNames(), data.names)
        compare(findChild(panel.contentItem, "libraryEmpty").visible, data.names.length === 0)
    }

    // A click on a tile imports the drawing from its copy on disk, centred and selected; the tile
    // shows that copy, not the address it came from.
    function test_clickImportsTheDrawing() {
        compare(shownNames()[1], "Cat")
        const cat = tile(1)
        verify(cat.localPath.endsWith("/offline-data/svgimage/12.svg"), cat.localPath)
        mouseClick(findChild(cat, "tileImport"))
        compare(designProject.selectedShapes.length, 1)
        const box = designCanvas.getOriginRect(designCanvas.select.selectBoundingRect)
        fuzzyCompare(box.width, 20, 0.01)
        fuzzyCompare(box.height, 10, 0.01)
        verify(vgApplication.undoStack.canUndo)
    }

    // Logged out, nothing can be collected and the collected view is closed.
    function test_collectingNeedsAnAccount() {
        verify(!user.loginStatus)
        verify(!findChild(panel.contentItem, "libraryCollected").enabled)
        verify(!findChild(tile(0), "libraryCollect").visible)
    }

    function showMyImages() {
        mouseClick(findChild(panel.contentItem, "libraryMine"))
        const view = findChild(panel.contentItem, "myImagesView")
        tryCompare(view, "visible", true)
        return view
    }

    function myImageNames(view) {
        const grid = findChild(view, "myImagesGrid")
        const names = []
        for (let i = 0; i < grid.count; ++i)
            names.push(grid.model.get(i).imageName)
        return names
    }

    // The account's images come from the cloud; a click imports one, a delete asks first and the
    // cloud's list asked for afterwards no longer holds it.
    function test_myImagesOfTheAccount() {
        user.userObjString = JSON.stringify({ sessionId: "S", email: "me@example.com" })
        const view = showMyImages()
        tryVerify(function() { return myImageNames(view).join() === "Star,Moon" }, 10000)

        const grid = findChild(view, "myImagesGrid")
        mouseClick(findChild(created(grid, "myImageTile0"), "tileImport"))
        tryVerify(function() { return designProject.selectedShapes.length === 1 })

        mouseClick(findChild(created(grid, "myImageTile1"), "myImageDelete"))
        tryCompare(view.deleteQuestion, "opened", true)
        compare(myImageNames(view), ["Star", "Moon"])
        view.deleteQuestion.accept()
        tryVerify(function() { return myImageNames(view).join() === "Star" }, 10000)
    }

    function test_myImagesNeedAnAccount() {
        const view = showMyImages()
        const empty = findChild(view, "myImagesEmpty")
        verify(empty.visible)
        compare(empty.text, "Log in to see your own images.")
        compare(myImageNames(view), [])
    }
}
