import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The logged-in account's own images. The list is asked for each time the view is shown; the
// tiles show the copies on disk, a click imports one onto the canvas, and deleting asks first.
ColumnLayout {
    id: view
    objectName: "myImagesView"
    property bool loggedIn: false
    readonly property alias deleteQuestion: deleteQuestion

    function reload() {
        images.clear()
        if (visible && loggedIn)
            webCommon.requestMyImages()
    }

    function rebuild() {
        images.clear()
        for (const image of imageDataManager.getMyImagesList())
            images.append({ imageId: image.id, imageName: image.imageName || "", imageUrl: image.imageUrl || "",
                            thumbnail: image.thumbnail || "" })
    }

    function askToDelete(index) {
        const image = images.get(index)
        const imageId = String(image.imageId)
        const imageUrl = image.imageUrl
        deleteQuestion.ask(qsTr("Delete image"), qsTr("Delete \"%1\" from your images?").arg(image.imageName),
                           function() { webCommon.deleteMyImage(imageId, imageUrl) })
    }

    onVisibleChanged: reload()
    onLoggedInChanged: reload()

    ListModel {
        id: images
    }

    Connections {
        target: webCommon
        function onMyImagesSuccess() { if (view.loggedIn) view.rebuild() }
        function onMyImagesFailed(error) { vgApplication.requesShowToast(error, 3000) }
        function onDeleteMyImageSuccess(imageId, imageUrl) { view.reload() }
        function onDeleteMyImageFailed(imageId, error) {
            vgApplication.requesShowToast(qsTr("The image could not be deleted: %1").arg(error), 3000)
        }
        function onCustomImageImportSuccess() { vgApplication.requesShowToast(qsTr("Image import successful"), 2000) }
        function onCustomImageImportFailed(error) { vgApplication.requesShowToast(qsTr("Image import failed"), 3000) }
    }

    Label {
        objectName: "myImagesEmpty"
        visible: images.count === 0
        text: view.loggedIn ? qsTr("You have no images of your own yet.")
                            : qsTr("Log in to see your own images.")
    }

    GridView {
        id: grid
        objectName: "myImagesGrid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        cellWidth: 140
        cellHeight: 170
        model: images
        ScrollBar.vertical: ScrollBar {}

        delegate: ImageTile {
            objectName: "myImageTile" + index
            width: grid.cellWidth
            height: grid.cellHeight
            name: imageName
            picture: imageUrl
            onImportRequested: webCommon.importCustomImageToProject(imageUrl, thumbnail)

            ToolTipButton {
                objectName: "myImageDelete"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 4
                text: "\u2715"
                tip: qsTr("Delete %1").arg(imageName)
                onClicked: view.askToDelete(index)
            }
        }
    }

    ConfirmDialog { id: deleteQuestion; objectName: "myImageDeleteQuestion" }
}
