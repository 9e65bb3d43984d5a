import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "MaterialRecords.js" as Records

// A material from the library (by category, material and thickness, for the laser in use) or
// from the user's own materials, which are made and changed here too, sets the speed, power and
// passes of the current layer or of all layers.
ColumnLayout {
    id: materials
    property var library: []
    property var custom: []
    readonly property bool customChosen: category.currentIndex === library.length
    // The entry of the user's own materials after the library's categories, translated where shown.
    readonly property string ownMaterials: QT_TR_NOOP("My materials")
    spacing: Theme.spacing

    function reload() {
        var db = vgApplication.getMaterialsDatabase()
        library = db && db.data ? db.data : []
        var own = vgApplication.getCustomMaterialsDatabase()
        custom = own && own.data ? own.data : []
    }

    function categoryNames() {
        var names = library.map(function(c) { return c.nameEn })
        if (custom.length > 0)
            names.push(ownMaterials)
        return names
    }

    // The materials of the chosen category, one entry per name: {name, code, thicknesses, record,
    // picture}.
    function materialEntries() {
        var entries = []
        if (customChosen) {
            custom.forEach(function(record) {
                var thickness = record.thicknessState === 1 ? "-1" : String(record.thickness)
                entries.push({ name: record.materialName, code: 0, thicknesses: [thickness], record: record,
                               picture: Records.pictureSource(record) })
            })
            return entries
        }
        var chosen = library[category.currentIndex]
        if (!chosen)
            return entries
        var byCode = {}
        chosen.materials.forEach(function(m) {
            var entry = byCode[m.nameCode]
            if (!entry) {
                // The picture's copy on disk, kept by the material picture cache (offline too).
                entry = { name: m.nameEn, code: Number(m.nameCode), thicknesses: [], record: null,
                          picture: materialImageCache.getLocalImagePath(m.nameCn) }
                byCode[m.nameCode] = entry
                entries.push(entry)
            }
            entry.thicknesses.push(String(m.thickness))
        })
        return entries
    }

    function selection() {
        var entry = materialName.entries[materialName.currentIndex]
        if (!entry)
            return ""
        var thickness = thickness_.thicknessValue
        if (customChosen)
            return vgApplication.buildCustomMaterialJson(entry.record, thickness, "-1", allLayers.checked)
        return vgApplication.buildMaterialJson(entry.code, thickness, "-1", allLayers.checked)
    }

    function apply() {
        var entry = materialName.entries[materialName.currentIndex]
        var json = selection()
        if (!entry || json === "")
            return
        var categoryName = customChosen ? "" : library[category.currentIndex].nameEn
        if (vgApplication.checkMaterialValidity(entry.code, categoryName) === 1) {
            const warning = blueLightWarning.made()
            warning.selection = json
            warning.open()
            return
        }
        vgApplication.updateMaterial(json)
    }

    Component.onCompleted: reload()
    Connections {
        target: deviceCtl
        function onPowerIndexChanged() { materials.reload() }
    }
    Connections {
        target: vgApplication
        function onCustomMaterialRefresh() { materials.reload() }
        function onMaterialsDatabaseChanged() { materials.reload() }
        function onRequestUpdateMaterialParams(index) {
            const question = powerQuestion.made()
            question.powerIndex = index
            question.open()
        }
    }
    // The account's copy changed: a save, an update or a deletion went through, or a login synced.
    Connections {
        target: webCommon
        function onMaterialSaveFinished(success, message) {
            if (success)
                materials.reload()
        }
        function onCloudMaterialUpdate() { materials.reload() }
        // A changed own material goes to the cloud after its dialog closed: the answer is told here.
        function onMaterialUpdateFinished(success, message) {
            if (success)
                vgApplication.requesShowToast(qsTr("The material is updated in the cloud"), 3000)
            else
                vgApplication.requesShowToast(qsTr("The cloud refused the changed material"), 5000)
        }
        function onMaterialUpdateFailed(error) {
            vgApplication.requesShowToast(qsTr("The changed material could not reach the cloud"), 5000)
        }
        function onDeleteCloudMaterialFail(error) {
            vgApplication.requesShowToast(qsTr("The material could not be deleted from the cloud: %1").arg(error), 5000)
        }
    }

    Label { text: qsTr("Material"); font.bold: true }
    Label {
        objectName: "currentMaterial"
        Layout.fillWidth: true
        elide: Text.ElideRight
        text: vgApplication.materialString
    }
    ChoiceBox {
        id: category
        objectName: "materialCategory"
        Layout.fillWidth: true
        model: materials.categoryNames()
        // The library's names are shown as they are.
        function entryText(entry) { return entry === materials.ownMaterials ? qsTr(entry) : entry }
    }
    ChoiceBox {
        id: materialName
        objectName: "materialName"
        Layout.fillWidth: true
        readonly property var entries: { category.currentIndex; return materials.materialEntries() }
        model: entries
        textRole: "name"
        delegate: ItemDelegate {
            width: materialName.width
            text: modelData.name
            highlighted: materialName.highlightedIndex === index
            icon.source: modelData.picture
            // The picture as it is, not tinted like a symbol.
            icon.color: Theme.clear
            icon.width: 32
            icon.height: 32
        }
    }
    Image {
        objectName: "materialPicture"
        readonly property var entry: materialName.entries[materialName.currentIndex]
        Layout.preferredWidth: 96
        Layout.preferredHeight: 96
        visible: source.toString() !== ""
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(192, 192)
        asynchronous: true
        source: entry ? entry.picture : ""
    }
    ChoiceBox {
        id: thickness_
        objectName: "materialThickness"
        Layout.fillWidth: true
        // The thicknesses as the records hold them; "-1" stands for a non-standard one.
        model: {
            var entry = materialName.entries[materialName.currentIndex]
            return entry ? entry.thicknesses : []
        }
        function entryText(entry) { return entry === "-1" ? qsTr("Non-standard") : entry }
        displayText: currentText === "" || currentText === "-1" ? entryText(currentText) : currentText + " mm"
        readonly property string thicknessValue: currentText
    }
    RowLayout {
        CheckBox { id: allLayers; objectName: "materialAllLayers"; text: qsTr("All layers") }
        Button {
            objectName: "applyMaterial"
            text: qsTr("Use")
            enabled: materialName.currentIndex >= 0 && thickness_.currentIndex >= 0
            onClicked: materials.apply()
        }
    }
    RowLayout {
        Button {
            objectName: "newMaterial"
            text: qsTr("New material…")
            onClicked: customEditor.made().createNew()
        }
        Button {
            objectName: "editMaterial"
            text: qsTr("Edit…")
            visible: materials.customChosen && materialName.currentIndex >= 0
            onClicked: customEditor.made().edit(materialName.entries[materialName.currentIndex].record)
        }
    }

    FirstUse {
        id: customEditor
        document: "CustomMaterialDialog.qml"
    }

    FirstUse {
        id: blueLightWarning
        sourceComponent: Component {
            Dialog {
                id: warning
                objectName: "blueLightWarning"
                property string selection
                parent: Overlay.overlay
                anchors.centerIn: parent
                modal: true
                title: qsTr("Metal and blue light")
                standardButtons: Dialog.Ok | Dialog.Cancel
                width: Theme.dialogWidth
                Label {
                    width: warning.availableWidth
                    wrapMode: Text.Wrap
                    text: qsTr("A blue (diode) laser cannot mark polished or mirrored metal, and the reflected beam can harm the laser. Use a coated or anodized surface, or spray it first.")
                }
                onAccepted: vgApplication.updateMaterial(selection)
            }
        }
    }

    FirstUse {
        id: powerQuestion
        sourceComponent: Component {
            Dialog {
                id: question
                objectName: "materialPowerQuestion"
                property int powerIndex: -1
                parent: Overlay.overlay
                anchors.centerIn: parent
                modal: true
                standardButtons: Dialog.Yes | Dialog.No
                width: Theme.dialogWidth
                Label { width: question.availableWidth; wrapMode: Text.Wrap; text: qsTr("Automatically fill engraving parameters based on the current device?") }
                onAccepted: vgApplication.updateProjectPower(powerIndex, true)
            }
        }
    }
}
