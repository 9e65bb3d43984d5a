import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// Position, size, angle, corner radius and layer of the selection, in millimetres or inches,
// and the font and spacing of a selected text or of the Text tool's next text; a selected
// picture offers its cut-out and cropping dialogs.
// Every edit of the selection is one undoable step.
ToolBar {
    id: bar
    objectName: "propertyBar"
    property VgCanvas canvas
    readonly property VgSelect select: canvas ? canvas.select : null
    property var project: null
    // The usage reporter the picture dialogs tell why they ask for a login.
    property AnalyticsReporter reporter: null
    readonly property bool hasSelection: project !== null && project.selectedShapes.length > 0
    // The selection's box in work-area millimetres.
    readonly property rect work: select && hasSelection ? canvas.getOriginRect(select.selectBoundingRect) : Qt.rect(0, 0, 0, 0)
    readonly property int unit: vgApplication.unit
    readonly property string unitName: unit === 1 ? qsTr("in") : qsTr("mm")

    function shown(mm) { return vgApplication.getMm2Unit(mm, unit) }
    function typed(value) { return vgApplication.getUnit2Mm(unit, value) }
    // The selection mapped onto a box given in work-area millimetres.
    function place(x, y, width, height) {
        select.setSelectBoundingRect(canvas.getTransformRect(Qt.rect(x, y, width, height)))
    }
    function resize(width, height) {
        if (lockRatio.checked && work.width > 0 && work.height > 0) {
            if (width !== work.width)
                height = work.height * width / work.width
            else
                width = work.width * height / work.height
        }
        place(work.x, work.y, width, height)
    }

    // The selection's layer and the radius offer follow the selection and every undo step.
    property int selectionLayer: -1
    property bool radiusOffered: false
    property int radius: 0
    function refresh() {
        selectionLayer = hasSelection ? project.getSelectedLayerIndex() : -1
        radiusOffered = hasSelection && vgApplication.checkSelectShapesEnableCornerRadius()
        // A rectangle shows its radius when all four corners share it.
        radius = vgApplication.checkRectangleRadius() ? vgApplication.getRectangleRadius()[0] : 0
        textRevision += 1
    }
    onHasSelectionChanged: refresh()
    Connections {
        target: bar.select
        function onSelectedChanged() { bar.refresh() }
    }
    Connections {
        target: vgApplication
        function onIsUndoEnableChanged() { bar.refresh() }
        function onOnCurrTextChanged() { bar.refresh() }
    }

    // The text whose settings the bar shows: the one selected text, or while the Text tool is
    // chosen the template its next text is made from.
    readonly property bool textTool: canvas !== null && (canvas.state === "Text" || canvas.state === "Edit Text")
    readonly property var textShape: {
        const current = vgApplication.currText
        if (!current)
            return null
        if (textTool)
            return current
        return project !== null && project.selectedShapes.length === 1 && project.selectedShapes[0] === current ? current : null
    }
    // The text's setters do not all announce themselves: the fields read again at each refresh.
    property int textRevision: 0
    function textValue(read) { return textRevision >= 0 && textShape ? read(textShape) : 0 }
    function setText(family, size, letterSpace, lineSpace) {
        if (!vgApplication.setTextSettings(family, size, letterSpace, lineSpace))
            vgApplication.requesShowToast(qsTr("Those text settings are out of range"), 3000)
        refresh()
    }
    Connections {
        target: layerModel
        function onModelReset() { bar.refresh() }
        function onRowsMoved() { bar.refresh() }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 6

        ChoiceBox {
            objectName: "unitSelector"
            context: "PropertyBar"
            model: [QT_TR_NOOP("mm"), QT_TR_NOOP("inch")]
            currentIndex: bar.unit
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Unit of lengths")
            onActivated: vgApplication.unit = index
        }

        RowLayout {
            enabled: bar.hasSelection
            spacing: Theme.spacing

            Label { text: "X" }
            NumberField {
                objectName: "propX"
                value: bar.shown(bar.work.x)
                onEdited: bar.place(bar.typed(value), bar.work.y, bar.work.width, bar.work.height)
            }
            Label { text: "Y" }
            NumberField {
                objectName: "propY"
                value: bar.shown(bar.work.y)
                onEdited: bar.place(bar.work.x, bar.typed(value), bar.work.width, bar.work.height)
            }
            Label { text: qsTr("W") }
            NumberField {
                objectName: "propWidth"
                from: 0.01
                value: bar.shown(bar.work.width)
                onEdited: bar.resize(bar.typed(value), bar.work.height)
            }
            ToolTipButton {
                id: lockRatio
                objectName: "lockRatio"
                checkable: true
                checked: true
                icon.source: checked ? "image/property/lock.svg" : "image/property/unlock.svg"
                tip: qsTr("Keep the ratio of width and height")
            }
            Label { text: qsTr("H") }
            NumberField {
                objectName: "propHeight"
                from: 0.01
                value: bar.shown(bar.work.height)
                onEdited: bar.resize(bar.work.width, bar.typed(value))
            }
            Label { text: bar.unitName }

            ToolSeparator {}

            Label { text: qsTr("Angle") }
            NumberField {
                objectName: "propAngle"
                implicitWidth: 60
                from: -360
                to: 360
                decimals: 1
                value: bar.select ? bar.select.selectedAngle : 0
                onEdited: bar.select.selectedAngle = value
            }

            Label {
                text: qsTr("Radius")
                visible: bar.radiusOffered && !bar.textShape
            }
            WhenShown {
                visible: bar.radiusOffered && !bar.textShape
                sourceComponent: Component {
                    SpinBox {
                        objectName: "propRadius"
                        editable: true
                        from: 0
                        to: 100
                        value: bar.radius
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Corner radius in millimetres")
                        onValueModified: vgApplication.setRadiusOfSelectShapes(value)
                    }
                }
            }

            ToolSeparator {}

            Label { text: qsTr("Layer") }
            ComboBox {
                id: layerBox
                objectName: "propLayer"
                indicator: ComboArrows { box: layerBox }
                model: layerModel
                textRole: "Name"
                currentIndex: bar.selectionLayer
                Layout.preferredWidth: 130
                onActivated: vgApplication.switchLayer(index)
            }
        }

        // Made when a text is first chosen or the Text tool first taken.
        WhenShown {
            objectName: "textSettings"
            visible: bar.textShape !== null
            sourceComponent: Component {
                RowLayout {
                    spacing: Theme.spacing

                    ToolSeparator {}

                    ComboBox {
                        objectName: "textFont"
                        model: fontModel
                        textRole: "FontName"
                        Layout.preferredWidth: 150
                        readonly property string family: bar.textValue(function(t) { return t.getFontString() }) || ""
                        currentIndex: fontModel.indexOf(family)
                        displayText: family
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Font")
                        onActivated: bar.setText(fontModel.at(index), textSize.value, letterSpace.value, lineSpace.value)
                    }
                    NumberField {
                        id: textSize
                        objectName: "textSize"
                        implicitWidth: Theme.coordinateFieldWidth
                        decimals: 0
                        from: 1
                        to: 2000
                        value: bar.textValue(function(t) { return t.getTextSize() })
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Text size")
                        onEdited: bar.setText(bar.textShape.getFontString(), value, letterSpace.value, lineSpace.value)
                    }
                    NumberField {
                        id: letterSpace
                        objectName: "textLetterSpace"
                        implicitWidth: Theme.coordinateFieldWidth
                        decimals: 1
                        from: -100
                        to: 1000
                        value: bar.textValue(function(t) { return t.getLetterSpace() })
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Letter spacing")
                        onEdited: bar.setText(bar.textShape.getFontString(), textSize.value, value, lineSpace.value)
                    }
                    NumberField {
                        id: lineSpace
                        objectName: "textLineSpace"
                        implicitWidth: Theme.coordinateFieldWidth
                        decimals: 1
                        from: -100
                        to: 1000
                        value: bar.textValue(function(t) { return t.getLineSpace() })
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Line spacing")
                        onEdited: bar.setText(bar.textShape.getFontString(), textSize.value, letterSpace.value, value)
                    }
                }
            }
        }

        // A single selected picture shape opens the picture editing dialogs, made on first use.
        WhenShown {
            objectName: "pictureTools"
            visible: bar.picture !== null
            sourceComponent: Component {
                RowLayout {
                    spacing: Theme.spacing

                    ToolSeparator {}

                    ToolButton {
                        objectName: "smartCutoutButton"
                        visible: !disableTovrin
                        text: qsTr("Smart cutout")
                        onClicked: bar.openPictureDialog("cutout", "SmartCutoutDialog.qml", { reporter: bar.reporter })
                    }
                    ToolButton {
                        objectName: "imageCroppingButton"
                        text: qsTr("Image cropping")
                        onClicked: bar.openPictureDialog("crop", "ImageCropDialog.qml", {})
                    }
                }
            }
        }

        Item { Layout.fillWidth: true }
    }

    readonly property var picture: hasSelection && project.selectedShapes.length === 1
                                   && vgApplication.currImage === project.selectedShapes[0] ? project.selectedShapes[0] : null
    property var pictureDialogs: ({})
    function openPictureDialog(name, document, properties) {
        if (!pictureDialogs[name])
            pictureDialogs[name] = Qt.createComponent(document).createObject(bar, properties)
        pictureDialogs[name].openFor(picture)
    }
}
