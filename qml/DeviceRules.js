.pragma library
.import org.Vg.qml 1.0 as Vg
// What the engraver side of the window allows and says: which controls work in which engraver
// state, the texts of the engraver's error numbers, the remaining-time text and the program each
// kind of frame is made by. Pure functions, so that one table decides and the tests read it.

// The frame kinds offered, in the chooser's order.
var FrameRectangle = 0
var FrameHull = 1
var FrameContour = 2
var FrameFixed = 3

var frameGenerators = ["genRectBorder", "genCirularBorder", "genContourBorder", "genAbsRectBorder"]

// The enabled state of every engraver control. generating: a G-code generation runs.
function controls(status, lidOpen, generating) {
    var idle = status === Vg.Device.READY && !generating
    var motion = idle && !lidOpen
    return {
        connected: status !== Vg.Device.DISCONNECT,
        start: motion,
        frame: motion,
        jog: motion,
        home: motion,
        fire: motion,
        // The controller takes its settings only while it rests.
        air: idle,
        pause: status === Vg.Device.TASK,
        resume: status === Vg.Device.PAUSE && !lidOpen,
        stop: [Vg.Device.BUSY, Vg.Device.TASK, Vg.Device.PAUSE, Vg.Device.SUPCUT, Vg.Device.HOLD].indexOf(status) >= 0,
        restartFrame: status === Vg.Device.HOLD && !lidOpen,
        // A job or a firmware transfer is not cut off by a disconnect.
        disconnect: [Vg.Device.DISCONNECT, Vg.Device.TASK, Vg.Device.PAUSE, Vg.Device.UPGRADE,
                     Vg.Device.SUPCUT].indexOf(status) < 0
    }
}

var errorTexts = {
    1: QT_TRANSLATE_NOOP("DeviceRules", "The angle data is abnormal: the engraver was moved or shaken."),
    2: QT_TRANSLATE_NOOP("DeviceRules", "There is no G-code file on the memory card."),
    4: QT_TRANSLATE_NOOP("DeviceRules", "No airflow was detected."),
    5: QT_TRANSLATE_NOOP("DeviceRules", "A flame was detected."),
    6: QT_TRANSLATE_NOOP("DeviceRules", "The lens is contaminated."),
    7: QT_TRANSLATE_NOOP("DeviceRules", "The laser module temperature is high."),
    8: QT_TRANSLATE_NOOP("DeviceRules", "The air pressure sensor is abnormal."),
    9: QT_TRANSLATE_NOOP("DeviceRules", "The flame sensor is abnormal."),
    10: QT_TRANSLATE_NOOP("DeviceRules", "The lens sensor is abnormal."),
    11: QT_TRANSLATE_NOOP("DeviceRules", "The laser module has no LD temperature sensor."),
    12: QT_TRANSLATE_NOOP("DeviceRules", "The LD sensor is short-circuited."),
    13: QT_TRANSLATE_NOOP("DeviceRules", "The laser module CPU temperature is too high."),
    14: QT_TRANSLATE_NOOP("DeviceRules", "The host CPU temperature is too high."),
    22: QT_TRANSLATE_NOOP("DeviceRules", "The lid is open. Close it before starting, framing or moving the head."),
    24: QT_TRANSLATE_NOOP("DeviceRules", "The lid is not closed."),
    25: QT_TRANSLATE_NOOP("DeviceRules", "The air pump closed loop is abnormal."),
    1001601: QT_TRANSLATE_NOOP("DeviceRules", "The laser head has hit a limit. Reset it or move the head away."),
    1001602: QT_TRANSLATE_NOOP("DeviceRules", "The laser head has hit a limit. Reset it or move the head away."),
    4011000: QT_TRANSLATE_NOOP("DeviceRules", "Unknown error."),
    4011001: QT_TRANSLATE_NOOP("DeviceRules", "The lens is contaminated."),
    4011003: QT_TRANSLATE_NOOP("DeviceRules", "The air pressure is abnormal. Check the air pump pipe."),
    4011004: QT_TRANSLATE_NOOP("DeviceRules", "The laser module is overheating."),
    4011020: QT_TRANSLATE_NOOP("DeviceRules", "The laser module is overheating."),
    4012002: QT_TRANSLATE_NOOP("DeviceRules", "A flame was detected."),
    4031001: QT_TRANSLATE_NOOP("DeviceRules", "The engraver is tilted and has stopped."),
    4161002: QT_TRANSLATE_NOOP("DeviceRules", "The wrong field lens or laser is fitted."),
    4181002: QT_TRANSLATE_NOOP("DeviceRules", "Insert the engraver's USB key.")
}

// The text of an engraver error or alarm number.
function errorText(number) {
    var text = errorTexts[number]
    if (text === undefined)
        return qsTranslate("DeviceRules", "The engraver reported error %1.").arg(number)
    return qsTranslate("DeviceRules", text)
}

function homingFailedText() {
    return qsTranslate("DeviceRules", "Homing failed. Check that nothing blocks the laser head, then home again.")
}

// QSerialPort::SerialPortError values.
function portErrorText(error) {
    switch (error) {
    case 1: return qsTranslate("DeviceRules", "The engraver's port was not found. Check the cable.")
    case 2: return qsTranslate("DeviceRules", "The engraver's port is in use by another program or not permitted.")
    case 3: return qsTranslate("DeviceRules", "The engraver's port is already open.")
    case 9: return qsTranslate("DeviceRules", "The engraver was unplugged.")
    default: return qsTranslate("DeviceRules", "The engraver's port reported error %1.").arg(error)
    }
}

// The analysis's reasons for not offering a re-cut.
var supCutFailures = {
    "Receive Timeout": QT_TRANSLATE_NOOP("DeviceRules", "The engraver's report of missed places stopped before it was complete."),
    "Path is empty": QT_TRANSLATE_NOOP("DeviceRules", "No place needs cutting again."),
    "Re-cut power or speed is 0": QT_TRANSLATE_NOOP("DeviceRules", "The engraver gave no power or speed for cutting again."),
    "Device disconnected": QT_TRANSLATE_NOOP("DeviceRules", "The engraver was disconnected during the report.")
}

function supCutFailureText(reason) {
    var text = supCutFailures[reason]
    if (text === undefined)
        return qsTranslate("DeviceRules", "No re-cut: %1").arg(reason)
    return qsTranslate("DeviceRules", text)
}

function twoDigits(n) {
    return n < 10 ? "0" + n : "" + n
}

// Seconds as "mm:ss", from an hour on as "h:mm:ss"; a job that outruns its estimate shows 00:00.
function restTimeText(seconds) {
    // The engraver state's -1: the estimate is still being made.
    if (seconds === -1)
        return qsTranslate("DeviceRules", "estimating…")
    var s = Math.max(0, Math.floor(Number(seconds) || 0))
    var hours = Math.floor(s / 3600)
    var minutes = Math.floor((s % 3600) / 60)
    var rest = twoDigits(minutes) + ":" + twoDigits(s % 60)
    return hours > 0 ? hours + ":" + rest : rest
}

// Progress as a whole percentage, never outside 0 to 100.
function progressPercent(process) {
    var p = Number(process)
    if (!isFinite(p))
        return 0
    return Math.max(0, Math.min(100, Math.floor(p * 100 + 1e-9)))
}

function frameGenerator(kind) {
    return frameGenerators[kind] || ""
}

// The program of a frame of the kind: firePower in percent; fromCurrentPosition when the job
// starts where the head stands; the fixed rectangle is width x height mm. Empty for an unknown kind.
function frameProgram(gcode, kind, firePower, fromCurrentPosition, width, height) {
    var name = frameGenerator(kind)
    if (name === "")
        return []
    if (kind === FrameFixed)
        return gcode[name](width, height)
    return gcode[name](0, 0, Math.round(firePower * 10), fromCurrentPosition)
}

// The status as the panel names it.
function statusText(status) {
    switch (status) {
    case Vg.Device.DISCONNECT: return qsTranslate("DeviceRules", "Not connected")
    case Vg.Device.READY: return qsTranslate("DeviceRules", "Ready")
    case Vg.Device.BUSY: return qsTranslate("DeviceRules", "Framing")
    case Vg.Device.TASK: return qsTranslate("DeviceRules", "Engraving")
    case Vg.Device.PAUSE: return qsTranslate("DeviceRules", "Paused")
    case Vg.Device.UPGRADE: return qsTranslate("DeviceRules", "Updating firmware")
    case Vg.Device.SUPCUT: return qsTranslate("DeviceRules", "Supplementary cut")
    case Vg.Device.HOLD: return qsTranslate("DeviceRules", "Framing paused")
    case Vg.Device.JOG: return qsTranslate("DeviceRules", "Focusing")
    default: return qsTranslate("DeviceRules", "Unknown")
    }
}

// The models driven over HTTP rather than a serial line (the program's own rule).
function isNetworked(deviceType) {
    return Vg.EngraverModels.isNetworked(deviceType)
}

// The networked models carry an assist light.
function hasAssistLight(deviceType) {
    return isNetworked(deviceType)
}

// The number a field holds, or fallback for an empty or unreadable one.
function numberOr(text, fallback) {
    var value = Number(text)
    return text !== "" && isFinite(value) ? value : fallback
}
