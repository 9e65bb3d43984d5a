import QtQuick 2.15
import QtQuick.Controls 2.15

// A combo box of fixed choices whose model holds the untranslated texts (marked with
// QT_TRANSLATE_NOOP in `context`) and which translates them where they are shown. A language
// switch then leaves the model as it was and the box on its entry, where a box whose model is
// translated gets a new model and falls back to its first entry. A text cut by a narrow box shows
// whole on hover.
ComboBox {
    id: box
    // The translation context of the model's texts: the document that marks them.
    property string context
    // The text shown for an entry of the model.
    function entryText(entry) { return qsTranslate(context, entry) }

    displayText: currentIndex >= 0 ? entryText(currentText) : ""
    ToolTip.visible: hovered && contentItem.implicitWidth > contentItem.width
    ToolTip.text: displayText

    delegate: ItemDelegate {
        width: ListView.view ? ListView.view.width : box.width
        text: box.entryText(modelData)
        font.weight: box.currentIndex === index ? Font.DemiBold : Font.Normal
        highlighted: box.highlightedIndex === index
        hoverEnabled: box.hoverEnabled
    }
}
