import QtQuick 2.15
import org.Vg.qml 1.0

// The keyboard side of editing a text on the canvas. While the canvas edits a text in place this
// unseen field holds the keys and writes the typed text and its cursor into the text shape, whose
// outline is built again at each change; the canvas draws the caret.
TextInput {
    id: entry
    objectName: "textEntry"
    property VgCanvas canvas
    // Null once the text is gone.
    property VgText shape: null

    // Seen by nobody, but it must be visible to take the keys.
    width: 1
    height: 1
    opacity: 0

    function begin() {
        if (canvas.state !== "Edit Text")
            return
        shape = vgApplication.currText
        if (!shape)
            return
        text = shape.text
        cursorPosition = Math.min(shape.posCursor, text.length)
        forceActiveFocus()
    }
    function end() {
        if (!shape)
            return
        const edited = shape
        shape = null
        edited.setisEditing(false)
        edited.genPath()
        canvas.update()
    }

    // The canvas selects the text just after it changes its state.
    readonly property bool editing: canvas !== null && canvas.state === "Edit Text"
    onEditingChanged: editing ? Qt.callLater(begin) : end()

    onTextEdited: {
        if (!shape)
            return
        shape.setText(text)
        shape.setPosCursor(cursorPosition)
        shape.genPath()
        canvas.select.updateSelected()
        canvas.update()
    }
    onCursorPositionChanged: if (shape) shape.setPosCursor(cursorPosition)
}
