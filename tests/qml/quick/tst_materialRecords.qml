import QtQuick 2.15
import QtTest 1.15
import "qrc:/MaterialRecords.js" as Records

TestCase {
    name: "MaterialRecords"

    function setting(text) { return Records.settingFields(text) }
    function formWith(changes) {
        var form = { name: "Birch ply", thickness: "4", nonStandard: false,
                     rows: [{ power: "10W", cut: setting("80/400/3"), engrave: setting("30/2000/1") }] }
        for (var key in changes)
            form[key] = changes[key]
        return form
    }

    function test_formErrors_data() {
        return [
            { tag: "complete", form: formWith({}), error: "" },
            { tag: "engrave only", form: formWith({ rows: [{ power: "10W", cut: setting(""), engrave: setting("30/2000/1") }] }), error: "" },
            { tag: "non-standard thickness", form: formWith({ thickness: "", nonStandard: true }), error: "" },
            { tag: "no name", form: formWith({ name: "  " }), error: "Give the material a name." },
            { tag: "no thickness", form: formWith({ thickness: "" }), error: "Give the thickness in mm, or mark it non-standard." },
            { tag: "zero thickness", form: formWith({ thickness: "0" }), error: "Give the thickness in mm, or mark it non-standard." },
            { tag: "no rows", form: formWith({ rows: [] }), error: "Add the settings for at least one laser power." },
            { tag: "no power", form: formWith({ rows: [{ power: " ", cut: setting("80/400/3"), engrave: setting("") }] }),
              error: "Every row needs its laser power, such as 10W." },
            { tag: "same power twice", form: formWith({ rows: [{ power: "10W", cut: setting("80/400/3"), engrave: setting("") },
                                                               { power: "10W", cut: setting(""), engrave: setting("30/2000/1") }] }),
              error: "The laser power 10W has two rows." },
            { tag: "nothing for a power", form: formWith({ rows: [{ power: "10W", cut: setting(""), engrave: setting("") }] }),
              error: "Give a cutting or an engraving setting for 10W." },
            { tag: "power above 100", form: formWith({ rows: [{ power: "10W", cut: setting("120/400/3"), engrave: setting("") }] }),
              error: "The cutting power must be 0 to 100 %." },
            { tag: "half a setting", form: formWith({ rows: [{ power: "10W", cut: setting(""), engrave: { power: "30", speed: "", passes: "" } }] }),
              error: "The engraving speed must be above 0." },
            { tag: "fractional passes", form: formWith({ rows: [{ power: "10W", cut: setting("80/400/1.5"), engrave: setting("") }] }),
              error: "The cutting passes must be a whole number from 1 to 100." },
        ]
    }
    function test_formErrors(row) {
        compare(Records.formError(row.form), row.error)
    }

    // A saved record reads back into the same form, and an edit keeps the record's id and other keys.
    function test_recordRoundTrip() {
        var base = { id: "0b9c", materialImg: "file:///m.png", thumbnail: "t.png" }
        var record = Records.record(formWith({ rows: [{ power: " 10W Diode ", cut: setting(""), engrave: setting("30/2000/1") }] }), base)
        compare(record.id, "0b9c")
        compare(record.materialImg, "file:///m.png")
        compare(record.thumbnail, "t.png")
        compare(record.materialName, "Birch ply")
        compare(record.thickness, 4)
        compare(record.thicknessState, 0)
        compare(record.sizeState, 1)
        compare(record.paramList, [{ power: "10W Diode", cut: "", engrave: "30/2000/1" }])
        var form = Records.form(record)
        compare(form.name, "Birch ply")
        compare(form.thickness, "4")
        compare(form.rows[0].engrave, { power: "30", speed: "2000", passes: "1" })
        compare(form.rows[0].cut, { power: "", speed: "", passes: "" })
    }

    // A newly picked picture replaces the record's own and drops the thumbnail that would hide it.
    function test_pickedPictureReplacesThePicture() {
        var form = formWith({})
        form.picture = "https://files.test/new.png"
        var record = Records.record(form, { id: "0b9c", materialImg: "file:///m.png", thumbnail: "t.png" })
        compare(record.materialImg, "https://files.test/new.png")
        compare(record.thumbnail, undefined)
        compare(Records.pictureSource(record), "https://files.test/new.png")
    }

    function test_pictureSource_data() {
        return [
            { tag: "thumbnail first", record: { thumbnail: "https://f.test/t.png", materialImg: "file:///m.png" }, source: "https://f.test/t.png" },
            { tag: "empty thumbnail", record: { thumbnail: "", materialImg: "file:///m.png" }, source: "file:///m.png" },
            { tag: "bare local path", record: { materialImg: "/home/u/m.png" }, source: "file:///home/u/m.png" },
            { tag: "none", record: { materialName: "Oak" }, source: "" },
            { tag: "no record", record: null, source: "" },
        ]
    }
    function test_pictureSource(row) {
        compare(Records.pictureSource(row.record), row.source)
    }

    function test_cloudId() {
        var cloud = { data: [{ id: 7, materialName: "Oak" }, { materialName: "Ash" }, { id: 9, materialName: "Ash" }] }
        compare(Records.cloudId(cloud, "Oak"), 7)
        compare(Records.cloudId(cloud, "Ash"), 9)
        compare(Records.cloudId(cloud, "oak"), undefined)
        compare(Records.cloudId({}, "Oak"), undefined)
    }

    function test_nonStandardThickness() {
        var record = Records.record(formWith({ thickness: "", nonStandard: true }), null)
        compare(record.thicknessState, 1)
        compare(record.thickness, -1)
        compare(record.id, undefined)
        compare(Records.form(record).thickness, "")
        verify(Records.form(record).nonStandard)
    }

    // The machine's power text as the record names it, which the application turns back.
    function test_powerLabel_data() {
        return [
            { tag: "plain", text: "10", label: "10W" },
            { tag: "typed", text: "2-IR", label: "2W IR" },
            { tag: "fraction", text: "5.5-Diode", label: "5.5W Diode" },
            { tag: "none", text: "", label: "" },
        ]
    }
    function test_powerLabel(row) {
        compare(Records.powerLabel(row.text), row.label)
    }
}
