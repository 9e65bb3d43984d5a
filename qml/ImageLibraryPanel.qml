import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The cloud image library: drawings browsed by category and name, newest or most collected
// first, collected by a logged-in account, and imported onto the canvas from their copy on
// disk, so that a drawing downloaded once also imports offline; beside them the account's own images.
Dialog {
    id: panel
    objectName: "imageLibraryPanel"

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(900, parent.width - 80)
    height: Math.min(680, parent.height - 80)
    modal: false
    title: qsTr("Image library")
    standardButtons: Dialog.Close

    readonly property var account: user
    readonly property bool loggedIn: account.loginStatus
    // The panel's fixed choices, as the library names its categories.
    readonly property var categoryChoices: [
        { name: "Basic shape", label: qsTr("Basic shape") },
        { name: "Animal", label: qsTr("Animal") },
        { name: "Plant", label: qsTr("Plant") },
        { name: "Fruit and vegetables", label: qsTr("Fruit and vegetables") },
        { name: "Food", label: qsTr("Food") },
        { name: "pattern", label: qsTr("Pattern") },
        { name: "Other", label: qsTr("Other") },
        { name: "Decorative Frame", label: qsTr("Decorative frame") }
    ]
    property int sortType: 1
    property bool collectedOnly: false
    property bool showingMine: false
    property var chosenCategories: []

    function openPanel() {
        open()
        query()
    }

    function query() {
        entries.clear()
        imageDataManager.queryImages(sortType, loggedIn ? 1 : 0, search.text, chosenCategories.join("&"), collectedOnly)
    }

    function rebuild() {
        entries.clear()
        for (const entry of imageDataManager.getImagesList()) {
            entries.append({ imageId: entry.id, imageName: entry.imageName || "", thumbnail: entry.thumbnail || "",
                             collected: entry.isCollected === true, collectCount: entry.collectCount || 0 })
        }
    }

    function showLibrary(collected) {
        showingMine = false
        collectedOnly = collected
        query()
    }

    function toggleCategory(name, on) {
        const chosen = chosenCategories.filter(function(c) { return c !== name })
        if (on)
            chosen.push(name)
        chosenCategories = chosen
        query()
    }

    function importDrawing(imageId) {
        if (webCommon.importImageToProject(imageId))
            vgApplication.requesShowToast(qsTr("Image import successful"), 2000)
        else
            vgApplication.requesShowToast(qsTr("Image import failed"), 3000)
    }

    // Taking a drawing out of the collection in the collected view, or when it is already in it.
    function collect(index) {
        const entry = entries.get(index)
        webCommon.collectImage(entry.imageId, collectedOnly || entry.collected ? 0 : 1)
    }

    function markCollected(imageId, collectType) {
        for (let i = 0; i < entries.count; ++i) {
            const entry = entries.get(i)
            if (entry.imageId !== imageId)
                continue
            const nowCollected = collectType === 1
            if (entry.collected !== nowCollected)
                entries.setProperty(i, "collectCount", Math.max(0, entry.collectCount + (nowCollected ? 1 : -1)))
            entries.setProperty(i, "collected", nowCollected)
        }
    }

    ListModel {
        id: entries
    }

    Connections {
        target: imageDataManager
        function onImagesListChanged() { if (panel.visible) panel.rebuild() }
    }
    Connections {
        target: webCommon
        function onCollectImageSuccess(imageId, collectType) { panel.markCollected(imageId, collectType) }
        function onCollectImageFailed(imageId, collectType, error) { vgApplication.requesShowToast(error, 3000) }
    }
    // Logging out leaves the collected view.
    onLoggedInChanged: {
        if (!loggedIn)
            collectedOnly = false
        if (visible)
            query()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            TabBar {
                objectName: "libraryTabs"
                currentIndex: panel.showingMine ? 2 : panel.collectedOnly ? 1 : 0
                TabButton {
                    objectName: "libraryAll"
                    text: qsTr("All")
                    width: implicitWidth
                    onClicked: panel.showLibrary(false)
                }
                TabButton {
                    objectName: "libraryCollected"
                    text: qsTr("Collected")
                    width: implicitWidth
                    enabled: panel.loggedIn
                    onClicked: panel.showLibrary(true)
                }
                TabButton {
                    objectName: "libraryMine"
                    text: qsTr("My images")
                    width: implicitWidth
                    onClicked: panel.showingMine = true
                }
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "librarySortHot"
                visible: !panel.showingMine
                text: qsTr("Hottest")
                checkable: true
                checked: panel.sortType !== 0
                onClicked: { panel.sortType = 1; panel.query() }
            }
            Button {
                objectName: "librarySortLatest"
                visible: !panel.showingMine
                text: qsTr("Latest")
                checkable: true
                checked: panel.sortType === 0
                onClicked: { panel.sortType = 0; panel.query() }
            }
            TextField {
                id: search
                objectName: "librarySearch"
                visible: !panel.showingMine
                Layout.preferredWidth: 200
                placeholderText: qsTr("Search by name")
                selectByMouse: true
                onAccepted: panel.query()
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: panel.showingMine ? 1 : 0

            ColumnLayout {
                spacing: 6

                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    Repeater {
                        model: panel.categoryChoices
                        CheckBox {
                            objectName: "libraryCategory" + index
                            text: modelData.label
                            checked: panel.chosenCategories.indexOf(modelData.name) >= 0
                            onToggled: panel.toggleCategory(modelData.name, checked)
                        }
                    }
                }

                Label {
                    objectName: "libraryEmpty"
                    visible: entries.count === 0
                    text: imageDataManager.totalCount === 0 ? qsTr("The library has not been downloaded yet.")
                                                            : qsTr("No drawing matches.")
                }

                GridView {
                    id: grid
                    objectName: "libraryGrid"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    cellWidth: 140
                    cellHeight: 170
                    model: entries
                    ScrollBar.vertical: ScrollBar {}

                    delegate: ImageTile {
                        objectName: "libraryTile" + index
                        width: grid.cellWidth
                        height: grid.cellHeight
                        // The copy on disk first, so that drawings show offline too.
                        readonly property string localPath: vgApplication.getLocalSvgPath(imageId)
                        name: imageName
                        picture: localPath !== "" ? "file://" + localPath : thumbnail
                        onImportRequested: panel.importDrawing(imageId)

                        ToolButton {
                            objectName: "libraryCollect"
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.margins: 4
                            visible: panel.loggedIn
                            text: (collected ? "\u2605 " : "\u2606 ") + collectCount
                            onClicked: panel.collect(index)
                        }
                    }
                }
            }

            MyImagesView {
                loggedIn: panel.loggedIn
            }
        }
    }
}
