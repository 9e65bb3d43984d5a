import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import "LoginPrompt.js" as LoginPrompt

// Frees a picture shape's picture from its background with the wand, the eraser or the
// background-removal service (only for a logged-in account); Confirm adds the result as a new
// picture shape of the same size just right of the original.
Dialog {
    id: dialog
    objectName: "smartCutoutDialog"
    // The picture shape being edited.
    property var picture: null
    property bool waiting: false
    // The account; the tool checks it again before a picture leaves the machine.
    readonly property var account: user
    // Told why a login is asked for; none in a window without usage reporting.
    property AnalyticsReporter reporter: null

    parent: Overlay.overlay
    x: 60
    y: 60
    width: parent.width - 120
    height: parent.height - 120
    modal: true
    closePolicy: Popup.CloseOnEscape
    title: qsTr("Smart cutout")

    function openFor(shape) {
        picture = shape
        open()
        tool.loadImage(shape.getOrginImage())
        tool.fitToScreen()
    }

    function confirm() {
        const r = picture.boundingRect
        if (!vgApplication.importPictureAt(tool.exportImage(), Qt.rect(r.x + r.width, r.y, r.width, r.height)))
            vgApplication.requesShowToast(qsTr("The cut-out picture could not be added"), 3000)
        close()
    }

    function removeBackground() {
        if (!account.loginStatus) {
            LoginPrompt.ask(account, reporter, AnalyticsReporter.TriggerLoginReasonAiMatting)
            return
        }
        waiting = true
        closePolicy = Popup.NoAutoClose
        tool.runAiMatting(function(ok, message) {
            dialog.waiting = false
            dialog.closePolicy = Popup.CloseOnEscape
            if (!ok)
                vgApplication.requesShowToast(qsTr("The background could not be removed: %1").arg(message), 3000)
        })
    }

    footer: DialogButtonBox {
        Button {
            objectName: "cutoutCancel"
            text: qsTr("Cancel")
            enabled: !dialog.waiting
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "cutoutConfirm"
            text: qsTr("Confirm")
            enabled: !dialog.waiting
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        onAccepted: dialog.confirm()
        onRejected: dialog.close()
    }

    RowLayout {
        anchors.fill: parent
        spacing: 8

        ColumnLayout {
            Layout.preferredWidth: 212
            Layout.maximumWidth: 212
            Layout.fillHeight: true
            spacing: 8

            TabBar {
                objectName: "cutoutToolTabs"
                Layout.fillWidth: true
                currentIndex: tool.toolType === ImageEditTool.Eraser ? 1 : 0
                Repeater {
                    model: [
                        { name: "cutoutWand", label: QT_TR_NOOP("Magic wand"), type: ImageEditTool.MagicWand },
                        { name: "cutoutEraser", label: QT_TR_NOOP("Eraser"), type: ImageEditTool.Eraser }
                    ]
                    TabButton {
                        objectName: modelData.name
                        text: qsTr(modelData.label)
                        onClicked: tool.toolType = modelData.type
                        contentItem: Label {
                            text: parent.text
                            color: Theme.choiceText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle { color: parent.checked ? Theme.choiceChecked : Theme.choice }
                    }
                }
            }
            RowLayout {
                Button {
                    objectName: "cutoutRemove"
                    text: qsTr("Remove")
                    checkable: true
                    checked: tool.selectionMode === ImageEditTool.Remove
                    onClicked: tool.selectionMode = ImageEditTool.Remove
                }
                Button {
                    objectName: "cutoutKeep"
                    text: qsTr("Keep")
                    checkable: true
                    checked: tool.selectionMode === ImageEditTool.Keep
                    onClicked: tool.selectionMode = ImageEditTool.Keep
                }
            }
            Label {
                text: tool.toolType === ImageEditTool.Eraser ? qsTr("Eraser size") : qsTr("Color tolerance")
            }
            RowLayout {
                readonly property bool eraser: tool.toolType === ImageEditTool.Eraser
                function setAmount(value) {
                    if (eraser)
                        tool.eraserSize = value
                    else
                        tool.colorTolerance = value
                }
                Slider {
                    objectName: "cutoutAmount"
                    Layout.fillWidth: true
                    from: 0
                    to: 100
                    stepSize: 1
                    value: parent.eraser ? tool.eraserSize : tool.colorTolerance
                    onMoved: parent.setAmount(value)
                }
                SpinBox {
                    objectName: "cutoutAmountBox"
                    Layout.preferredWidth: 110
                    editable: true
                    from: 0
                    to: 100
                    value: parent.eraser ? tool.eraserSize : tool.colorTolerance
                    onValueModified: parent.setAmount(value)
                }
            }
            Button {
                objectName: "cutoutRemoveBackground"
                Layout.fillWidth: true
                text: qsTr("AI automatic cutout")
                enabled: !dialog.waiting
                ToolTip.visible: hovered && !dialog.account.loginStatus
                ToolTip.text: qsTr("Log in to have the background removed")
                onClicked: dialog.removeBackground()
            }
            Item { Layout.fillHeight: true }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacing

            ZoomToolBar {
                Layout.fillWidth: true
                tool: tool
                ToolButton {
                    objectName: "cutoutUndo"
                    text: qsTr("Undo")
                    enabled: tool.canUndo
                    onClicked: tool.undo()
                }
                ToolButton {
                    objectName: "cutoutRedo"
                    text: qsTr("Redo")
                    enabled: tool.canRedo
                    onClicked: tool.redo()
                }
            }

            ImageEditTool {
                id: tool
                objectName: "cutoutTool"
                Layout.fillWidth: true
                Layout.fillHeight: true
                user: dialog.account

                Repeater {
                    model: [qsTr("Original image"), qsTr("Preview")]
                    Label {
                        y: 12
                        x: tool.width * (index === 0 ? 0.25 : 0.75) - width / 2
                        text: modelData
                    }
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    running: dialog.waiting
                    visible: running
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 12
                    visible: dialog.waiting
                    text: qsTr("Loading...")
                }
            }
        }
    }
}
