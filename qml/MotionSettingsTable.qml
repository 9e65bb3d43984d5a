import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The controller settings the job-time estimate uses, in the device settings dialog: each with
// its value, which the user may change for the estimate, and where the value came from. Each name
// stands above its value, as elsewhere in the dialog.
ColumnLayout {
    id: table
    property var device: null
    property var rows: device ? device.motionSettingRows() : []

    function settingName(number) {
        switch (number) {
        case 1: return qsTr("Idle delay after a stop (ms)")
        case 11: return qsTr("Junction deviation (mm)")
        case 32: return qsTr("Laser mode (1 on, 0 off)")
        case 100: return qsTr("X steps per mm")
        case 101: return qsTr("Y steps per mm")
        case 102: return qsTr("Z steps per mm")
        case 110: return qsTr("X maximum rate (mm/min)")
        case 111: return qsTr("Y maximum rate (mm/min)")
        case 112: return qsTr("Z maximum rate (mm/min)")
        case 120: return qsTr("X acceleration (mm/s²)")
        case 121: return qsTr("Y acceleration (mm/s²)")
        case 122: return qsTr("Z acceleration (mm/s²)")
        }
        return "$" + number
    }

    function originText(origin) {
        if (origin === "controller")
            return qsTr("read from the engraver")
        if (origin === "user")
            return qsTr("changed here")
        return qsTr("the model's value")
    }

    Connections {
        target: table.device
        ignoreUnknownSignals: true
        function onMotionSettingsChanged() { table.rows = table.device.motionSettingRows() }
    }

    Repeater {
        model: table.rows
        delegate: ColumnLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: "$" + modelData.number + " " + table.settingName(modelData.number)
            }
            RowLayout {
                Layout.fillWidth: true
                TextField {
                    objectName: "motionSetting" + modelData.number
                    Layout.fillWidth: true
                    text: String(modelData.value)
                    selectByMouse: true
                    validator: DoubleValidator { bottom: 0 }
                    onEditingFinished: {
                        if (!table.device.setMotionSetting(modelData.number, Number(text)))
                            text = String(modelData.value)
                    }
                }
                Label {
                    objectName: "motionSettingOrigin" + modelData.number
                    text: table.originText(modelData.origin)
                    opacity: 0.7
                }
            }
        }
    }
}
