import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import "DeviceRules.js" as Rules

// The engraver's own settings, changed only while it rests: air assist and fan speeds, how long
// the fan runs on after a job, flame detection (networked engravers) and the automatic re-cut of
// missed cuts (serial engravers), in the device settings dialog. Each label stands above its
// controls, so that both have the dialog's width in every language.
ColumnLayout {
    id: settings
    property var side
    readonly property var device: side.device
    readonly property bool connected: device !== null && side.status !== Device.DISCONNECT
    readonly property bool networked: connected && Rules.isNetworked(device.deviceType())
    readonly property int airStep: device ? Math.max(1, device.airStep) : 1
    readonly property bool hasAir: connected && device.strongAir >= 0
    readonly property bool hasFan: connected && device.fanSpeedHigh >= 0
    readonly property var fireDetectLevels: [Device.Off, Device.Low, Device.High]
    spacing: Theme.spacing
    enabled: side.rules.air
    visible: connected

    Label { text: qsTr("Air strong / weak"); visible: settings.hasAir }
    RowLayout {
        Layout.fillWidth: true
        visible: settings.hasAir
        CompactSpinBox { id: strongAir; objectName: "strongAir"; Layout.fillWidth: true; from: 0; to: 1000; value: settings.device ? settings.device.strongAir / settings.airStep : 0 }
        CompactSpinBox { id: weakAir; objectName: "weakAir"; Layout.fillWidth: true; from: 0; to: 1000; value: settings.device ? settings.device.weakAir / settings.airStep : 0 }
    }
    Label { text: qsTr("Fan high / low"); visible: settings.hasFan }
    RowLayout {
        Layout.fillWidth: true
        visible: settings.hasFan
        CompactSpinBox { id: fanHigh; objectName: "fanHigh"; Layout.fillWidth: true; from: 0; to: 100; value: settings.device ? settings.device.fanSpeedHigh : 0 }
        CompactSpinBox { id: fanLow; objectName: "fanLow"; Layout.fillWidth: true; from: 0; to: 100; value: settings.device ? settings.device.fanSpeedLow : 0 }
    }
    Button {
        objectName: "applyAir"
        Layout.alignment: Qt.AlignRight
        text: qsTr("Apply")
        visible: settings.hasAir || settings.hasFan
        onClicked: {
            var d = settings.device
            if (settings.hasAir) {
                d.strongAir = strongAir.value * settings.airStep
                d.weakAir = weakAir.value * settings.airStep
            }
            if (settings.hasFan) {
                d.fanSpeedHigh = fanHigh.value
                d.fanSpeedLow = fanLow.value
            }
            d.setAirSetting()
        }
    }

    Label { text: qsTr("Fan runs on (s)") }
    RowLayout {
        Layout.fillWidth: true
        CompactSpinBox {
            id: fanDelay
            objectName: "fanDelay"
            Layout.fillWidth: true
            from: 0
            to: 3600
            value: settings.device ? settings.device.fanShutdownDelay : 0
        }
        Button {
            objectName: "applyFanDelay"
            text: qsTr("Set")
            onClicked: deviceController.setFanShutdownDelay(fanDelay.value)
        }
    }

    Label { text: qsTr("Flame detection"); visible: settings.networked }
    ChoiceBox {
        objectName: "fireDetectLevel"
        Layout.fillWidth: true
        visible: settings.networked
        context: "DeviceSettings"
        model: [QT_TR_NOOP("Off"), QT_TR_NOOP("Low"), QT_TR_NOOP("High")]
        currentIndex: settings.device ? settings.fireDetectLevels.indexOf(settings.device.fireDetectLevel) : 0
        // The engraver reports the level it took, which the binding then shows.
        onActivated: deviceController.setFireDetectLevel(settings.fireDetectLevels[index])
    }

    Switch {
        objectName: "autoCutThrough"
        // Its words are cut in some languages; the tool tip holds them whole.
        Layout.fillWidth: true
        visible: settings.connected && !settings.networked
        text: qsTr("Re-cut missed places")
        ToolTip.visible: hovered
        ToolTip.text: text + "\n" + qsTr("After a cutting job the engraver reports the places it may not have cut through, and they can be cut again")
        checked: settings.device ? settings.device.isOpenSupCut : false
        onToggled: checked ? settings.device.openSupCut() : settings.device.closeSupCut()
    }
}
