/*
 * Downloads cloud files through the client into the tmp folder below appDir and checks what is
 * returned, what lies on disk and what is logged. A test first gives the server its answers, then
 * calls the client, whose download calls hand back their result directly, so nothing here waits
 * for a signal. The server's request count tells a refusal made before sending from a download
 * that was tried and failed. The last tests leave the network aside and cover SVG text, local file
 * addresses and the copies made for uploads.
 */
#include "tests/FileModes.h"
#include "tests/cloud/CloudTestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QUrl>

using namespace cloudtest;

namespace cloudtest {

class WebCommonDownloads : public CloudFixture
{
protected:
    QString tmpPath(const QString& name) const { return appDir.path() + "/tmp/" + name; }
    // makeIt() returns a file URL rather than a path, so expected values pass through the same
    // QUrl conversion.
    QString tmpUrl(const QString& name) const { return QUrl::fromLocalFile(tmpPath(name)).toString(); }
};

} // namespace cloudtest

// The local name of a cloud file: the cloud name with ".vnx" unless it names a project, DXF or
// SVG file; without one the address's own name.
TEST_F(WebCommonDownloads, makeItNamesTheLocalCopy)
{
    server.answer("/files/abc", fakes::rawReply("payload"));
    server.answer("/files/drawing.bin", fakes::rawReply("payload"));
    struct Case
    {
        const char* path;
        const char* cloudName;
        const char* local;
    };
    // The suffix test ignores case but the name keeps its own: "Plan.DXF" stays as it is, while
    // "plan.PNG" becomes "plan.PNG.vnx". With an empty cloud name, "drawing.bin" is taken from the
    // address and gets no ".vnx", although .bin is not one of the kept suffixes.
    const Case cases[] = {
        {"/files/abc", "plan.PNG", "plan.PNG.vnx"}, {"/files/abc", "plan", "plan.vnx"},
        {"/files/abc", "plan.svg", "plan.svg"},     {"/files/abc", "Plan.DXF", "Plan.DXF"},
        {"/files/drawing.bin", "", "drawing.bin"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(client.makeIt(server.baseUrl() + c.path, c.cloudName), tmpUrl(c.local)) << c.cloudName;
        EXPECT_EQ(readFile(tmpPath(c.local)), "payload") << c.cloudName;
    }
}

TEST_F(WebCommonDownloads, urlOnlyFormTakesProjectSuffixesFromThePath)
{
    server.answer("/files/Room.DXF", fakes::rawReply("dxf"));
    // The query ends in ".png", so a suffix read from the whole address would refuse this
    // download. The query is also left out of the local name.
    EXPECT_EQ(client.makeIt(server.baseUrl() + "files/Room.DXF?sig=x.png"), tmpUrl("Room.DXF"));
    EXPECT_EQ(readFile(tmpPath("Room.DXF")), "dxf");
    // The third address carries ".vnx" in its query alone, which must not count as a project
    // suffix.
    for (const char* path : {"files/photo.png", "files/noSuffix", "files/a.png?x=b.vnx"})
        EXPECT_EQ(client.makeIt(server.baseUrl() + path), "") << path;
    // The one request is Room.DXF; the three refused addresses were turned down before anything
    // was sent.
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(WebCommonDownloads, foreignHostsAndUnsafeNamesAreRefused)
{
    // The port is the test server's own, so the refusal has to come from the host part of the
    // address.
    const QString foreign = QString("http://127.0.0.1:%1/a.vnx").arg(server.port());
    EXPECT_EQ(client.makeIt(foreign, "a.vnx"), "");
    EXPECT_EQ(client.makeIt("file:///etc/passwd", "a.vnx"), "");
    // Control characters would forge log lines and break the saved name.
    for (const char* name : {"../escape.vnx", "/tmp/abs.vnx", "sub/dir.vnx", "a\\b.vnx", "a\nforged.vnx",
                             "a\x1b[31mred.vnx", "tab\t.vnx", "del\x7f.vnx"})
        EXPECT_EQ(client.makeIt(server.baseUrl() + "a.vnx", name), "") << name;
    // A count of zero shows that host, scheme and name are checked before the network is used, not
    // after the download.
    EXPECT_EQ(server.requestCount(), 0);
    // "../escape.vnx" taken from the tmp folder would land here, one level up.
    EXPECT_FALSE(QFile::exists(appDir.path() + "/escape.vnx"));
}

// Only a complete 2xx answer makes a file; any other end leaves no partial file, and a file of
// the same name that was there stays as it was.
TEST_F(WebCommonDownloads, onlyCompleteSuccessfulDownloadsLeaveAFile)
{
    fakes::HttpReply stalled = fakes::rawReply("0123456789");
    stalled.stallAfter = 3;
    // The redirect has to count as a failure: following it would lead to another host.
    fakes::HttpReply moved = fakes::rawReply("", 302);
    moved.headers.append(qMakePair(QByteArray("Location"), QByteArray("http://elsewhere.test/x")));
    server.answer("/missing", fakes::rawReply("gone", 404));
    server.answer("/moved", moved);
    server.answer("/dropped", fakes::droppedReply());
    server.answer("/stalled", stalled);
    // The stalled answer stops after 3 of its 10 bytes, so this limit is what ends it. Without a
    // short limit the loop would sit in downloadFile() much longer.
    client.setDownloadTimeoutMs(500);
    QSignalSpy begin(&client, &WebCommon::downloadBegin);
    QSignalSpy end(&client, &WebCommon::downloadEnd);
    for (const char* path : {"missing", "moved", "dropped", "stalled"}) {
        const QString target = tmpPath(QString(path) + ".vnx");
        EXPECT_FALSE(client.downloadFile(server.baseUrl() + path, QUrl::fromLocalFile(target).toString())) << path;
        EXPECT_FALSE(QFile::exists(target)) << path;
    }
    // Four begins and four ends: a failed download still sends its end signal, so a progress
    // display that opened on the first can close on the second.
    EXPECT_EQ(begin.count(), 4);
    EXPECT_EQ(end.count(), 4);

    // The old content must survive a failed download to the same name, which rules out emptying
    // the target before the answer is complete.
    writeFile(tmpPath("kept.vnx"), "good");
    EXPECT_FALSE(client.downloadFile(server.baseUrl() + "missing", tmpUrl("kept.vnx")));
    EXPECT_EQ(readFile(tmpPath("kept.vnx")), "good");
    // The pattern finds names that go on after ".vnx", as a temporary file written beside its
    // target would; hidden ones are included.
    EXPECT_TRUE(QDir(appDir.path() + "/tmp").entryList({"*.vnx.*"}, QDir::Files | QDir::Hidden).isEmpty());

    // A target that is not a file URL is never requested.
    const int before = server.requestCount();
    // tmpPath() gives a bare path where the call wants a file URL, so the count taken before must
    // not move.
    EXPECT_FALSE(client.downloadFile(server.baseUrl() + "missing", tmpPath("plain.vnx")));
    EXPECT_EQ(server.requestCount(), before);
}

// A download that cannot be saved says why, not how the server answered.
TEST_F(WebCommonDownloads, aNameTooLongToSaveReportsTheCause)
{
    // 304 characters, beyond the 255 that common file systems allow for one name. The server
    // answers properly, so saving is the step that fails.
    const QString name = QString(300, QLatin1Char('n')) + ".vnx";
    server.answer("/long.vnx", fakes::rawReply("{}"));
    // The capture has to exist before the call, or the lines logged during it are missed.
    nettest::LogCapture log;
    EXPECT_EQ(client.makeIt(server.baseUrl() + "long.vnx", name), "");
    const QString logged = log.lines().join('\n');
    EXPECT_FALSE(logged.contains("HTTP status")) << logged.toStdString();
    EXPECT_TRUE(logged.contains("name too long", Qt::CaseInsensitive)) << logged.toStdString();
}

// The service names the whole address in its error; a token in the query stays out of the log.
TEST_F(WebCommonDownloads, failedDownloadsLogNoQuery)
{
    server.answer("/a.vnx", fakes::rawReply("gone", 404));
    nettest::LogCapture log;
    EXPECT_EQ(client.makeIt(server.baseUrl() + "a.vnx?token=t0ken-s3cret", "gone.vnx"), "");
    const QString logged = log.lines().join('\n');
    // The path has to stay in the log, or nobody could tell which download failed.
    EXPECT_TRUE(logged.contains("/a.vnx")) << logged.toStdString();
    EXPECT_FALSE(logged.contains("t0ken-s3cret")) << logged.toStdString();
}

TEST_F(WebCommonDownloads, downloadsGoIntoAPrivateFolder)
{
    server.answer("/p.vnx", fakes::rawReply("{}"));
    ASSERT_FALSE(client.makeIt(server.baseUrl() + "p.vnx", "p.vnx").isEmpty());
    // Access for the owner alone, on the folder as well as on the file in it.
    EXPECT_EQ(fileModeBits(appDir.path() + "/tmp"), 0700);
    EXPECT_EQ(fileModeBits(tmpPath("p.vnx")), 0600);
}

// SVG text a web page hands over is imported from the temporary folder; the import's answer is
// the result.
TEST_F(WebCommonDownloads, svgTextIsImportedThroughATemporaryFile)
{
    // No importer is set yet, so there is nobody to take the drawing and the call reports failure.
    EXPECT_FALSE(client.saveSvg("<svg/>"));
    QString imported;
    // The file is read inside the importer, while the client is still handing it over. The
    // returned comparison becomes the result of saveSvg(), so a wrong path would show up as false.
    client.setProjectImporter([&](const QString& path) {
        imported = QString::fromUtf8(readFile(path));
        return path == tmpPath("_tmp_.svg");
    });
    EXPECT_TRUE(client.saveSvg(QString::fromUtf8("<svg><text>Ü</text></svg>")));
    EXPECT_EQ(imported, QString::fromUtf8("<svg><text>Ü</text></svg>"));
}

TEST_F(WebCommonDownloads, localFileTestsAcceptUrlsAndPaths)
{
    writeFile(tmpPath("full file.svg"), "<svg/>");
    writeFile(tmpPath("empty.svg"), "");
    const QString full = tmpPath("full file.svg");
    EXPECT_TRUE(client.fileExists(full));
    EXPECT_TRUE(client.fileExists(QUrl::fromLocalFile(full).toString()));
    // An empty file counts as missing, and so does a folder.
    EXPECT_FALSE(client.fileExists(tmpPath("empty.svg")));
    EXPECT_FALSE(client.fileExists(appDir.path() + "/tmp"));
    EXPECT_FALSE(client.fileExists(""));
    EXPECT_TRUE(client.normalizeLocalFileUrl(full).endsWith("/tmp/full%20file.svg"));
    EXPECT_TRUE(client.normalizeLocalFileUrl(full).startsWith("file:///"));
    // An address that is already a file URL gets its raw space encoded too, and the file need not
    // exist for that.
    EXPECT_EQ(client.normalizeLocalFileUrl("file:///a b/c.svg"), "file:///a%20b/c.svg");
}

TEST_F(WebCommonDownloads, uploadCopiesAreUniqueAndOnlyTheyAreCleanedUp)
{
    writeFile(appDir.path() + "/drawing", "svg");
    const QString first = client.createUniqueFileForUpload(appDir.path() + "/drawing");
    const QString second = client.createUniqueFileForUpload(appDir.path() + "/drawing");
    EXPECT_NE(first, second);
    // The source has no suffix, so the copy's name ends in a bare dot after the 32 hex digits.
    EXPECT_TRUE(QFileInfo(first).fileName().contains(QRegularExpression("^upload_[0-9a-f]{32}\\.$")));
    EXPECT_EQ(readFile(first), "svg");
    EXPECT_EQ(client.createUniqueFileForUpload(appDir.path() + "/none.svg"), "");

    writeFile(tmpPath("keep.svg"), "x");
    // This file lies in the same folder as the upload copies, so the folder alone must not be
    // enough to have it deleted.
    client.cleanupUploadTempFile(tmpPath("keep.svg"));
    client.cleanupUploadTempFile(first);
    EXPECT_TRUE(QFile::exists(tmpPath("keep.svg")));
    EXPECT_FALSE(QFile::exists(first));
}
