/*
 * Runs the worker that keeps the drawing library on disk up to date, each time on a thread of its
 * own and against a fake server. A run asks for the list, fetches the drawings whose md5 differs
 * from the stored record and loads the model; when that fails it turns to the stored copy, then to
 * the installed one. The tests look at the outcome together with the files, the md5 record and the
 * model, since "false" covers both an unchanged library and a fallback. The last test goes through
 * the client, which owns the worker's start and stop.
 */
#include "tests/cloud/CloudTestSupport.h"

#include "cloud/ImageDataManager.h"
#include "cloud/ImageDownloadWorker.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QThread>

using namespace cloudtest;

namespace cloudtest {

const QByteArray libraryList = "/pc-api/images/pageList";

class ImageDownloadWorkerTest : public CloudFixture
{
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        ASSERT_TRUE(install.isValid());
        model.setWebCommon(&client);
    }
    QString svgFolder() const { return appDir.path() + "/offline-data/svgimage"; }
    // The address points at the fake server, so each drawing can be given its own answer as
    // /svg/<id>.svg.
    QJsonObject image(int id, const QString& md5, const QString& name = "n") const
    {
        return {{"id", id}, {"md5", md5}, {"imageName", name}, {"imageUrl", server.baseUrl() + QString("svg/%1.svg").arg(id)}};
    }
    static QJsonObject listOf(const QJsonArray& images) { return {{"code", 1}, {"data", images}}; }
    QJsonObject storedMd5() const { return jsonOf(readFile(svgFolder() + "/images_md5.json")); }

    // One run on a thread of its own, as the client starts it; "true", "false" or the error.
    QString run(int timeoutMs = 5000)
    {
        QThread thread;
        auto* worker = new ImageDownloadWorker;
        ImageDownloadWorker::Settings settings;
        settings.appDir = appDir.path();
        settings.apiBase = server.baseUrl();
        settings.installFolder = install.path();
        settings.model = &model;
        settings.timeoutMs = timeoutMs;
        worker->setSettings(settings);
        // The settings are made before the move and the start, so the two threads never touch them
        // at the same time.
        worker->moveToThread(&thread);
        QString outcome;
        // Lives in the test's thread, so both lambdas are queued to it and "outcome" is written
        // and read on one thread only. Being declared after "outcome", it is destroyed first,
        // which also cuts the connections.
        QObject context;
        QObject::connect(worker, &ImageDownloadWorker::downloadFinished, &context,
                         [&](bool success) { outcome = success ? "true" : "false"; });
        QObject::connect(worker, &ImageDownloadWorker::downloadFailed, &context, [&](const QString& error) { outcome = error; });
        QObject::connect(&thread, &QThread::started, worker, &ImageDownloadWorker::startDownload);
        // The worker belongs to the other thread, so it is deleted through that thread's finish
        // and not from here.
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
        eventually([&] { return !outcome.isEmpty(); });
        thread.quit();
        // Destroying a QThread that still runs aborts the program, so the end is awaited even
        // after a timeout.
        thread.wait();
        return outcome;
    }

    QTemporaryDir install;
    ImageDataManager model;
};

} // namespace cloudtest

// New and changed drawings are fetched byte for byte, and the list and the md5 record kept;
// a later run with nothing changed fetches nothing but still keeps the fresh list.
TEST_F(ImageDownloadWorkerTest, changedDrawingsAreFetchedAndRecorded)
{
    const QJsonObject list = listOf({image(1, "a"), image(2, "b")});
    server.answer(libraryList, fakes::jsonReply(list));
    // The line end "\r\n" would be altered by any text conversion, which the comparison of the
    // stored file would reveal.
    server.answer("/svg/1.svg", fakes::rawReply("<svg>one</svg>\r\n"));
    server.answer("/svg/2.svg", fakes::rawReply("<svg>two</svg>"));
    EXPECT_EQ(run(), "true");

    const fakes::HttpRequest request = server.requests(libraryList).first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("category"), "1");
    EXPECT_EQ(request.body, "{}");
    EXPECT_EQ(request.headerCount("sessionId"), 0);
    EXPECT_EQ(readFile(svgFolder() + "/1.svg"), "<svg>one</svg>\r\n");
    // The whole reply is kept, including "code", in compact form.
    EXPECT_EQ(readFile(svgFolder() + "/images.json"), QJsonDocument(list).toJson(QJsonDocument::Compact));
    EXPECT_EQ(storedMd5(), (QJsonObject{{"1", "a"}, {"2", "b"}}));
    EXPECT_EQ(model.getTotalCount(), 2);

    server.clearRequests();
    // Drawing 1 changes only its name and keeps md5 "a", so it is not fetched; drawing 2 goes from
    // "b" to "c" and is.
    server.answer(libraryList, fakes::jsonReply(listOf({image(1, "a", "renamed"), image(2, "c")})));
    server.answer("/svg/2.svg", fakes::rawReply("<svg>two v2</svg>"));
    EXPECT_EQ(run(), "true");
    EXPECT_EQ(server.requestCount("/svg/1.svg"), 0);
    EXPECT_EQ(readFile(svgFolder() + "/2.svg"), "<svg>two v2</svg>");

    server.answer(libraryList, fakes::jsonReply(listOf({image(1, "a", "fresh"), image(2, "c")})));
    // "false" is no failure here: no drawing changed, yet the list is stored and the model loaded
    // anew. The single request for 2.svg is the one from the run before.
    EXPECT_EQ(run(), "false");
    EXPECT_EQ(server.requestCount("/svg/2.svg"), 1);
    EXPECT_TRUE(readFile(svgFolder() + "/images.json").contains("fresh"));
    EXPECT_EQ(model.getImagesList().first().toMap().value("imageName").toString(), "fresh");
}

// A drawing that stalls past the limit fails the run over to the stored copy; its md5 is not
// recorded, so it is fetched again next time.
TEST_F(ImageDownloadWorkerTest, stalledDrawingFallsBackToTheStoredCopy)
{
    writeFile(svgFolder() + "/2.svg", "<svg>old</svg>");
    server.answer(libraryList, fakes::jsonReply(listOf({image(1, "a"), image(2, "b")})));
    server.answer("/svg/1.svg", fakes::rawReply("<svg>one</svg>"));
    // The reply stops partway, so only the time limit can end this download.
    fakes::HttpReply stall = fakes::rawReply("<svg>never whole</svg>");
    stall.stallAfter = 5;
    server.answer("/svg/2.svg", stall);
    QElapsedTimer clock;
    clock.start();
    // The limit is 300 ms instead of the default 5000, which the elapsed time below must stay
    // under.
    EXPECT_EQ(run(300), "false");
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(readFile(svgFolder() + "/2.svg"), "<svg>old</svg>");
    // No record is written at all, so even drawing 1, which did arrive, has no md5 on file.
    EXPECT_FALSE(QFile::exists(svgFolder() + "/images_md5.json"));
    EXPECT_EQ(model.getTotalCount(), 2);
}

// Offline, the installed copy serves, and the md5 record follows what was copied.
TEST_F(ImageDownloadWorkerTest, offlineRunsUseTheInstalledCopy)
{
    server.answer(libraryList, fakes::droppedReply());
    // Neither a stored nor an installed copy exists yet, so every fallback fails and the error
    // text is the outcome.
    EXPECT_EQ(run(), "All download and fallback methods failed");

    // Drawing 4 has no md5 in the installed list. The old record names both drawings: "3" becomes
    // "i3", while "4" is dropped rather than left at "old".
    writeFile(install.path() + "/images.json", QJsonDocument(listOf({image(3, "i3"), image(4, "")})).toJson());
    writeFile(install.path() + "/3.svg", "<svg>3</svg>");
    writeFile(install.path() + "/4.svg", "<svg>4</svg>");
    writeFile(svgFolder() + "/images_md5.json", QJsonDocument(QJsonObject{{"3", "old"}, {"4", "old"}}).toJson());
    EXPECT_EQ(run(), "false");
    EXPECT_EQ(readFile(svgFolder() + "/3.svg"), "<svg>3</svg>");
    EXPECT_EQ(storedMd5(), (QJsonObject{{"3", "i3"}}));
    EXPECT_EQ(model.getTotalCount(), 2);
}

// The client runs one download at a time and, when told to stop, waits until it has ended.
TEST_F(ImageDownloadWorkerTest, clientStartsOneWorkerAndStopsIt)
{
    client.setImageLibrary(&model);
    client.setSvgInstallFolder(install.path());
    // The answer takes 5000 ms and the stop must be done within 3000, so stopping has to break off
    // the request instead of sitting it out.
    server.answer(libraryList, fakes::delayed(fakes::jsonReply(listOf({})), 5000));
    client.initImagesDatabase();
    ASSERT_TRUE(client.isImageWorkerRunning());
    // The second start below must fall into a running download; the request count of 1 at the end
    // shows that it began no other.
    ASSERT_TRUE(eventually([&] { return server.requestCount(libraryList) == 1; }));
    client.initImagesDatabase();
    QElapsedTimer clock;
    clock.start();
    client.stopImageWorker();
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(client.isImageWorkerRunning());
    EXPECT_EQ(server.requestCount(libraryList), 1);
}
