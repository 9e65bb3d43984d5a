import QtQuick 2.15
import QtQuick.Controls 2.15

// A decimal entry: shows value while it is not being typed in, and hands a newly typed number,
// kept within from and to, to its owner on Enter or when the focus leaves.
TextField {
    id: field
    property real value: 0
    property int decimals: 2
    property real from: -100000
    property real to: 100000
    signal edited(real value)

    selectByMouse: true
    horizontalAlignment: Text.AlignRight
    implicitWidth: 72
    validator: DoubleValidator {
        bottom: field.from
        top: field.to
        decimals: field.decimals
        notation: DoubleValidator.StandardNotation
        locale: "C"
    }

    // Only what the user typed is handed on: leaving the field after Enter, or a value that
    // changed (a unit switch) while the field had the focus, is not an edit.
    property bool typed: false
    function show() {
        typed = false
        text = Number(value).toFixed(decimals)
    }

    onValueChanged: if (!typed) show()
    onActiveFocusChanged: if (!activeFocus) show()
    onTextEdited: typed = true
    Component.onCompleted: show()
    onEditingFinished: {
        const number = Number(text)
        if (typed && text !== "" && !isNaN(number))
            edited(Math.min(to, Math.max(from, number)))
        show()
    }
}
