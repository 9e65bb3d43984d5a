import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "MaterialRecords.js" as Records

// Making, changing and deleting one of the user's own materials: its name, its thickness, its
// picture and, per laser power, the cutting and engraving settings that a layer takes when the
// material is chosen. While an account is logged in, a picked picture is uploaded and a saved
// material goes to the account's cloud copy as well.
Dialog {
    id: editor
    objectName: "customMaterialDialog"
    // The record being changed; null for a new material.
    property var editing: null
    property string problem: ""
    // What the preview shows: the record's picture, or the one picked since the dialog opened.
    property string picture: ""
    // This opening's pick: its copy in the material picture folder and its address in the cloud.
    property string pickedCopy: ""
    property string uploadedUrl: ""
    property bool uploading: false
    property int uploadTimeoutMs: 3000
    property bool saved: false
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Math.min(parent ? parent.width - 20 : 560, 560)
    title: editing ? qsTr("Edit material") : qsTr("New material")
    // An upload in flight ends (at most after its time-out) before the dialog can close.
    closePolicy: uploading ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)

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
        saved = false
        pickedCopy = ""
        uploadedUrl = ""
        picture = Records.pictureSource(editing)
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
        if (pickedCopy !== "")
            form.picture = uploadedUrl !== "" ? uploadedUrl : pickedCopy
        var record = Records.record(form, editing)
        var stored = editing ? vgApplication.updateCustomMaterial(record) : vgApplication.addCustomMaterial(record)
        if (!stored) {
            problem = qsTr("The material could not be saved.")
            return
        }
        if (user.loginStatus)
            sendToCloud(record)
        saved = true
        close()
    }

    // A new material is added to the account; a changed one replaces the cloud's material of the
    // name it had, and one the cloud does not hold waits for the next login's sync.
    function sendToCloud(record) {
        if (!editing) {
            webCommon.saveMaterialData(record)
            return
        }
        var cloudId = Records.cloudId(vgApplication.getCloudCustomMaterialsDatabase(), editing.materialName)
        if (cloudId === undefined)
            return
        var cloudRecord = Object.assign({}, record)
        cloudRecord.id = cloudId
        webCommon.updateCustomMaterial(cloudRecord)
    }

    function toast(text, holdMs) { vgApplication.requesShowToast(text, holdMs) }

    // The picked file (a file URL) is copied into the material picture folder; the copy is
    // uploaded when an account is logged in.
    function pictureChosen(url) {
        dropPick()
        if (user.loginStatus) {
            uploading = true
            uploadTimeout.restart()
        }
        var copy = webCommon.copyMaterialImage(String(url))
        if (copy === "") {
            endUpload()
            toast(qsTr("The picture could not be copied; try again."), 2500)
            return
        }
        pickedCopy = copy
        picture = copy
    }

    function endUpload() {
        uploading = false
        uploadTimeout.stop()
    }

    // Forgets this opening's pick and removes its copy and its upload, which nothing keeps.
    function dropPick() {
        if (pickedCopy.indexOf("file:///") === 0)
            webCommon.deleteLocalMaterialImage(pickedCopy)
        if (uploadedUrl !== "")
            webCommon.deleteUploadedImages([uploadedUrl])
        pickedCopy = ""
        uploadedUrl = ""
        picture = Records.pictureSource(editing)
    }

    onClosed: {
        endUpload()
        if (!saved)
            dropPick()
    }

    Timer {
        id: uploadTimeout
        interval: editor.uploadTimeoutMs
        onTriggered: {
            editor.uploading = false
            editor.uploadedUrl = ""
            editor.toast(qsTr("The picture upload timed out; try again."), 2500)
        }
    }

    // Only the outcome of this dialog's own upload, not those of the login's sync.
    Connections {
        target: webCommon
        enabled: editor.uploading
        function onMaterialImageUploadFinished(success, fileUrl) {
            editor.endUpload()
            if (!success)
                return
            editor.uploadedUrl = fileUrl
            editor.toast(qsTr("The picture is uploaded."), 2000)
        }
        function onMaterialImageUploadFailed(error) {
            editor.endUpload()
            editor.uploadedUrl = ""
            editor.toast(error, 5000)
        }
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
            Label { text: qsTr("Picture") }
            Image {
                objectName: "customPicture"
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(128, 128)
                asynchronous: true
                source: editor.picture
            }
            RowLayout {
                FileChooserButton {
                    objectName: "customChoosePicture"
                    text: qsTr("Choose…")
                    enabled: !editor.uploading
                    chooserTitle: qsTr("Choose a picture")
                    fileTypes: [qsTr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg)")]
                    onChosen: editor.pictureChosen(fileUrl)
                }
                Label { objectName: "customUploading"; visible: editor.uploading; text: qsTr("Uploading…") }
            }
        }

        Label { text: qsTr("Per laser power: power %, speed mm/min and passes"); wrapMode: Text.Wrap; Layout.fillWidth: true }
        RowLayout {
            spacing: Theme.spacing
            Label { text: qsTr("Laser"); Layout.preferredWidth: 90 }
            Label { text: qsTr("Cut"); Layout.preferredWidth: 3 * 56 + 8 }
            Label { text: qsTr("Engrave") }
        }
        Repeater {
            model: rows
            delegate: RowLayout {
                spacing: Theme.spacing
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
            color: Theme.problemText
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
                enabled: !editor.uploading
                onClicked: {
                    var doomed = editor.editing
                    deleteQuestion.ask(qsTr("Delete material"), qsTr("Delete \"%1\"?").arg(doomed.materialName), function() {
                        vgApplication.deleteCustomMaterial(doomed.id)
                        editor.close()
                    })
                }
            }
            Button { objectName: "customSave"; text: qsTr("Save"); highlighted: true; enabled: !editor.uploading; onClicked: editor.save() }
            Button { objectName: "customCancel"; text: qsTr("Cancel"); enabled: !editor.uploading; onClicked: editor.close() }
        }
    }

    ConfirmDialog { id: deleteQuestion; objectName: "customDeleteQuestion" }
}
