import QtQuick 2.15

// The picture view of the alignment step, recording what the dialog shows on it.
Item {
    property var calls: []
    signal doubleClickImagePos(var point)
    signal rightClickImagePos()
    function updateImage(image, flag) { calls = calls.concat(["show " + image]) }
    function pointsClear() { calls = calls.concat(["clear"]) }
}
