import QtQuick 2.15
import QtTest 1.15
import org.Vg.qml 1.0
import "qrc:/DeviceRules.js" as Rules

TestCase {
    name: "DeviceRules"

    // status, lid open, generating -> start/frame, jog/home/fire, air, pause, resume, stop, restart frame
    function test_controls_data() {
        return [
            { tag: "disconnected", status: 0, lid: false, gen: false, go: false, move: false, air: false, pause: false, resume: false, stop: false, restart: false },
            { tag: "ready", status: 1, lid: false, gen: false, go: true, move: true, air: true, pause: false, resume: false, stop: false, restart: false },
            { tag: "ready, lid open", status: 1, lid: true, gen: false, go: false, move: false, air: true, pause: false, resume: false, stop: false, restart: false },
            { tag: "ready, generating", status: 1, lid: false, gen: true, go: false, move: false, air: false, pause: false, resume: false, stop: false, restart: false },
            { tag: "framing", status: 2, lid: false, gen: false, go: false, move: false, air: false, pause: false, resume: false, stop: true, restart: false },
            { tag: "job", status: 3, lid: false, gen: false, go: false, move: false, air: false, pause: true, resume: false, stop: true, restart: false },
            { tag: "job, lid open", status: 3, lid: true, gen: false, go: false, move: false, air: false, pause: true, resume: false, stop: true, restart: false },
            { tag: "paused", status: 4, lid: false, gen: false, go: false, move: false, air: false, pause: false, resume: true, stop: true, restart: false },
            { tag: "paused, lid open", status: 4, lid: true, gen: false, go: false, move: false, air: false, pause: false, resume: false, stop: true, restart: false },
            { tag: "firmware update", status: 5, lid: false, gen: false, go: false, move: false, air: false, pause: false, resume: false, stop: false, restart: false },
            { tag: "supplementary cut", status: 6, lid: false, gen: false, go: false, move: false, air: false, pause: false, resume: false, stop: true, restart: false },
            { tag: "frame held", status: 7, lid: false, gen: false, go: false, move: false, air: false, pause: false, resume: false, stop: true, restart: true },
            { tag: "frame held, lid open", status: 7, lid: true, gen: false, go: false, move: false, air: false, pause: false, resume: false, stop: true, restart: false },
            { tag: "focusing", status: 8, lid: false, gen: false, go: false, move: false, air: false, pause: false, resume: false, stop: false, restart: false },
        ]
    }
    function test_controls(row) {
        var c = Rules.controls(row.status, row.lid, row.gen)
        compare(c.start, row.go, "start")
        compare(c.frame, row.go, "frame")
        compare(c.jog, row.move, "jog")
        compare(c.home, row.move, "home")
        compare(c.fire, row.move, "fire")
        compare(c.air, row.air, "air")
        compare(c.pause, row.pause, "pause")
        compare(c.resume, row.resume, "resume")
        compare(c.stop, row.stop, "stop")
        compare(c.restartFrame, row.restart, "restart frame")
    }

    function test_disconnectWaitsForJobsAndFirmware() {
        var allowed = []
        for (var status = 0; status <= 8; ++status)
            if (Rules.controls(status, false, false).disconnect)
                allowed.push(status)
        compare(allowed, [1, 2, 7, 8])
    }

    function test_networkedModels() {
        var networked = []
        for (var model = Engraver.BLLaserVektan; model <= Engraver.VektanR5; ++model)
            if (Rules.isNetworked(model))
                networked.push(model)
        compare(networked, [3, 8])
        verify(Rules.hasAssistLight(Engraver.VektanR5))
        verify(!Rules.hasAssistLight(Engraver.Vektan2Pro))
    }

    function test_errorTexts_data() {
        return [
            { tag: "1", n: 1, text: "The angle data is abnormal: the engraver was moved or shaken." },
            { tag: "2", n: 2, text: "There is no G-code file on the memory card." },
            { tag: "4", n: 4, text: "No airflow was detected." },
            { tag: "5", n: 5, text: "A flame was detected." },
            { tag: "6", n: 6, text: "The lens is contaminated." },
            { tag: "7", n: 7, text: "The laser module temperature is high." },
            { tag: "8", n: 8, text: "The air pressure sensor is abnormal." },
            { tag: "9", n: 9, text: "The flame sensor is abnormal." },
            { tag: "10", n: 10, text: "The lens sensor is abnormal." },
            { tag: "11", n: 11, text: "The laser module has no LD temperature sensor." },
            { tag: "12", n: 12, text: "The LD sensor is short-circuited." },
            { tag: "13", n: 13, text: "The laser module CPU temperature is too high." },
            { tag: "14", n: 14, text: "The host CPU temperature is too high." },
            { tag: "22", n: 22, text: "The lid is open. Close it before starting, framing or moving the head." },
            { tag: "24", n: 24, text: "The lid is not closed." },
            { tag: "25", n: 25, text: "The air pump closed loop is abnormal." },
            { tag: "1001601", n: 1001601, text: "The laser head has hit a limit. Reset it or move the head away." },
            { tag: "1001602", n: 1001602, text: "The laser head has hit a limit. Reset it or move the head away." },
            { tag: "4011000", n: 4011000, text: "Unknown error." },
            { tag: "4011001", n: 4011001, text: "The lens is contaminated." },
            { tag: "4011003", n: 4011003, text: "The air pressure is abnormal. Check the air pump pipe." },
            { tag: "4011004", n: 4011004, text: "The laser module is overheating." },
            { tag: "4011020", n: 4011020, text: "The laser module is overheating." },
            { tag: "4012002", n: 4012002, text: "A flame was detected." },
            { tag: "4031001", n: 4031001, text: "The engraver is tilted and has stopped." },
            { tag: "4161002", n: 4161002, text: "The wrong field lens or laser is fitted." },
            { tag: "4181002", n: 4181002, text: "Insert the engraver's USB key." },
            // Numbers the engraver never sends still get a sentence, not "undefined".
            { tag: "unknown 3", n: 3, text: "The engraver reported error 3." },
            { tag: "unknown 4011002", n: 4011002, text: "The engraver reported error 4011002." },
        ]
    }
    function test_errorTexts(row) {
        compare(Rules.errorText(row.n), row.text)
    }

    // The analysis's reasons are its own words; the dialog gives them as sentences.
    function test_supCutFailures_data() {
        return [
            { tag: "timeout", reason: "Receive Timeout", text: "The engraver's report of missed places stopped before it was complete." },
            { tag: "empty", reason: "Path is empty", text: "No place needs cutting again." },
            { tag: "no power", reason: "Re-cut power or speed is 0", text: "The engraver gave no power or speed for cutting again." },
            { tag: "disconnected", reason: "Device disconnected", text: "The engraver was disconnected during the report." },
            { tag: "other", reason: "Checksum", text: "No re-cut: Checksum" },
        ]
    }
    function test_supCutFailures(row) {
        compare(Rules.supCutFailureText(row.reason), row.text)
    }

    // An emptied field falls back rather than reading as 0.
    function test_numberOr_data() {
        return [
            { tag: "number", text: "2.5", value: 2.5 },
            { tag: "empty", text: "", value: 7 },
            { tag: "not a number", text: "abc", value: 7 },
            { tag: "zero", text: "0", value: 0 },
        ]
    }
    function test_numberOr(row) {
        compare(Rules.numberOr(row.text, 7), row.value)
    }

    function test_restTime_data() {
        return [
            { tag: "none", s: 0, text: "00:00" },
            { tag: "under a minute", s: 59, text: "00:59" },
            { tag: "minutes", s: 61, text: "01:01" },
            { tag: "just under an hour", s: 3599, text: "59:59" },
            { tag: "an hour", s: 3600, text: "1:00:00" },
            { tag: "hours", s: 3725, text: "1:02:05" },
            { tag: "a long job", s: 360000, text: "100:00:00" },
            // The countdown goes on when a job outruns its estimate.
            { tag: "overrun", s: -5, text: "00:00" },
            { tag: "still estimating", s: -1, text: "estimating…" },
            { tag: "not a number", s: undefined, text: "00:00" },
        ]
    }
    function test_restTime(row) {
        compare(Rules.restTimeText(row.s), row.text)
    }

    function test_progress_data() {
        return [
            { tag: "start", p: 0, percent: 0 },
            { tag: "half", p: 0.5, percent: 50 },
            { tag: "almost", p: 0.999, percent: 99 },
            { tag: "done", p: 1, percent: 100 },
            // The engraver's count can pass its total.
            { tag: "beyond", p: 1.37, percent: 100 },
            { tag: "negative", p: -0.2, percent: 0 },
            { tag: "NaN", p: NaN, percent: 0 },
        ]
    }
    function test_progress(row) {
        compare(Rules.progressPercent(row.p), row.percent)
    }

    // Records the generator called and its arguments.
    QtObject {
        id: gcodeSpy
        property var calls: []
        function genRectBorder(origin, unit, power, relative) { calls.push(["genRectBorder", origin, unit, power, relative]); return ["rect"] }
        function genCirularBorder(origin, unit, power, relative) { calls.push(["genCirularBorder", origin, unit, power, relative]); return ["hull"] }
        function genContourBorder(origin, unit, power, relative) { calls.push(["genContourBorder", origin, unit, power, relative]); return ["contour"] }
        function genAbsRectBorder(w, h) { calls.push(["genAbsRectBorder", w, h]); return ["fixed"] }
    }

    function test_frameKinds_data() {
        return [
            { tag: "rectangle", kind: 0, program: ["rect"], call: ["genRectBorder", 0, 0, 15, true] },
            { tag: "hull", kind: 1, program: ["hull"], call: ["genCirularBorder", 0, 0, 15, true] },
            { tag: "contour", kind: 2, program: ["contour"], call: ["genContourBorder", 0, 0, 15, true] },
            { tag: "fixed rectangle", kind: 3, program: ["fixed"], call: ["genAbsRectBorder", 120, 80] },
            { tag: "unknown", kind: 4, program: [], call: undefined },
        ]
    }
    function test_frameKinds(row) {
        gcodeSpy.calls = []
        compare(Rules.frameProgram(gcodeSpy, row.kind, 1.5, true, 120, 80), row.program)
        compare(gcodeSpy.calls[0], row.call)
    }

    function test_absolutePlacementFramesAbsolutely() {
        gcodeSpy.calls = []
        Rules.frameProgram(gcodeSpy, Rules.FrameRectangle, 3, false, 0, 0)
        compare(gcodeSpy.calls[0], ["genRectBorder", 0, 0, 30, false])
    }
}
