import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

ApplicationWindow {
    id: mainWindow
    objectName: "mainWindow"
    visible: true
    width: Math.min(1440, Screen.desktopAvailableWidth)
    height: Math.min(1000, Screen.desktopAvailableHeight)
    title: "Scorvane"
    color: "#2b2b2b"

    menuBar: MainMenuBar {
        id: mainMenu
        canvas: designCanvas
    }

    header: DesignToolBar {
        canvas: designCanvas
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        VgCanvas {
            id: designCanvas
            objectName: "designCanvas"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Until an engraver is chosen the work area is a common 400 x 400 mm bed.
            backgroundRect: Qt.rect(0, 0, 400, 400)
            state: "Select"
            Component.onCompleted: vgApplication.setCanvas(designCanvas)
        }

        ColumnLayout {
            id: rightPanelColumn
            objectName: "rightPanelColumn"
            Layout.preferredWidth: 330
            Layout.maximumWidth: 330
            Layout.fillHeight: true
            spacing: 0

            LayerPanel {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            // The engraver's side of the window (device, connection, job, material) mounts its
            // panels here, below the layers; each sets its own Layout.preferredHeight.
            ColumnLayout {
                id: engraverPanels
                objectName: "engraverPanels"
                Layout.fillWidth: true
                spacing: 0

                EngraverPanel {
                    canvas: designCanvas
                    Layout.fillWidth: true
                    Layout.preferredHeight: 460
                }
            }
        }
    }

    Toast {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
    }

    Connections {
        target: vgApplication
        function onPathChanged(path) {
            console.info("open project requested:", path)
            mainMenu.openProjectFile(path)
        }
        function onActivateWindow() { mainWindow.raise(); mainWindow.requestActivate() }
    }

    function loginBack(code) { console.info("login code received") }
    function loginIn(sessionId) { console.info("session id received") }
    function cppClose() { mainWindow.close() }
}
