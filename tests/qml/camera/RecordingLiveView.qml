import QtQuick 2.15

// The live view of the calibration dialog, recording what the dialog asks of it.
Item {
    property var captureController: null
    property bool start: false
    property int interval: 200
    property var calls: []
    function startCapture(running) { calls = calls.concat([running]) }
}
