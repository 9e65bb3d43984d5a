import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// The frame of the dialogs that turn a picture shape into outlines: a slider and a spin box for
// each setting beside a preview of the outlines over the picture, which can be panned and zoomed.
// While the preview works the settings and the buttons wait. The dialog built on it names its
// settings, starts the preview on settingChanged and hands the outlines over when accepted.
Dialog {
    id: dialog
    property VgCanvas canvas
    // Each setting: name (of its spin box; its slider's is name + "Slider"), label, key (the
    // preview's property it sets) and to (the largest value; all start at 0).
    property var settings: []
    // The buttons are named namePrefix + "Cancel" and namePrefix + "Confirm".
    property string namePrefix
    readonly property alias preview: preview
    signal settingChanged()

    parent: Overlay.overlay
    x: 60
    y: 60
    width: parent.width - 120
    height: parent.height - 120
    modal: true
    closePolicy: Popup.CloseOnEscape

    // A value the outlines were already made with is not run again.
    function apply(key, value) {
        if (preview[key] === value)
            return
        preview[key] = value
        settingChanged()
    }

    footer: DialogButtonBox {
        enabled: !preview.loading
        Button {
            objectName: dialog.namePrefix + "Cancel"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: dialog.namePrefix + "Confirm"
            text: qsTr("Confirm")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
    onRejected: preview.minThreshold = 0

    RowLayout {
        anchors.fill: parent
        spacing: 8

        // The preview takes the room the settings leave.
        GridLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 340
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
            // The slider applies its value when it is let go, not at every step of the drag.
            Repeater {
                model: dialog.settings
                Slider {
                    objectName: modelData.name + "Slider"
                    Layout.row: index
                    Layout.column: 1
                    Layout.fillWidth: true
                    Layout.minimumWidth: 80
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
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // The picture is fitted again whenever the preview's room changes, the first layout
            // included.
            onWidthChanged: fitToScreen()
            onHeightChanged: fitToScreen()

            BusyIndicator {
                objectName: dialog.namePrefix + "Busy"
                anchors.centerIn: parent
                running: preview.loading
                visible: running
            }
        }
    }
}
