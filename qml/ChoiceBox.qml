import QtQuick 2.15
import QtQuick.Controls 2.15

// A combo box for the narrow panels. Its shown texts are translated from a model of untranslated
// texts (marked with QT_TRANSLATE_NOOP in `context`; a box without a context shows its model as
// it is): a language switch then leaves the model as it was and the box on its entry, where a box
// whose model is translated gets a new model and falls back to its first entry. A text too long
// for the box is elided and shows whole on hover.
ComboBox {
    id: box
    // The translation context of the model's texts: the document that marks them.
    property string context
    // The text shown for an entry of the model.
    function entryText(entry) { return context === "" ? entry : qsTranslate(context, entry) }

    // The width that shows every entry of a list of texts whole, in the language shown; measured
    // only for the boxes sized by it.
    function entriesWidth() {
        var widest = 0
        if (Array.isArray(model)) {
            for (var i = 0; i < model.length; ++i)
                widest = Math.max(widest, metrics.advanceWidth(entryText(model[i])))
        }
        return Math.ceil(widest) + contentItem.leftPadding + contentItem.rightPadding + leftPadding + rightPadding
    }

    displayText: currentIndex >= 0 ? entryText(currentText) : ""
    ToolTip.visible: hovered && shownText.truncated
    ToolTip.text: displayText

    FontMetrics { id: metrics; font: box.font }

    contentItem: Text {
        id: shownText
        leftPadding: box.mirrored ? 1 : 12
        rightPadding: box.mirrored ? 12 : 1
        text: box.displayText
        font: box.font
        color: box.palette.buttonText
        opacity: box.enabled ? 1 : 0.3
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: ComboArrows { box: box }

    delegate: ItemDelegate {
        width: ListView.view ? ListView.view.width : box.width
        text: box.entryText(box.textRole ? (Array.isArray(box.model) ? modelData[box.textRole] : model[box.textRole]) : modelData)
        font.weight: box.currentIndex === index ? Font.DemiBold : Font.Normal
        highlighted: box.highlightedIndex === index
        hoverEnabled: box.hoverEnabled
    }
}
