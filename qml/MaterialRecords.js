.pragma library
// The user's own materials as the editor fills them in: a record of name, thickness and one row
// of cutting and engraving settings per laser power, each setting written "power/speed/passes".

// The laser power text of the machine ("10", "10-Diode") as a record names it ("10W", "10W Diode").
function powerLabel(powerString) {
    var text = String(powerString || "")
    if (text === "")
        return ""
    var dash = text.indexOf("-")
    return dash < 0 ? text + "W" : text.substring(0, dash) + "W " + text.substring(dash + 1)
}

// {power, speed, passes} of a setting text; empty fields for none.
function settingFields(text) {
    var parts = String(text || "").split("/")
    if (parts.length < 3)
        return { power: "", speed: "", passes: "" }
    return { power: parts[0].trim(), speed: parts[1].trim(), passes: parts[2].trim() }
}

function isBlank(setting) {
    return setting.power === "" && setting.speed === "" && setting.passes === ""
}

function settingText(setting) {
    return isBlank(setting) ? "" : [setting.power, setting.speed, setting.passes].join("/")
}

// Why a setting cannot be kept, or "" when it can (a blank one means none of that kind).
function settingError(setting, what) {
    if (isBlank(setting))
        return ""
    var power = Number(setting.power)
    var speed = Number(setting.speed)
    var passes = Number(setting.passes)
    if (setting.power === "" || !(power >= 0 && power <= 100))
        return qsTranslate("MaterialRecords", "The %1 power must be 0 to 100 %.").arg(what)
    if (setting.speed === "" || !(speed > 0))
        return qsTranslate("MaterialRecords", "The %1 speed must be above 0.").arg(what)
    if (setting.passes === "" || !(passes >= 1 && passes <= 100 && Math.floor(passes) === passes))
        return qsTranslate("MaterialRecords", "The %1 passes must be a whole number from 1 to 100.").arg(what)
    return ""
}

// form: {name, thickness (text), nonStandard, rows: [{power, cut: setting, engrave: setting}]}.
// Why it cannot be saved, or "".
function formError(form) {
    if (String(form.name).trim() === "")
        return qsTranslate("MaterialRecords", "Give the material a name.")
    if (!form.nonStandard && !(Number(form.thickness) > 0 && form.thickness !== ""))
        return qsTranslate("MaterialRecords", "Give the thickness in mm, or mark it non-standard.")
    if (form.rows.length === 0)
        return qsTranslate("MaterialRecords", "Add the settings for at least one laser power.")
    var powers = {}
    for (var i = 0; i < form.rows.length; ++i) {
        var row = form.rows[i]
        var power = String(row.power).trim()
        if (power === "")
            return qsTranslate("MaterialRecords", "Every row needs its laser power, such as 10W.")
        if (powers[power])
            return qsTranslate("MaterialRecords", "The laser power %1 has two rows.").arg(power)
        powers[power] = true
        if (isBlank(row.cut) && isBlank(row.engrave))
            return qsTranslate("MaterialRecords", "Give a cutting or an engraving setting for %1.").arg(power)
        var error = settingError(row.cut, qsTranslate("MaterialRecords", "cutting")) ||
                    settingError(row.engrave, qsTranslate("MaterialRecords", "engraving"))
        if (error !== "")
            return error
    }
    return ""
}

// The record of a valid form (form.picture, when given, is a newly picked picture); base is the
// record being edited (its id and other keys are kept), or null for a new material.
function record(form, base) {
    var result = {}
    if (base)
        for (var key in base)
            result[key] = base[key]
    result.materialName = String(form.name).trim()
    result.thicknessState = form.nonStandard ? 1 : 0
    result.thickness = form.nonStandard ? -1 : Number(form.thickness)
    result.materialLength = 0
    result.materialWidth = 0
    result.sizeState = 1
    // A newly picked picture replaces the record's own, and the thumbnail that would hide it.
    if (form.picture !== undefined) {
        result.materialImg = form.picture
        delete result.thumbnail
    }
    if (result.materialImg === undefined)
        result.materialImg = ""
    result.paramList = form.rows.map(function(row) {
        return { power: String(row.power).trim(), cut: settingText(row.cut), engrave: settingText(row.engrave) }
    })
    return result
}

// The form of a stored record, for editing.
function form(stored) {
    return {
        name: stored.materialName || "",
        thickness: stored.thicknessState === 1 ? "" : String(stored.thickness === undefined ? "" : stored.thickness),
        nonStandard: stored.thicknessState === 1,
        rows: (stored.paramList || []).map(function(row) {
            return { power: row.power || "", cut: settingFields(row.cut), engrave: settingFields(row.engrave) }
        })
    }
}

// What an image shows for a record: its thumbnail before its own picture; a bare local path
// becomes a file URL, which an image resolves as it stands.
function pictureSource(stored) {
    var text = String((stored && (stored.thumbnail || stored.materialImg)) || "")
    return text.charAt(0) === "/" ? "file://" + text : text
}

// The cloud's id of the material of that name in the cloud materials object, or undefined.
function cloudId(cloud, name) {
    var list = cloud && Array.isArray(cloud.data) ? cloud.data : []
    for (var i = 0; i < list.length; ++i) {
        if (list[i] && list[i].materialName === name && list[i].id !== undefined)
            return list[i].id
    }
    return undefined
}
