import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// Cuts a region out of a picture shape's picture, at a chosen ratio or size and turned by the
// ruler; Confirm adds the region as a new picture shape just right of the original.
Dialog {
    id: dialog
    objectName: "imageCropDialog"
    property var picture: null

    parent: Overlay.overlay
    x: 60
    y: 60
    width: parent.width - 120
    height: parent.height - 120
    modal: true
    title: qsTr("Image cropping")

    readonly property var ratios: [
        { label: qsTr("Free"), value: ImageCropTool.Free },
        { label: "1:1", value: ImageCropTool.Ratio1x1 },
        { label: "4:3", value: ImageCropTool.Ratio4x3 },
        { label: "3:4", value: ImageCropTool.Ratio3x4 },
        { label: "16:9", value: ImageCropTool.Ratio16x9 },
        { label: "9:16", value: ImageCropTool.Ratio9x16 }
    ]

    function openFor(shape) {
        picture = shape
        open()
        tool.loadImage(shape.getOrginImage())
    }

    // The region keeps its ratio: as tall as the original, or as wide when that is narrower.
    function resultBox() {
        const r = picture.boundingRect
        const w = tool.cropWidth
        const h = tool.cropHeight
        const rw = r.height * w / h
        if (rw <= r.height)
            return Qt.rect(r.x + r.width, r.y, rw, r.height)
        return Qt.rect(r.x + r.width, r.y, r.width, r.width * h / w)
    }

    function confirm() {
        if (!vgApplication.importPictureAt(tool.exportImage(), resultBox()))
            vgApplication.requesShowToast(qsTr("The cropped picture could not be added"), 3000)
        close()
    }

    // Frees the ratio without changing the crop.
    function unlockRatio() {
        if (tool.aspectRatio === ImageCropTool.Free)
            return
        tool.autoResizeWithAspectRatio = false
        tool.aspectRatio = ImageCropTool.Free
        tool.autoResizeWithAspectRatio = true
    }

    footer: DialogButtonBox {
        Button {
            objectName: "cropCancel"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "cropConfirm"
            text: qsTr("Confirm")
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

            Label { text: qsTr("Crop ratio") }
            GridLayout {
                columns: 2
                Repeater {
                    model: dialog.ratios
                    Button {
                        Layout.preferredWidth: 100
                        objectName: "cropRatio" + modelData.label
                        text: modelData.label
                        checkable: true
                        checked: tool.aspectRatio === modelData.value
                        onClicked: tool.aspectRatio = modelData.value
                    }
                }
            }
            Label { text: qsTr("Crop size") }
            GridLayout {
                columns: 3
                Label { text: qsTr("W") }
                SpinBox {
                    objectName: "cropWidth"
                    Layout.preferredWidth: 140
                    editable: true
                    from: 0
                    to: 99999
                    value: tool.cropWidth
                    onValueModified: tool.cropWidth = value
                }
                ToolTipButton {
                    objectName: "cropRatioLock"
                    Layout.rowSpan: 2
                    icon.source: tool.aspectRatio === ImageCropTool.Free ? "image/property/unlock.svg" : "image/property/lock.svg"
                    tip: tool.aspectRatio === ImageCropTool.Free ? qsTr("The ratio is free") : qsTr("Free the ratio")
                    onClicked: dialog.unlockRatio()
                }
                Label { text: qsTr("H") }
                SpinBox {
                    objectName: "cropHeight"
                    Layout.preferredWidth: 140
                    editable: true
                    from: 0
                    to: 99999
                    value: tool.cropHeight
                    onValueModified: tool.cropHeight = value
                }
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
            }
            ImageCropTool {
                id: tool
                objectName: "cropTool"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
