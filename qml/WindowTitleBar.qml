import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import org.Vg.qml 1.0

// The frameless window's own title bar: the menus and the account, the project's title with a
// mark while it has unsaved changes, and the minimize, maximize and close buttons. Pressing
// elsewhere on it moves the window; a double click maximizes or restores it.
Rectangle {
    id: titleBar
    objectName: "windowTitleBar"
    property var window
    property string projectTitle: ""
    property bool modified: false
    default property alias menus: menuSlot.data
    readonly property alias minimizeButton: minimizeButton
    readonly property alias maximizeButton: maximizeButton
    readonly property alias closeButton: closeButton
    readonly property alias accountButton: accountButton
    // Told why the account button asks for a login.
    property AnalyticsReporter reporter: null
    readonly property alias menuArea: menuSlot
    signal minimizeRequested()

    implicitHeight: 34
    color: Theme.titleBar

    TapHandler {
        onDoubleTapped: titleBar.toggleMaximized()
    }

    function toggleMaximized() {
        if (window.visibility === Window.Maximized)
            window.showNormal()
        else
            window.showMaximized()
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Image {
            source: "image/window/logo.svg"
            sourceSize: Qt.size(18, 18)
            Layout.leftMargin: 8
            Layout.rightMargin: 4
        }
        Item {
            id: menuSlot
            implicitWidth: childrenRect.width
            Layout.fillHeight: true
        }
        AccountButton {
            id: accountButton
            reporter: titleBar.reporter
        }
        Label {
            objectName: "windowTitle"
            text: (titleBar.modified ? "\u2022 " : "") + (titleBar.projectTitle !== "" ? titleBar.projectTitle : qsTr("Untitled"))
                  + " \u2014 Scorvane"
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            color: Theme.titleText
            Layout.fillWidth: true
        }
        ToolTipButton {
            id: minimizeButton
            objectName: "windowMinimize"
            icon.source: "image/window/minimize.svg"
            tip: qsTr("Minimize")
            onClicked: titleBar.minimizeRequested()
        }
        ToolTipButton {
            id: maximizeButton
            objectName: "windowMaximize"
            icon.source: titleBar.window && titleBar.window.visibility === Window.Maximized ? "image/window/restore.svg"
                                                                                           : "image/window/maximize.svg"
            tip: qsTr("Maximize or restore")
            onClicked: titleBar.toggleMaximized()
        }
        ToolTipButton {
            id: closeButton
            objectName: "windowClose"
            icon.source: "image/window/close.svg"
            tip: qsTr("Close")
            onClicked: titleBar.window.close()
        }
    }
}
