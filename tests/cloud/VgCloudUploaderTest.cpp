/*
 * Drives whole upload flows against the fake cloud service and reads back the requests, signals,
 * log lines and temporary files they leave. A save sends the project file, the thumbnail and the
 * generated program in that order, then registers a cloud space record and a recent files record,
 * the second using the id the first returned. The fixture wires one uploader to a real project, a
 * fake program source and a scripted server, so replies must be scripted before a flow starts.
 * Flows are asynchronous: the tests wait for uploadFinished before they look at results. Other
 * cases stop the flow at a chosen step, by size, bad reply, silence or a flow already running.
 */
#include "tests/cloud/CloudTestSupport.h"

#include "app/shell/ThreadHandOver.h"
#include "cloud/CloudProjectSource.h"
#include "cloud/VgCloudUploader.h"
#include "gcode/GcodeProgram.h"
#include "tests/document/ProjectFixture.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtConcurrent/QtConcurrentRun>

using namespace cloudtest;

namespace cloudtest {

const QByteArray fileUpload = "/file-api/operation/upload";
const QByteArray records = "/pc-api/space-files/upload";

// The open project, and a program "generated" on the pool with the lines the test chose.
class FakeProjectSource : public CloudProjectSource
{
public:
    WkProject* currentProject() const override { return project; }
    bool canGenerateGCode() const override { return project != nullptr; }
    // The program is built from lines at once, on the calling thread; only the delivery goes
    // through the pool. The job holds its own copies of deliver and result, so a test may change
    // lines afterwards without touching a delivery still under way. The returned object does no
    // work, it only gives the caller something owned by parent.
    QObject* startGCode(QObject* parent, std::function<void(const GcodeProgram&)> deliver) override
    {
        ++starts;
        const GcodeProgram result = GcodeProgram::fromLines(lines);
        QtConcurrent::run(vg::handedOver([deliver, result] { deliver(result); }));
        return new QObject(parent);
    }

    // Null means no open project, and canGenerateGCode() then answers false. The fixture owns the
    // project and sets this pointer in SetUp().
    WkProject* project = nullptr;
    QStringList lines{"G0 X0", "G1 X1"};
    int starts = 0;
};

class VgCloudUploaderTest : public CloudFixture
{
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        project.clear();
        project.addShape(projecttest::rectangle(project.layerList().at(0), 0, 0, 10, 10));
        source.project = &project;
        uploader.setWebCommon(&client);
        uploader.setProjectSource(&source);
        uploader.setTempFolder(temp.path());
        logIn("S");
    }
    // Jobs started by startGCode() may still be running when a test returns. Waiting here lets
    // them end before the fixture's members are destroyed.
    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }

    // Writes the same plan.vnx each time, replacing the one before. The file starts with three
    // real bytes and is then stretched to size, so large projects need no large buffer; a size
    // below 3 would cut the marker short.
    QString projectFile(qint64 size)
    {
        const QString path = appDir.path() + "/plan.vnx";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("VNX");
        file.resize(size);
        return path;
    }
    // The three file uploads answer with addresses, the two records with their ids.
    void answerAll(qint64 cloudSpaceId = 123, qint64 recentId = 456)
    {
        // The order of the replies is the order of the steps: project, thumbnail, program. The
        // distinct addresses let a test see which upload ended up in which field of the record.
        server.script(fileUpload, {fakes::cloudReply(1, QJsonObject{{"fileUrl", "https://f.test/p.vnx"}}),
                                   fakes::cloudReply(1, QJsonObject{{"fileUrl", "https://f.test/t.png"}}),
                                   fakes::cloudReply(1, QJsonObject{{"fileUrl", "https://f.test/g.gcode"}})});
        // The first id answers the cloud space record and is read back as fileId(), the second
        // answers the recent files record and is read back as targetId().
        server.script(records, {fakes::cloudReply(1, QJsonObject{{"fileId", cloudSpaceId}}),
                                fakes::cloudReply(1, QJsonObject{{"fileId", recentId}})});
    }
    // The count is looked at first because QSignalSpy::wait() only notices signals emitted after
    // it is called; a flow that had already finished would otherwise run into the timeout.
    bool flowEnds(QSignalSpy& finished) { return finished.count() > 0 || finished.wait(nettest::eventuallyMs); }
    QStringList tempFiles() const { return QDir(temp.path()).entryList(QDir::Files); }

    QTemporaryDir temp;
    WkProject project;
    FakeProjectSource source;
    VgCloudUploader uploader;
};

} // namespace cloudtest

// The whole save of a local project: three uploads, then the cloud space and the recent files,
// each reading what the step before stored.
TEST_F(VgCloudUploaderTest, projectSaveUploadsFilesThenRecordsThem)
{
    // 3000000000 is above 2147483647, the largest signed 32-bit number, so an id squeezed through
    // an int anywhere on the way would come out changed.
    answerAll(123, 3000000000LL);
    QSignalSpy finished(&uploader, &VgCloudUploader::uploadFinished);
    QSignalSpy success(&uploader, &VgCloudUploader::uploadSuccess);
    QSignalSpy started(&uploader, &VgCloudUploader::uploadStarted);
    uploader.uploadProjectFile(projectFile(100), "Plan.vnx");
    ASSERT_TRUE(flowEnds(finished));
    EXPECT_EQ(started.count(), 1);
    ASSERT_EQ(success.count(), 1);
    EXPECT_EQ(success.at(0).at(0).toString(), "Saved to the cloud");
    EXPECT_EQ(uploader.fileId(), 123);
    // Ids beyond 32 bits stay what the service sent.
    EXPECT_EQ(uploader.targetId(), 3000000000LL);
    // The addresses belong to one flow: after a successful save both are empty again, while the
    // two ids stay for the next save.
    EXPECT_EQ(uploader.projectFileUrl(), "");
    EXPECT_EQ(uploader.gcodeUrl(), "");

    const QList<fakes::HttpRequest> uploads = server.requests(fileUpload);
    ASSERT_EQ(uploads.size(), 3);
    const QList<fakes::MultipartPart> projectParts = fakes::parseMultipart(uploads[0]);
    ASSERT_EQ(projectParts.size(), 3);
    EXPECT_EQ(projectParts[0].body, "space-file-draft");
    EXPECT_EQ(projectParts[1].name, "userId");
    EXPECT_EQ(projectParts[1].body, "S");
    EXPECT_EQ(projectParts[2].fileName, "Plan.vnx");
    EXPECT_EQ(projectParts[2].body.size(), 100);

    const QList<fakes::MultipartPart> thumbnailParts = fakes::parseMultipart(uploads[1]);
    // The thumbnail request has two parts with the image second; the project and program requests
    // have three, with the user id in the middle and the file last.
    ASSERT_EQ(thumbnailParts.size(), 2);
    EXPECT_EQ(thumbnailParts[1].contentType, "image/png");
    // The digits differ from run to run, so only their number is matched.
    EXPECT_TRUE(QString(thumbnailParts[1].fileName).contains(QRegularExpression("^thumbnail_\\d{13}_thumbnail\\.png$")));
    // The hex escape ends at P, which is no hex digit, so this is the byte 0x89 followed by the
    // letters PNG, the start of every PNG file.
    EXPECT_TRUE(thumbnailParts[1].body.startsWith("\x89PNG"));

    const QList<fakes::MultipartPart> gcodeParts = fakes::parseMultipart(uploads[2]);
    ASSERT_EQ(gcodeParts.size(), 3);
    EXPECT_EQ(gcodeParts[0].body, "space-file-draft");
    EXPECT_EQ(gcodeParts[1].body, "S");
    EXPECT_TRUE(QString(gcodeParts[2].fileName).contains(QRegularExpression("^gcode_\\d{13}\\.gcode$")));
    EXPECT_EQ(gcodeParts[2].contentType, "application/octet-stream");
    // The lines are joined by a newline with none after the last, which makes 11 bytes. The size
    // limit test counts on that number.
    EXPECT_EQ(gcodeParts[2].body, "G0 X0\nG1 X1");

    const QList<fakes::HttpRequest> registered = server.requests(records);
    ASSERT_EQ(registered.size(), 2);
    EXPECT_EQ(registered[0].header("sessionId"), "S");
    // The project has no cloud entry yet, so the first record goes out with fileId 0 and no
    // targetDraftFileId. The whole object is compared, so an added field fails here too.
    EXPECT_EQ(jsonOf(registered[0].body),
              (QJsonObject{{"scene", "draft"}, {"source", "pc"}, {"fileName", "Plan.vnx"}, {"fileId", 0},
                           {"vnxPath", "https://f.test/p.vnx"}, {"vnxImage", "https://f.test/t.png"},
                           {"gcodePath", "https://f.test/g.gcode"}}));
    EXPECT_EQ(jsonOf(registered[1].body).value("scene"), "recent");
    // 123 is the id the first record's reply gave, which shows that the second record is built
    // only after that reply was read.
    EXPECT_EQ(jsonOf(registered[1].body).value("fileId").toDouble(), 123);
    EXPECT_EQ(tempFiles(), QStringList());

    // The next save of the same project names both entries.
    server.clearRequests();
    // The new replies give 456 as recent id, but the record checked below still has to carry
    // 3000000000, the id kept from the first save, because it is sent before the new one arrives.
    answerAll(123, 456);
    finished.clear();
    uploader.uploadProjectFile(projectFile(100), "Plan.vnx");
    ASSERT_TRUE(flowEnds(finished));
    const QJsonObject again = jsonOf(server.requests(records).at(0).body);
    EXPECT_EQ(again.value("fileId").toDouble(), 123);
    EXPECT_EQ(again.value("targetDraftFileId").toDouble(), 3000000000.0);
}

// 50 MiB is the limit for the project and its program together; the G-code step checks both.
TEST_F(VgCloudUploaderTest, sizeLimitStopsTheProgramUpload)
{
    answerAll();
    // One line of 25 * 1048576 = 26214400 characters and no newline, so the program is exactly 25
    // MiB. With the 30 MiB project the total is 55 MiB, though each of the two alone is under the
    // limit.
    source.lines = QStringList{QString(25 * 1048576, QLatin1Char('G'))};
    QSignalSpy finished(&uploader, &VgCloudUploader::uploadFinished);
    QSignalSpy errors(&uploader, &VgCloudUploader::uploadError);
    uploader.uploadProjectFile(projectFile(30 * 1048576), "big.vnx");
    ASSERT_TRUE(flowEnds(finished));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(),
              "The total size of the project file and G-code exceeds the limit (50 MB). Current total: 55.00 MB, "
              "project: 30.00 MB, G-code: 25.00 MB.");
    // The project and the thumbnail have already gone up when the program's size becomes known,
    // hence two uploads and no record.
    EXPECT_EQ(server.requestCount(fileUpload), 2);
    EXPECT_EQ(server.requestCount(records), 0);
    EXPECT_EQ(tempFiles(), QStringList());

    // Exactly at the limit the program goes up.
    server.clearRequests();
    answerAll();
    finished.clear();
    source.lines = QStringList{"G0 X0", "G1 X1"};
    // The program is now 11 bytes, so the total is exactly 52428800. One byte more would be over
    // the limit.
    uploader.uploadProjectFile(projectFile(52428800 - 11), "edge.vnx");
    ASSERT_TRUE(flowEnds(finished));
    // This spy was not cleared, so the one error is still that of the first flow and the second
    // added none.
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(server.requestCount(fileUpload), 3);
}

TEST_F(VgCloudUploaderTest, sizeTexts)
{
    // 1572864 / 1048576 = 1.5, shown with two decimals. One byte over 50 MiB still reads 50.00 MB,
    // so the text cannot be used to decide whether the limit is passed. A file that does not exist
    // counts as size 0.
    EXPECT_EQ(VgCloudUploader::formatMegabytes(1572864), "1.50 MB");
    EXPECT_EQ(VgCloudUploader::formatMegabytes(52428801), "50.00 MB");
    EXPECT_EQ(VgCloudUploader::fileSizeOf(appDir.path() + "/none"), 0);
}

// What a step's reply can say, and how the flow ends: the message reaches the flow's log line,
// a toast only where the user is to be told.
TEST_F(VgCloudUploaderTest, stepRepliesEndTheFlowWithTheirTexts)
{
    struct Case
    {
        // The replies to the file uploads in step order. The last one listed is the one that
        // fails, unless all three are stored; then the flow gets as far as record.
        QList<fakes::HttpReply> uploads;
        fakes::HttpReply record;
        QString message;
        QStringList toasts;
    };
    const fakes::HttpReply stored = fakes::cloudReply(1, QJsonObject{{"fileUrl", "https://f.test/x"}});
    // The position of the bad reply picks the step, and with it the wording: an unreadable answer
    // has its own text for the project file but comes under "Thumbnail upload failed" one step
    // later. Where toasts is empty, the failure is logged without uploadError. Only the dropped
    // connection and the two failed records tell the user.
    const QList<Case> cases{
        {{fakes::cloudReply(1, QJsonObject())}, {}, "The file was uploaded but the server gave no address for it", {}},
        {{fakes::rawReply("not json")}, {}, "The server's answer could not be read", {}},
        {{fakes::jsonReply({{"msg", "x"}})}, {}, "File upload failed: x", {}},
        {{fakes::droppedReply()}, {}, "Network error: ", {"Network request failed"}},
        {{stored, fakes::rawReply("not json")}, {}, "Thumbnail upload failed: ", {}},
        {{stored, stored, fakes::jsonReply({{"code", 0}, {"message", "disk full"}})}, {}, "G-code upload failed: disk full", {}},
        {{stored, stored, stored},
         fakes::cloudReply(0, QJsonValue(), "The file name already exists,please change the file name"),
         "Saving to the cloud failed: The file name already exists,please change the file name",
         {"The file name already exists,please change the file name"}},
        {{stored, stored, stored}, fakes::rawReply("{"), "Cloud file upload failed.", {"Cloud file upload failed."}},
    };
    for (const Case& c : cases) {
        server.clearRequests();
        server.script(fileUpload, c.uploads);
        server.answer(records, c.record);
        // A new capture for each case, so that the single errorMessage line found below is from
        // this flow.
        nettest::LogCapture log;
        QSignalSpy finished(&uploader, &VgCloudUploader::uploadFinished);
        QSignalSpy errors(&uploader, &VgCloudUploader::uploadError);
        uploader.uploadProjectFile(projectFile(10), "p.vnx");
        ASSERT_TRUE(flowEnds(finished)) << c.message.toStdString();
        EXPECT_EQ(finished.count(), 1);
        const QStringList lines = log.linesContaining("errorMessage");
        ASSERT_EQ(lines.size(), 1) << c.message.toStdString();
        // Only the start of the message is fixed for texts such as "Network error: ", as whatever
        // follows on the line is accepted.
        EXPECT_TRUE(lines[0].contains("errorMessage " + c.message)) << lines[0].toStdString();
        QStringList toasts;
        for (const QList<QVariant>& signal : qAsConst(errors))
            toasts << signal.at(0).toString();
        EXPECT_EQ(toasts, c.toasts) << c.message.toStdString();
        // A failed flow must clean up like a successful one: no temporary file stays behind and
        // the uploader is free for the next case.
        EXPECT_EQ(tempFiles(), QStringList());
        EXPECT_FALSE(uploader.isBusy());
    }
}

TEST_F(VgCloudUploaderTest, oneFlowAtATime)
{
    answerAll();
    // The 300 ms delay keeps the first upload open while the calls below try to get in.
    server.script(fileUpload, {fakes::delayed(fakes::cloudReply(1, QJsonObject{{"fileUrl", "u"}}), 300)});
    QSignalSpy finished(&uploader, &VgCloudUploader::uploadFinished);
    uploader.uploadProjectFileAndSaveID("file://" + projectFile(10), "Plan");
    ASSERT_TRUE(uploader.isBusy());

    QList<QPair<bool, QString>> refused;
    bool stepRan = false;
    // The refusal comes back inside this call, before any event loop runs, which is why refused
    // can be checked on the next line. The running flow is left alone and the offered step is not
    // started.
    uploader.runSteps({{"Other", [&](const QVariantMap&, VgCloudUploader::UploadCallback done) {
                            stepRan = true;
                            done(true, QString());
                        }}},
                      {}, [&](bool ok, const QString& message) { refused.append({ok, message}); }, true);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0], qMakePair(false, QString("Another upload flow is already in progress")));
    EXPECT_FALSE(stepRan);
    // A registration asked for meanwhile waits for the running flow.
    uploader.cloudSpaceUploadToRecent();
    ASSERT_TRUE(flowEnds(finished));
    EXPECT_EQ(finished.count(), 1);
    // Two records in all: the one of the running flow, then the recent one that was held back
    // until that flow had ended. Only one uploadFinished had been seen by then.
    ASSERT_TRUE(eventually([&] { return server.requestCount(records) == 2; }));
    EXPECT_EQ(jsonOf(server.requests(records).at(1).body).value("scene"), "recent");

    // An empty list of steps is refused through the same callback, so a caller gets an answer in
    // this case as well.
    uploader.runSteps({}, {}, [&](bool ok, const QString& message) { refused.append({ok, message}); }, false);
    EXPECT_EQ(refused.last(), qMakePair(false, QString("No steps to execute")));
}

// A reply that never comes ends the flow at the idle limit instead of holding it for good.
TEST_F(VgCloudUploaderTest, silentServiceEndsTheFlowAtTheIdleLimit)
{
    // Shortened so that the test need not sit out the normal limit; it has to stay well below
    // nettest::eventuallyMs, or flowEnds() would give up first.
    uploader.setRequestIdleTimeoutMs(300);
    fakes::HttpReply silent = fakes::cloudReply(1, QJsonObject{{"fileId", 1}});
    silent.stallAfter = 0;
    server.answer(records, silent);
    QSignalSpy finished(&uploader, &VgCloudUploader::uploadFinished);
    QSignalSpy errors(&uploader, &VgCloudUploader::uploadError);
    uploader.uploadToRecentFiles(7);
    ASSERT_TRUE(flowEnds(finished));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), "Network request failed");
    EXPECT_FALSE(uploader.isBusy());
}

// A cloud project records itself under its cloud entry; the local-file flow sends the path it
// was given and no program.
TEST_F(VgCloudUploaderTest, recordBodiesFollowTheProject)
{
    project.setCloudFileInfo(77, "cloud.vnx", "https://f.test/c.vnx", "https://f.test/c.png", "https://f.test/c.gc",
                             "", 88, "", 0, true);
    server.answer(records, fakes::cloudReply(1, QJsonObject{{"fileId", 5}}));
    QSignalSpy finished(&uploader, &VgCloudUploader::uploadFinished);
    // The 0 passed here does not reach the body: the project's own cloud entry, 77, is sent as
    // fileId and 88 as targetDraftFileId. No file upload is needed, as the addresses are already
    // known.
    uploader.uploadToRecentFiles(0);
    ASSERT_TRUE(flowEnds(finished));
    EXPECT_EQ(jsonOf(server.requests(records).at(0).body),
              (QJsonObject{{"scene", "recent"}, {"source", "pc"}, {"fileName", "cloud.vnx"}, {"fileId", 77},
                           {"targetDraftFileId", 88}, {"vnxPath", "https://f.test/c.vnx"},
                           {"vnxImage", "https://f.test/c.png"}, {"gcodePath", "https://f.test/c.gc"}}));

    // Without its cloud entry the project counts as a local one again for the second half.
    project.clearCloudFileInfo();
    server.clearRequests();
    // The first upload fails, so the flow ends before any record is sent.
    server.answer(fileUpload, fakes::droppedReply());
    QSignalSpy errors(&uploader, &VgCloudUploader::uploadError);
    finished.clear();
    uploader.uploadLocalFileToRecentFiles("file:///home/u/plan.vnx", "Plan");
    ASSERT_TRUE(flowEnds(finished));
    // The popup stays quiet in this flow.
    EXPECT_EQ(errors.count(), 0);
    EXPECT_EQ(server.requestCount(records), 0);
    EXPECT_EQ(uploader.projectFileUrl(), "file:///home/u/plan.vnx");
}
