// The program's HTTP clients against hostile peers on loopback: a body without end, a length of
// sixteen gibibytes announced, a body dripped a byte at a time, a gzip bomb. Every request ends,
// with a clear error where the body is cut off, and the process's memory stays within its bound
// (MemoryGrowth.h) meanwhile.
#include "GzipBomb.h"
#include "MemoryGrowth.h"

#include "cloud/CloudAddresses.h"
#include "cloud/ImageDataManager.h"
#include "cloud/ImageDownloadWorker.h"
#include "cloud/WebCommon.h"
#include "device/discovery/DeviceModelProbe.h"
#include "device/http/HttpDeviceDriver.h"
#include "firmware/FirmwarePackageDownload.h"
#include "firmware/FirmwareQuery.h"
#include "net/HttpClient.h"
#include "net/HttpManager.h"
#include "net/HttpManagerReplyWrapper.h"
#include "net/HttpRequestHelpers.h"
#include "net/ReplyLimits.h"
#include "net/UncompressedNetworkAccessManager.h"
#include "app/shell/ThreadHandOver.h"
#include "tests/fakes/FakeHttpServer.h"
#include "tests/net/NetTestSupport.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

using hostile::MemoryGrowth;

// The first three peers have to be cut off by a limit on size or time. The gzip bomb differs: as
// sent it is about a mebibyte, below the 4194304 byte cap, so a client only gets into trouble with
// it by inflating it.
enum class Peer { EndlessBody, HugeLength, SlowDrip, GzipBomb };

// Gives an equal reply for the same peer on each call, which lets a test call it again to learn
// what the server sent.
fakes::HttpReply hostileReply(Peer peer)
{
    fakes::HttpReply reply;
    switch (peer) {
    case Peer::EndlessBody:
        reply.body = QByteArray(64 * 1024, '[');
        reply.endless = true;
        break;
    case Peer::HugeLength:
        // One byte of the announced length comes, then nothing.
        reply.body = "{";
        // The cast comes before the shift because 16 << 30 does not fit a 32-bit int. The result,
        // 17179869184, is far above the cap while a single byte arrives, so only a client that
        // looks at the announced length can refuse this reply for its size.
        reply.announcedLength = qint64(16) << 30;
        reply.stallAfter = 1;
        break;
    case Peer::SlowDrip:
        reply.body = QByteArray(64 * 1024, ' ');
        // One byte each 20 ms would take about 22 minutes for the 65536 bytes. The size stays
        // harmless throughout, so only a limit on the total time ends such a request early.
        reply.dripBytes = 1;
        reply.dripIntervalMs = 20;
        break;
    case Peer::GzipBomb: {
        // Static, so the two 16 MiB pieces are compressed once per process; later replies share
        // the same bytes through QByteArray's implicit sharing.
        static const QByteArray bomb = hostile::gzipBomb();
        reply.body = bomb;
        // Sent without regard to what the request accepts. It is this header that would make a
        // client with automatic decompression inflate the body.
        reply.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        break;
    }
    }
    return reply;
}

// A loopback server that answers every path the way the peer does.
class HostilePeer
{
public:
    explicit HostilePeer(Peer peer)
    {
        // EXPECT and not ASSERT, because the ASSERT macros return from the function, which a
        // constructor does not allow. If the server fails to start, the failure is recorded and
        // the test still runs on.
        EXPECT_TRUE(server.start());
        // Clients build different paths from the address they are given, so the reply must not
        // depend on the path.
        server.routeEverythingElse(hostileReply(peer));
    }
    QString url(const QString& path = QStringLiteral("/api")) const { return server.url(path); }
    quint16 port() const { return server.port(); }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }

private:
    fakes::FakeHttpServer server;
};

// The one end of a request, from whichever thread its client reports on.
class Ending
{
public:
    // An empty error stands for a request that succeeded. Only the first call counts; a later one
    // changes nothing, so a client that reports twice cannot replace the text a test is about to
    // read.
    void operator()(const QString& error)
    {
        // Some roads report from a worker thread while the test's thread polls ended(), so writer
        // and readers share this mutex.
        vg::VisibleMutexLocker lock(&mutex);
        if (done)
            return;
        // Flag and text change under one lock: whoever has seen ended() return true then reads the
        // matching text from error().
        done = true;
        text = error;
    }
    bool ended() const
    {
        vg::VisibleMutexLocker lock(&mutex);
        return done;
    }
    QString error() const
    {
        vg::VisibleMutexLocker lock(&mutex);
        return text;
    }

private:
    // Mutable so that the const readers can lock it.
    mutable QMutex mutex;
    bool done = false;
    QString text;
};

// The reason must follow "aborted: " directly, but its beginning is enough: "reply larger than"
// matches whatever the cap, while "reply larger than 4194304 bytes" pins the number.
bool loggedCutOff(const nettest::LogCapture& log, const QString& reason)
{
    return !log.linesContaining(QStringLiteral("aborted: ") + reason).isEmpty();
}

struct ManagerCase
{
    const char* name;
    Peer peer;
    // Empty braces take the default limits, which the cases below expect to cut off at 4194304
    // bytes.
    vg::util::ReplyLimits limits;
    // Looked for twice, in the reply's error text and in the log.
    const char* reason;
};

void PrintTo(const ManagerCase& c, std::ostream* out)
{
    *out << c.name;
}

class ManagerAgainstHostilePeer : public ::testing::TestWithParam<ManagerCase>
{
};

TEST_P(ManagerAgainstHostilePeer, RequestEndsWithAClearError)
{
    const ManagerCase& c = GetParam();
    HostilePeer peer(c.peer);
    HttpManager manager;
    manager.start();
    // Captures from before the request starts, so the line about the cut-off cannot be missed.
    nettest::LogCapture log;
    MemoryGrowth growth;

    const auto wrapper = manager.get(peer.url(), {}, 0, c.limits);
    ASSERT_TRUE(growth.until([&] { return wrapper->isFinished(); }));

    // Stops the test here on null, since the next checks dereference the reply.
    ASSERT_NE(wrapper->reply(), nullptr);
    // Qt reports this code for a reply that was aborted locally, which tells the client's own
    // cut-off from a connection the peer closed or lost.
    EXPECT_EQ(wrapper->reply()->error(), QNetworkReply::OperationCanceledError);
    EXPECT_TRUE(vg::util::replyErrorText(wrapper->reply()).contains(QLatin1String(c.reason)))
        << vg::util::replyErrorText(wrapper->reply()).toStdString();
    EXPECT_TRUE(loggedCutOff(log, QLatin1String(c.reason)));
    // Nothing of a refused body is handed on.
    EXPECT_TRUE(wrapper->data().isEmpty());
    hostile::expectBounded(growth);
}

// The slow drip keeps the usual size cap and shortens the time to 1500 ms: at 20 ms a byte only
// about 75 bytes arrive by then, so the time limit must be what ends it. The gzip bomb is absent
// because its body fits the cap and is handed on; it has a test of its own below.
INSTANTIATE_TEST_SUITE_P(
    Hostile, ManagerAgainstHostilePeer,
    ::testing::Values(ManagerCase{"EndlessBody", Peer::EndlessBody, {}, "reply larger than 4194304 bytes"},
                      ManagerCase{"HugeLength", Peer::HugeLength, {}, "reply larger than 4194304 bytes"},
                      ManagerCase{"SlowDrip", Peer::SlowDrip, {vg::util::ReplyLimits::jsonBytes, 1500},
                                  "no complete reply within 1500 ms"}),
    [](const ::testing::TestParamInfo<ManagerCase>& info) { return info.param.name; });

// One way the program asks a peer over HTTP: started at the peer, it reports its end once, with an
// error text where the client hands one on. It returns what must live until then.
struct Road
{
    const char* name;
    Peer peer;
    // The returned pointer is void because each road keeps something different; shared_ptr still
    // remembers the real deleter. It may be null when nothing has to be kept. A road may also
    // block and call the ending before it returns.
    std::function<std::shared_ptr<void>(const HostilePeer&, HttpManager&, std::shared_ptr<Ending>)> start;
};

void PrintTo(const Road& road, std::ostream* out)
{
    *out << road.name;
}

// The manager belongs to the fixture and so outlives the test body's locals, among them the
// drivers that hold a pointer to it.
class RoadAgainstHostilePeer : public ::testing::TestWithParam<Road>
{
protected:
    // Started before a road is run, since the driver roads send their requests through this
    // manager.
    void SetUp() override { manager.start(); }

    HttpManager manager;
};

TEST_P(RoadAgainstHostilePeer, RequestEndsWithAClearError)
{
    const Road& road = GetParam();
    HostilePeer peer(road.peer);
    nettest::LogCapture log;
    MemoryGrowth growth;

    // Shared with the callbacks, so one that fires after the test body has returned still writes
    // to a living object.
    auto ending = std::make_shared<Ending>();
    // Declared last, hence destroyed first: the client goes away while the ending, the log and the
    // peer still exist.
    const std::shared_ptr<void> running = road.start(peer, manager, ending);
    ASSERT_TRUE(growth.until([&] { return ending->ended(); }));

    // An empty text would mean the road took the endless or oversized body for a success.
    EXPECT_FALSE(ending->error().isEmpty());
    // Several roads only report a plain "failed" or "no model", which could have other causes. The
    // log shows that the size cap ended the request.
    EXPECT_TRUE(loggedCutOff(log, QStringLiteral("reply larger than"))) << log.lines().join('\n').toStdString();
    hostile::expectBounded(growth);
}

// Gives the raw pointer for the call and returns the owner. The pointer is valid only as long as
// the owner is kept, so a road has to return it.
std::shared_ptr<void> ownNetwork(QNetworkAccessManager** network)
{
    // The program hands its own network access to the roads that take one.
    auto owned = std::make_shared<vg::util::UncompressedNetworkAccessManager>();
    *network = owned.get();
    return owned;
}

const Road roads[] = {
    {"RequestHelper", Peer::EndlessBody,
     [](const HostilePeer& peer, HttpManager&, std::shared_ptr<Ending> ending) {
         QNetworkAccessManager* network = nullptr;
         auto kept = ownNetwork(&network);
         // The success callback passes an empty text, which the hostile peer test counts as a
         // failure; the error callback passes the client's own words.
         httpGetRequest(
             network, QNetworkRequest(QUrl(peer.url())), [ending](const QString&) { (*ending)(QString()); },
             [ending](const QString& error) { (*ending)(error); }, true, "UTF-8");
         return kept;
     }},
    {"ClientQuery", Peer::EndlessBody,
     [](const HostilePeer& peer, HttpManager&, std::shared_ptr<Ending> ending) {
         // The client object is a temporary, gone at the end of this statement while the request
         // is still under way. The callbacks hold the ending themselves, so there is nothing to
         // return.
         HttpClient(peer.url())
             .on_success([ending](const QString&) { (*ending)(QString()); })
             .on_fail([ending](const QString& error, int) { (*ending)(error); })
             .get();
         return std::shared_ptr<void>();
     }},
    {"ClientDownload", Peer::HugeLength,
     [](const HostilePeer& peer, HttpManager&, std::shared_ptr<Ending> ending) {
         auto folder = std::make_shared<QTemporaryDir>();
         // The folder is returned because QTemporaryDir removes its directory when destroyed, and
         // the download's target lies inside it.
         HttpClient(peer.url())
             .on_success([ending](const QString&) { (*ending)(QString()); })
             .on_fail([ending](const QString& error, int) { (*ending)(error); })
             .get_download(folder->filePath(QStringLiteral("file")));
         return folder;
     }},
    {"EngraverDriver", Peer::EndlessBody,
     [](const HostilePeer& peer, HttpManager& manager, std::shared_ptr<Ending> ending) {
         auto driver = std::make_shared<vgd::HttpDeviceDriver>(&manager);
         driver->setHost(peer.host());
         // The callback carries a flag and no text, so a fixed word stands in for the error.
         driver->systemGetSN([ending](bool failed, const vgd::HttpResponse&) {
             (*ending)(failed ? QStringLiteral("failed") : QString());
         });
         return driver;
     }},
    {"EngraverPhoto", Peer::EndlessBody,
     [](const HostilePeer& peer, HttpManager& manager, std::shared_ptr<Ending> ending) {
         auto driver = std::make_shared<vgd::HttpDeviceDriver>(&manager);
         driver->setHost(peer.host());
         driver->mediaGetCapturePhoto(2592, 1944, [ending](bool failed, const vgd::HttpResponse&, QByteArray) {
             (*ending)(failed ? QStringLiteral("failed") : QString());
         });
         return driver;
     }},
    {"EngraverModelProbe", Peer::EndlessBody,
     [](const HostilePeer& peer, HttpManager&, std::shared_ptr<Ending> ending) {
         // Blocks until the answer or its limit; the answer is refused long before.
         QElapsedTimer clock;
         // An empty model comes from a refusal and from a timeout alike; the clock tells them
         // apart. Only an empty model before waitMs has passed counts as the expected end, and a
         // probe that ran into its time limit yields an empty text and fails the hostile peer
         // test.
         clock.start();
         const QString model =
             vg::device::requestDeviceModel(QStringLiteral("127.0.0.1"), peer.port(), hostile::waitMs);
         (*ending)(model.isEmpty() && clock.elapsed() < hostile::waitMs ? QStringLiteral("no model") : QString());
         return std::shared_ptr<void>();
     }},
    {"FirmwareQuery", Peer::EndlessBody,
     [](const HostilePeer& peer, HttpManager&, std::shared_ptr<Ending> ending) {
         QNetworkAccessManager* network = nullptr;
         auto kept = ownNetwork(&network);
         vg::firmware::queryFirmware(network, QUrl(peer.url()), hostile::waitMs, network,
                                     [ending](const std::optional<vg::firmware::FirmwareInfo>& info) {
                                         (*ending)(info ? QString() : QStringLiteral("no answer"));
                                     });
         return kept;
     }},
    {"FirmwarePackage", Peer::EndlessBody,
     [](const HostilePeer& peer, HttpManager&, std::shared_ptr<Ending> ending) {
         // The member order matters: the download holds a pointer to the network, and members are
         // destroyed in reverse, so the download goes first, then the network, and the folder with
         // the package file last.
         struct Kept
         {
             QTemporaryDir folder;
             vg::util::UncompressedNetworkAccessManager network;
             vg::firmware::FirmwarePackageDownload download{&network};
         };
         auto kept = std::make_shared<Kept>();
         // The signal carries an error text that is passed on as it is. With the download as
         // context, the connection ends together with it.
         QObject::connect(&kept->download, &vg::firmware::FirmwarePackageDownload::finished, &kept->download,
                          [ending](const QString&, const QString& error) { (*ending)(error); });
         kept->download.start({QUrl(peer.url()), kept->folder.filePath(QStringLiteral("package.bin")),
                               QStringLiteral("00000000000000000000000000000000"), 8 * hostile::mebibyte, 30000});
         return kept;
     }},
};

INSTANTIATE_TEST_SUITE_P(Hostile, RoadAgainstHostilePeer, ::testing::ValuesIn(roads),
                         [](const ::testing::TestParamInfo<Road>& info) { return info.param.name; });

// The cloud's roads with a cap of their own, which the roads above do not take.
const Road cloudRoads[] = {
    {"ImageLibrary", Peer::GzipBomb,
     [](const HostilePeer& peer, HttpManager&, std::shared_ptr<Ending> ending) {
         // Destroying a QThread that still runs aborts the program, and the worker uses the model
         // from that thread. The destructor therefore stops the thread and waits for it before any
         // member goes away.
         struct Kept
         {
             ~Kept()
             {
                 thread.quit();
                 thread.wait();
             }
             QTemporaryDir folder;
             ImageDataManager model;
             QThread thread;
         };
         auto kept = std::make_shared<Kept>();
         // Created without a parent, because moveToThread refuses an object that has one. It is
         // freed by the deleteLater connected to the thread's finished signal.
         auto* worker = new ImageDownloadWorker;
         ImageDownloadWorker::Settings settings;
         settings.appDir = kept->folder.path();
         settings.apiBase = peer.url(QStringLiteral("/"));
         settings.installFolder = kept->folder.filePath(QStringLiteral("installed"));
         settings.model = &kept->model;
         settings.timeoutMs = hostile::waitMs;
         // Set while the worker still belongs to this thread and nothing runs yet, so no lock is
         // needed.
         worker->setSettings(settings);
         worker->moveToThread(&kept->thread);
         // No context object is given, so the lambda runs in the thread that emits, the worker's,
         // and relies on the lock in Ending. An incomplete download also counts as an error here,
         // under the text "stored copy".
         QObject::connect(worker, &ImageDownloadWorker::downloadFinished,
                          [ending](bool complete) { (*ending)(complete ? QString() : QStringLiteral("stored copy")); });
         QObject::connect(worker, &ImageDownloadWorker::downloadFailed,
                          [ending](const QString& error) { (*ending)(error); });
         // Connected before the thread starts, otherwise the signal could be missed. The worker
         // lives in that thread, so the download runs there too.
         QObject::connect(&kept->thread, &QThread::started, worker, &ImageDownloadWorker::startDownload);
         QObject::connect(&kept->thread, &QThread::finished, worker, &QObject::deleteLater);
         kept->thread.start();
         return kept;
     }},
    {"LinkDownload", Peer::GzipBomb,
     [](const HostilePeer& peer, HttpManager&, std::shared_ptr<Ending> ending) {
         struct Kept
         {
             QTemporaryDir folder;
             WebCommon client;
         };
         auto kept = std::make_shared<Kept>();
         // Starts from the build's addresses and then points the API base and the file host at
         // loopback, so that the download goes to the peer.
         CloudAddresses addresses = CloudAddresses::fromBuild();
         addresses.apiBase = peer.url(QStringLiteral("/"));
         addresses.fileHost = QStringLiteral("127.0.0.1");
         kept->client.setAddresses(addresses);
         kept->client.setAppDir(kept->folder.path());
         // Blocks until the download ends.
         const QString local = kept->client.makeIt(peer.url(QStringLiteral("/files/plan.vnx")), QStringLiteral("plan.vnx"));
         (*ending)(local.isEmpty() ? QStringLiteral("no file") : QString());
         return kept;
     }},
};

// Every road against a peer that sends a gzip bomb whatever the request asked for: the body is
// taken as it came, never inflated, so each cap counts what the peer really sent.
std::vector<Road> gzipBombRoads()
{
    // Works on copies, leaving the peers in the two tables as they are. The ten names must stay
    // distinct, since they become test names within one suite.
    std::vector<Road> bombed(std::begin(roads), std::end(roads));
    bombed.insert(bombed.end(), std::begin(cloudRoads), std::end(cloudRoads));
    for (Road& road : bombed)
        road.peer = Peer::GzipBomb;
    return bombed;
}

// A suite of its own, so that it can be instantiated with other roads while it reuses the started
// manager.
class RoadAgainstGzipBomb : public RoadAgainstHostilePeer
{
};

// Neither success nor an error text is checked: the compressed body fits the JSON cap, so a road
// may accept it or fail on its content. What counts is that the request ends and that memory does
// not grow towards the gibibyte an inflated body would take.
TEST_P(RoadAgainstGzipBomb, RequestEndsWithoutInflatingTheBody)
{
    const Road& road = GetParam();
    // The peer comes before the growth, so the bomb has already been compressed when measuring
    // begins.
    HostilePeer peer(road.peer);
    MemoryGrowth growth;

    auto ending = std::make_shared<Ending>();
    const std::shared_ptr<void> running = road.start(peer, manager, ending);
    ASSERT_TRUE(growth.until([&] { return ending->ended(); }));
    hostile::expectBounded(growth);
}

INSTANTIATE_TEST_SUITE_P(Hostile, RoadAgainstGzipBomb, ::testing::ValuesIn(gzipBombRoads()),
                         [](const ::testing::TestParamInfo<Road>& info) { return info.param.name; });

// The library's list is JSON like any other answer, and cut off at the same cap.
TEST(ImageLibraryAgainstEndlessBody, ListIsCutOffAtTheJsonCap)
{
    // Only fills the parameter each road takes; the image library's road ignores it, so it is not
    // started.
    HttpManager manager;
    HostilePeer peer(Peer::EndlessBody);
    nettest::LogCapture log;
    MemoryGrowth growth;

    auto ending = std::make_shared<Ending>();
    // Index 0 must remain the image library's entry. The peer in the table is not used here, as
    // the endless one is passed in directly.
    const std::shared_ptr<void> running = cloudRoads[0].start(peer, manager, ending);
    ASSERT_TRUE(growth.until([&] { return ending->ended(); }));

    // Names the exact cap, where the test over all roads accepts any size, so a list held to some
    // larger limit would fail here.
    EXPECT_TRUE(loggedCutOff(log, QStringLiteral("reply larger than %1 bytes").arg(vg::util::ReplyLimits::jsonBytes)))
        << log.lines().join('\n').toStdString();
    hostile::expectBounded(growth);
}

// The body a reader gets is the one the peer sent, compressed, within the cap.
TEST(ManagerAgainstGzipBomb, BodyIsHandedOnAsSent)
{
    HostilePeer peer(Peer::GzipBomb);
    HttpManager manager;
    manager.start();
    MemoryGrowth growth;

    const auto wrapper = manager.get(peer.url(), {}, 0, {});
    ASSERT_TRUE(growth.until([&] { return wrapper->isFinished(); }));

    EXPECT_EQ(wrapper->data().size(), hostileReply(Peer::GzipBomb).body.size());
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both bodies, about a mebibyte
    // each, on a mismatch. The size check before it gives the readable hint.
    EXPECT_TRUE(wrapper->data() == hostileReply(Peer::GzipBomb).body);
    hostile::expectBounded(growth);
}

} // namespace
