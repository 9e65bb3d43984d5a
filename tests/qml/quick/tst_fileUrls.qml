import QtQuick 2.15
import QtTest 1.15
import "qrc:/FileUrls.js" as FileUrls

TestCase {
    name: "FileUrls"

    function test_localPath_data() {
        return [
            { tag: "path", given: "/home/a/b.vnx", path: "/home/a/b.vnx" },
            { tag: "file URL", given: "file:///home/a/b.vnx", path: "/home/a/b.vnx" },
            { tag: "escaped", given: "file:///home/a%20b/%23c%C3%A9.svg", path: "/home/a b/#cé.svg" },
        ]
    }
    function test_localPath(row) {
        compare(FileUrls.localPath(row.given), row.path)
    }

    function test_folderOf_data() {
        return [
            { tag: "nothing typed", given: "", folder: "" },
            { tag: "relative", given: "job.gcode", folder: "" },
            { tag: "relative in a folder", given: "jobs/job.gcode", folder: "" },
            { tag: "file", given: "/home/a/job.gcode", folder: "file:///home/a" },
            { tag: "folder with slash", given: "/home/a/", folder: "file:///home/a" },
            { tag: "at the root", given: "/job.gcode", folder: "file:///" },
            { tag: "file URL", given: "file:///home/a/b.vnx", folder: "file:///home/a" },
            { tag: "odd characters", given: "/home/a b/#1?/x.svg", folder: "file:///home/a%20b/%231%3F" },
        ]
    }
    function test_folderOf(row) {
        compare(FileUrls.folderOf(row.given), row.folder)
    }
}
