import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// The user's preferences of the design window; each value is written as it is changed and the
// settings file is saved when the dialog closes.
Dialog {
    id: dialog
    objectName: "settingsDialog"
    property VgCanvas canvas

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: qsTr("Settings")
    standardButtons: Dialog.Close

    onClosed: systemConfigCtl.saveConfig()

    // The settings announce few of their changes, so the canvas is told as well.
    function write(name, value) {
        systemConfigCtl[name] = value
        if (canvas)
            canvas[name] = value
    }

    GridLayout {
        columns: 2
        columnSpacing: 12
        rowSpacing: 6

        Label { text: qsTr("Language") }
        ComboBox {
            objectName: "settingsLanguage"
            // In the settings' order; each language is named in itself, so it is found whatever is shown.
            model: [{ code: "en", name: "English" }, { code: "zh_CN", name: "简体中文" },
                    { code: "zh_TW", name: "繁體中文" }, { code: "de-de", name: "Deutsch" },
                    { code: "es-es", name: "Español" }, { code: "fr-fr", name: "Français" },
                    { code: "ja-jp", name: "日本語" }, { code: "it-it", name: "Italiano" },
                    { code: "tur-tur", name: "Türkçe" }]
            textRole: "name"
            currentIndex: systemConfigCtl.language
            onActivated: {
                systemConfigCtl.language = index
                vgApplication.changeLang(model[index].code)
            }
        }

        Label { text: qsTr("Unit") }
        ChoiceBox {
            objectName: "settingsUnit"
            context: "SettingsDialog"
            model: [QT_TR_NOOP("Millimetres"), QT_TR_NOOP("Inches")]
            currentIndex: vgApplication.unit
            onActivated: vgApplication.unit = index
        }

        Label { text: qsTr("Grid interval (mm)") }
        NumberField {
            objectName: "settingsGridInterval"
            from: 1
            to: 100
            decimals: 1
            value: systemConfigCtl.interval
            onEdited: {
                systemConfigCtl.interval = value
                if (dialog.canvas && dialog.canvas.backgroundGrid) {
                    dialog.canvas.backgroundGrid.interval = value
                    dialog.canvas.backgroundGrid.genPath()
                    dialog.canvas.update()
                }
            }
        }

        Label { text: qsTr("Click tolerance (pixels)") }
        SpinBox {
            objectName: "settingsClickTolerance"
            editable: true
            from: 1
            to: 100
            value: systemConfigCtl.clickTolerance
            onValueModified: {
                systemConfigCtl.clickTolerance = value
                vgApplication.setSelectTolerance(value)
            }
        }

        Label { text: qsTr("Arrow key step (mm)") }
        RowLayout {
            NumberField {
                objectName: "settingsArrow"
                from: 0.01
                to: 100
                value: systemConfigCtl.arrow
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Arrow key alone")
                onEdited: dialog.write("arrow", value)
            }
            NumberField {
                objectName: "settingsCtrlArrow"
                from: 0.01
                to: 100
                value: systemConfigCtl.ctrlArrow
                ToolTip.visible: hovered
                ToolTip.text: qsTr("With Ctrl")
                onEdited: dialog.write("ctrlArrow", value)
            }
            NumberField {
                objectName: "settingsShiftArrow"
                from: 0.01
                to: 100
                value: systemConfigCtl.shiftArrow
                ToolTip.visible: hovered
                ToolTip.text: qsTr("With Shift")
                onEdited: dialog.write("shiftArrow", value)
            }
        }

        Label { text: qsTr("Path planning") }
        ChoiceBox {
            objectName: "settingsPathPlanning"
            context: "SettingsDialog"
            model: [QT_TR_NOOP("Automatic"), QT_TR_NOOP("Near to far"), QT_TR_NOOP("Inside to outside"), QT_TR_NOOP("By layers")]
            currentIndex: vgApplication.pathPlanning
            onActivated: {
                vgApplication.pathPlanning = index
                systemConfigCtl.processingPathPlanning = index
            }
        }

        Label { text: qsTr("Engrave the selection only") }
        Switch {
            objectName: "settingsSelectionOnly"
            checked: vgApplication.isCutSelected
            ToolTip.visible: hovered
            ToolTip.text: qsTr("When enabled, the selected shape will be processed individually")
            onToggled: {
                vgApplication.isCutSelected = checked
                systemConfigCtl.onlyEngraveSelectedGraphic = checked
            }
        }

        Label { text: qsTr("Keep drawing with the same tool") }
        Switch {
            objectName: "settingsContinuousDrawing"
            checked: systemConfigCtl.continuousDrawing
            onToggled: dialog.write("continuousDrawing", checked)
        }

        Label { text: qsTr("Keep program logs") }
        Switch {
            objectName: "settingsSaveLogs"
            checked: systemConfigCtl.saveLogs
            onToggled: systemConfigCtl.saveLogs = checked
        }

        Label { text: qsTr("Send crash reports") }
        Switch {
            objectName: "settingsCrashReports"
            checked: systemConfigCtl.crashReportConsent
            onToggled: systemConfigCtl.crashReportConsent = checked
        }
    }
}
