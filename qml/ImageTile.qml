import QtQuick 2.15
import QtQuick.Controls 2.15

// One picture of the image library with its name under it. A click imports it; the buttons a
// tile is given as children lie over it.
Item {
    id: tile
    property string name
    property url picture
    signal importRequested()

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        color: importArea.containsMouse ? Theme.tileHover : Theme.page
        border.color: Theme.tileBorder

        Image {
            x: 10
            y: 6
            width: parent.width - 20
            height: 110
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            sourceSize.width: 220
            source: tile.picture
        }
        Label {
            x: 6
            y: 122
            width: parent.width - 12
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            text: tile.name
        }
        MouseArea {
            id: importArea
            objectName: "tileImport"
            anchors.fill: parent
            hoverEnabled: true
            ToolTip.visible: containsMouse
            ToolTip.text: qsTr("Import %1").arg(tile.name)
            onClicked: tile.importRequested()
        }
    }
}
