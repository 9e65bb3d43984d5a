import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The processing layers of the design, each row editing its layer through layerModel.
Pane {
    id: panel
    objectName: "layerPanel"
    padding: 6

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        Label {
            text: qsTr("Layers")
            font.bold: true
        }

        ListView {
            id: layerList
            objectName: "layerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            model: layerModel
            delegate: LayerRow {
                width: ListView.view.width
            }
        }
    }
}
