import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import ".."

// One board thickness of a focus calibration: its thickness field and the button that takes the
// spot's photo, green once the spot was found and red when it was not.
RowLayout {
    id: row
    // 0 not calibrated, 1 spot found, 2 spot missing or unreadable.
    property int calibrationState: 0
    property alias thickness: field.text
    property alias thicknessReadOnly: field.readOnly
    property alias buttonText: button.text
    property alias buttonEnabled: button.enabled
    property string thicknessLabel: ""
    property string unitLabel: "mm"
    property alias thicknessValidator: field.validator
    readonly property bool thicknessAcceptable: field.acceptableInput
    signal calibrate(string thickness)

    Label { text: row.thicknessLabel; visible: text.length > 0 }
    TextField {
        id: field
        objectName: "thicknessField"
        Layout.preferredWidth: 80
        selectByMouse: true
    }
    Label { text: row.unitLabel }
    Button {
        id: button
        objectName: "calibrateButton"
        palette.button: row.calibrationState === 1 ? Theme.good
                        : row.calibrationState === 2 ? Theme.failedButton : Theme.pendingButton
        onClicked: row.calibrate(field.text)
    }
}
