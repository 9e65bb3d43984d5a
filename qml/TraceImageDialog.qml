import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// Traces a picture shape into outlines, previewed over the picture while the settings change;
// Confirm adds the outlines, grouped, in the picture's place as one undo step.
Dialog {
    id: dialog
    objectName: "traceImageDialog"
    property VgCanvas canvas

    parent: Overlay.overlay
    x: 60
    y: 60
    width: parent.width - 120
    height: parent.height - 120
    modal: true
    closePolicy: Popup.CloseOnEscape
    title: qsTr("Trace Image")

    readonly property var settings: [
        { name: "traceThreshold", label: qsTr("Threshold"), key: "threshold", to: 255 },
        { name: "traceNoiseIgnore", label: qsTr("Noise ignore"), key: "turdsize", to: 1000 },
        { name: "traceAlphamax", label: "alphamax", key: "alphamax", to: 100 },
        { name: "traceOpttolerance", label: "opttolerance", key: "opttolerance", to: 100 }
    ]

    function openFor(picture) {
        preview.image = picture.showGrayImage
        for (const setting of settings)
            preview[setting.key] = 0
        open()
        preview.fitToScreen()
        preview.clearPath()
        preview.updatePath()
    }

    // A value the outlines were already traced with is not traced again.
    function apply(key, value) {
        if (preview[key] === value)
            return
        preview[key] = value
        preview.updatePath()
    }

    footer: DialogButtonBox {
        enabled: !preview.loading
        Button {
            objectName: "traceCancel"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "traceConfirm"
            text: qsTr("Confirm")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
    onAccepted: canvas.extractingContours(preview.contours)
    onRejected: preview.minThreshold = 0

    RowLayout {
        anchors.fill: parent
        spacing: 8

        GridLayout {
            Layout.preferredWidth: 300
            Layout.alignment: Qt.AlignTop
            columns: 3
            enabled: !preview.loading

            Repeater {
                model: dialog.settings
                Label {
                    Layout.row: index
                    Layout.column: 0
                    text: modelData.label
                }
            }
            // The slider traces when it is let go, not at every step of the drag.
            Repeater {
                model: dialog.settings
                Slider {
                    objectName: modelData.name + "Slider"
                    Layout.row: index
                    Layout.column: 1
                    Layout.fillWidth: true
                    from: 0
                    to: modelData.to
                    stepSize: 1
                    value: preview[modelData.key]
                    onPressedChanged: {
                        if (!pressed)
                            dialog.apply(modelData.key, value)
                    }
                }
            }
            Repeater {
                model: dialog.settings
                SpinBox {
                    objectName: modelData.name
                    Layout.row: index
                    Layout.column: 2
                    Layout.preferredWidth: 110
                    editable: true
                    from: 0
                    to: modelData.to
                    value: preview[modelData.key]
                    onValueModified: dialog.apply(modelData.key, value)
                }
            }
        }

        VgContoursShow {
            id: preview
            objectName: "tracePreview"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            BusyIndicator {
                anchors.centerIn: parent
                running: preview.loading
                visible: running
            }
        }
    }
}
