import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "MaterialRecords.js" as Records

// Making, changing and deleting one of the user's own materials: its name, its thickness and, per
// laser power, the cutting and engraving settings that a layer takes when the material is chosen.
Dialog {
    id: editor
    objectName: "customMaterialDialog"
    // The record being changed; null for a new material.
    property var editing: null
    property string problem: ""
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Math.min(parent ? parent.width - 20 : 560, 560)
    title: editing ? qsTr("Edit material") : qsTr("New material")

    function createNew() {
        editing = null
        fill({ name: "", thickness: "3", nonStandard: false,
               rows: [{ power: Records.powerLabel(deviceCtl.getPowerString()),
                        cut: Records.settingFields(""), engrave: Records.settingFields("") }] })
        open()
    }

    function edit(stored) {
        editing = stored
        fill(Records.form(stored))
        open()
    }

    function fill(form) {
        problem = ""
        nameField.text = form.name
        thicknessField.text = form.thickness
        nonStandard.checked = form.nonStandard
        rows.clear()
        form.rows.forEach(function(row) { addRow(row.power, row.cut, row.engrave) })
    }

    function addRow(power, cut, engrave) {
        rows.append({ power: power, cutPower: cut.power, cutSpeed: cut.speed, cutPasses: cut.passes,
                      engravePower: engrave.power, engraveSpeed: engrave.speed, engravePasses: engrave.passes })
    }

    function currentForm() {
        var list = []
        for (var i = 0; i < rows.count; ++i) {
            var r = rows.get(i)
            list.push({ power: r.power,
                        cut: { power: r.cutPower, speed: r.cutSpeed, passes: r.cutPasses },
                        engrave: { power: r.engravePower, speed: r.engraveSpeed, passes: r.engravePasses } })
        }
        return { name: nameField.text, thickness: thicknessField.text, nonStandard: nonStandard.checked, rows: list }
    }

    function save() {
        var form = currentForm()
        problem = Records.formError(form)
        if (problem !== "")
            return
        var record = Records.record(form, editing)
        var saved = editing ? vgApplication.updateCustomMaterial(record) : vgApplication.addCustomMaterial(record)
        if (!saved) {
            problem = qsTr("The material could not be saved.")
            return
        }
        close()
    }

    ListModel { id: rows }

    // One field of a settings row, written back to the row as it is typed.
    component Cell: TextField {
        property int row
        property string role
        Layout.preferredWidth: 56
        onTextEdited: rows.setProperty(row, role, text)
    }

    ColumnLayout {
        width: editor.availableWidth
        spacing: 6
        GridLayout {
            columns: 3
            Label { text: qsTr("Name") }
            TextField { id: nameField; objectName: "customName"; Layout.columnSpan: 2; Layout.fillWidth: true; maximumLength: 60 }
            Label { text: qsTr("Thickness (mm)") }
            TextField {
                id: thicknessField
                objectName: "customThickness"
                Layout.preferredWidth: 70
                enabled: !nonStandard.checked
                validator: DoubleValidator { bottom: 0; top: 1000 }
            }
            CheckBox { id: nonStandard; objectName: "customNonStandard"; text: qsTr("Non-standard") }
        }

        Label { text: qsTr("Per laser power: power %, speed mm/min and passes"); wrapMode: Text.Wrap; Layout.fillWidth: true }
        RowLayout {
            spacing: 4
            Label { text: qsTr("Laser"); Layout.preferredWidth: 90 }
            Label { text: qsTr("Cut"); Layout.preferredWidth: 3 * 56 + 8 }
            Label { text: qsTr("Engrave") }
        }
        Repeater {
            model: rows
            delegate: RowLayout {
                spacing: 4
                readonly property int row: index
                Cell { row: parent.row; objectName: "customPower_" + row; role: "power"; text: model.power; Layout.preferredWidth: 90 }
                Cell { row: parent.row; objectName: "customCutPower_" + row; role: "cutPower"; text: model.cutPower }
                Cell { row: parent.row; objectName: "customCutSpeed_" + row; role: "cutSpeed"; text: model.cutSpeed }
                Cell { row: parent.row; objectName: "customCutPasses_" + row; role: "cutPasses"; text: model.cutPasses }
                Cell { row: parent.row; objectName: "customEngravePower_" + row; role: "engravePower"; text: model.engravePower }
                Cell { row: parent.row; objectName: "customEngraveSpeed_" + row; role: "engraveSpeed"; text: model.engraveSpeed }
                Cell { row: parent.row; objectName: "customEngravePasses_" + row; role: "engravePasses"; text: model.engravePasses }
                Button { objectName: "customRemovePower_" + row; text: "✕"; onClicked: rows.remove(row) }
            }
        }
        Button {
            objectName: "customAddPower"
            text: qsTr("Add a laser power")
            onClicked: editor.addRow("", Records.settingFields(""), Records.settingFields(""))
        }
        Label {
            objectName: "customProblem"
            Layout.fillWidth: true
            visible: editor.problem !== ""
            color: "firebrick"
            wrapMode: Text.Wrap
            text: editor.problem
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "customDelete"
                text: qsTr("Delete")
                // A material the open design uses stays listed while the design holds it.
                visible: editor.editing !== null && editor.editing.isProject === undefined
                onClicked: {
                    var doomed = editor.editing
                    deleteQuestion.ask(qsTr("Delete material"), qsTr("Delete \"%1\"?").arg(doomed.materialName), function() {
                        vgApplication.deleteCustomMaterial(doomed.id)
                        editor.close()
                    })
                }
            }
            Button { objectName: "customSave"; text: qsTr("Save"); highlighted: true; onClicked: editor.save() }
            Button { objectName: "customCancel"; text: qsTr("Cancel"); onClicked: editor.close() }
        }
    }

    ConfirmDialog { id: deleteQuestion; objectName: "customDeleteQuestion" }
}
