import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.impl 2.15

// A combo box's arrows as the style draws them, faded in their own colour while the box is off
// rather than by their opacity: a picture drawn at part opacity is another drawing state, which
// software OpenGL compiles on the window's first frame.
ColorImage {
    required property ComboBox box
    x: box.mirrored ? box.padding : box.width - width - box.padding
    y: box.topPadding + (box.availableHeight - height) / 2
    color: Theme.faded(box.palette.dark, box.enabled ? 1 : 0.3)
    defaultColor: Theme.comboArrows
    source: "qrc:/qt-project.org/imports/QtQuick/Controls.2/images/double-arrow.png"
}
