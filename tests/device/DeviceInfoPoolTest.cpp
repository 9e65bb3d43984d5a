// The pool of discovered engravers and the WiFi page's list of them.
#include "FakeSerialPorts.h"
#include "tests/fakes/SilentListener.h"

#include "device/discovery/DeviceInfoModel.h"
#include "device/discovery/DeviceInfoPool.h"

#include <QSignalSpy>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>
#include <gtest/gtest.h>

using vg::device::DeviceInfo;
using vg::device::DeviceInfoModel;
using vg::device::DeviceInfoPool;
using vg::device::engraverNetworkAddress;
using vg::device::SerialAddress;

namespace {

// Takes the vendor id before the product id. The defaults are the ids that the fake port list
// registers for /dev/ttyACM0 in the serial test below, so a caller passes ids only to get a
// mismatch or a port without a vendor.
DeviceInfo serialRecord(int type, const QString& port, quint16 vendorId = serialVendor, quint16 productId = serialProduct)
{
    DeviceInfo info;
    info.type = type;
    info.connectionKind = 2;
    // SerialAddress takes the product id before the vendor id, the reverse of this function's
    // parameters. Both are quint16, so a swap would still compile.
    info.serialAddress = SerialAddress{port, productId, vendorId};
    return info;
}

DeviceInfo networkRecord(int type, const QString& ip, const QString& port)
{
    DeviceInfo info;
    info.type = type;
    info.connectionKind = 4;
    info.networkAddress = engraverNetworkAddress(ip, port);
    return info;
}

// The pool's answer for the record, waited for; nullopt when none comes.
std::optional<bool> aliveNow(DeviceInfoPool& pool, const DeviceInfo& info)
{
    std::optional<bool> answer;
    pool.checkAlive(info, [&answer](bool alive) { answer = alive; });
    // The condition is tested before any waiting, so an answer given inside checkAlive is seen as
    // well. After five seconds without one the answer stays nullopt, which equals neither true nor
    // false and so fails either expectation.
    QTest::qWaitFor([&] { return answer.has_value(); }, 5000);
    return answer;
}

// A loopback port whose listener never accepts and whose queue is full: a further connection
// attempt gets no answer at all, as from an engraver that has gone quiet.
class SilentPort
{
public:
    SilentPort()
    {
        // A constructor cannot end the test, so a listener without a port is left as port 0 for
        // the test to assert on.
        if (m_listener.port() == 0)
            return;
        for (int i = 0; i < 2; ++i) {
            auto filler = std::make_unique<QTcpSocket>();
            filler->connectToHost(QStringLiteral("127.0.0.1"), m_listener.port());
            // The outcome does not matter: each filler is only there to take up room in the queue.
            // With 200 ms each, the two delay the constructor by about 400 ms at most.
            filler->waitForConnected(200);
            // Keeping the sockets holds their connections open for as long as the object lives.
            m_fillers.push_back(std::move(filler));
        }
    }
    quint16 port() const { return m_listener.port(); }

private:
    // Declared before the fillers, so it listens before they connect and outlives them on
    // destruction.
    fakes::SilentListener m_listener{0};
    std::vector<std::unique_ptr<QTcpSocket>> m_fillers;
};

} // namespace

TEST(DeviceInfoPoolTest, RecordsAreFiledByModelOnceEachInTheOrderFirstSeen)
{
    DeviceInfoPool pool;
    const DeviceInfo a = serialRecord(2, QStringLiteral("/dev/ttyACM0"));
    const DeviceInfo b = serialRecord(2, QStringLiteral("/dev/ttyACM1"));
    // Differs from a in the version alone, yet gets an entry of its own below: the version is part
    // of what makes two records equal.
    DeviceInfo newer = a;
    newer.version = QStringLiteral("2");
    pool.add(a);
    pool.add(b);
    // The repeated record neither gets a second entry nor loses its place at the front.
    pool.add(a);
    pool.add(newer);
    EXPECT_EQ(pool.deviceInfos(2), (QList<DeviceInfo>{a, b, newer}));
    EXPECT_EQ(pool.first(2), a);

    // This record was never added, so removing it must change nothing. Taking out a afterwards
    // moves b to the front.
    pool.remove(serialRecord(2, QStringLiteral("/dev/ttyACM9")));
    pool.remove(a);
    EXPECT_EQ(pool.first(2), b);
    pool.remove(b);
    pool.remove(newer);
    EXPECT_FALSE(pool.first(2));
    EXPECT_TRUE(pool.deviceInfos(2).isEmpty());

    // Without an address records are equal only to one another.
    DeviceInfo bare;
    // Has the same type as a but no address, so the type alone does not make two records equal.
    bare.type = 2;
    EXPECT_EQ(bare, DeviceInfo(bare));
    EXPECT_NE(bare, a);
    // Equal records built separately must hash alike, or a hash container would keep both of them.
    EXPECT_EQ(qHash(a), qHash(serialRecord(2, QStringLiteral("/dev/ttyACM0"))));
}

TEST(DeviceInfoPoolTest, ASerialEngraverIsAliveWhileItsPortIsListedWithItsIds)
{
    const auto ports = std::make_shared<FakeSerialPorts>();
    ports->add(QStringLiteral("/dev/ttyACM0"), serialVendor, serialProduct);
    // A port that reports no vendor id. In the cases below it matches a record whose vendor is 0
    // and fails one that names a vendor.
    ports->add(QStringLiteral("/dev/ttyUSB0"), std::nullopt, 0x0001);
    DeviceInfoPool pool(ports);
    // The program's own connection may hold the port: it is listed, and so alive.
    const vg::device::PortClaim held = vg::device::claimSerialPort(QStringLiteral("/dev/ttyACM0"));
    // Port name, vendor and product must all agree: the second row has the right port with other
    // ids, the third the right ids on an unlisted port. The last record has no address at all and
    // counts as gone.
    const std::pair<DeviceInfo, bool> cases[] = {
        {serialRecord(2, QStringLiteral("/dev/ttyACM0")), true},
        {serialRecord(2, QStringLiteral("/dev/ttyACM0"), networkVendor, networkProduct), false},
        {serialRecord(2, QStringLiteral("/dev/ttyACM1")), false},
        {serialRecord(2, QStringLiteral("/dev/ttyUSB0"), 0, 0x0001), true},
        {serialRecord(2, QStringLiteral("/dev/ttyUSB0"), serialVendor, 0x0001), false},
        {DeviceInfo(), false},
    };
    for (const auto& [record, alive] : cases) {
        // The system's list is read at once; nothing waits for the event loop.
        std::optional<bool> answer;
        pool.checkAlive(record, [&answer](bool reachable) { answer = reachable; });
        // No event loop runs between the call and this line, so a late answer would still be
        // nullopt here and fail the true and the false rows alike.
        EXPECT_EQ(answer, std::optional<bool>(alive)) << qPrintable(record.serialAddress ? record.serialAddress->portName : "none");
    }
}

TEST(DeviceInfoPoolTest, ANetworkedEngraverIsAliveWhileItsPortAcceptsConnections)
{
    QTcpServer server;
    // Port 0 lets the system pick a free one, so the test cannot clash with another program.
    ASSERT_TRUE(server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    const QString port = QString::number(server.serverPort());
    DeviceInfoPool pool;
    EXPECT_EQ(aliveNow(pool, networkRecord(3, QStringLiteral("127.0.0.1"), port)), std::optional<bool>(true));
    server.close();
    // Nothing listens on the same port any more. The expected value is an answer of false, not a
    // missing answer.
    EXPECT_EQ(aliveNow(pool, networkRecord(3, QStringLiteral("127.0.0.1"), port)), std::optional<bool>(false));
    // A port text that is no number must still lead to an answer, or the caller would wait for
    // good.
    EXPECT_EQ(aliveNow(pool, networkRecord(3, QStringLiteral("127.0.0.1"), QStringLiteral("x"))), std::optional<bool>(false));
}

// An engraver that does not answer costs the caller nothing: the check returns at once, the event
// loop keeps running, and the answer "gone" comes once after the limit; a pool that goes first
// never answers.
TEST(DeviceInfoPoolTest, ASilentEngraverNeverHoldsTheCaller)
{
    SilentPort silent;
    ASSERT_NE(silent.port(), 0);
    const DeviceInfo record = networkRecord(3, QStringLiteral("127.0.0.1"), QString::number(silent.port()));
    auto pool = std::make_unique<DeviceInfoPool>();
    // A list rather than a flag, so that a second answer to the same check would show.
    QList<bool> answers;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    QElapsedTimer clock;
    clock.start();
    pool->checkAlive(record, [&answers](bool alive) { answers << alive; });
    // The ticker is due after 10 ms but needs the event loop. No answer and no tick right after
    // the call show that checkAlive neither decided on the spot nor ran a loop of its own.
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(ticks, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.isEmpty(); }, 5000));
    // The lower bound tells an answer given at the time limit from a refused connection, which
    // would come back almost at once.
    EXPECT_GE(clock.elapsed(), 90);
    EXPECT_GE(ticks, 1) << "the event loop ran while the check waited";
    // Leaves time for a surplus second answer before the list is compared.
    QTest::qWait(300);
    EXPECT_EQ(answers, QList<bool>({false}));

    pool->checkAlive(record, [&answers](bool alive) { answers << alive; });
    // Destroys the pool while its second check is still pending. The size stays 1 afterwards, so
    // the callback was dropped and not called from the destructor either.
    pool.reset();
    QTest::qWait(300);
    EXPECT_EQ(answers.size(), 1);
}

TEST(DeviceInfoModelTest, RowsShowTheModelsNameAndAddress)
{
    DeviceInfoModel model;
    QSignalSpy counts(&model, &DeviceInfoModel::countChanged);
    QSignalSpy resets(&model, &DeviceInfoModel::modelReset);
    model.setDeviceInfos({});
    // Setting an empty list on an empty model still resets it, but the count stays 0 and so is not
    // announced.
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(counts.size(), 0);

    QSignalSpy inserts(&model, &DeviceInfoModel::rowsInserted);
    model.appendDeviceInfo(networkRecord(6, QStringLiteral("127.0.0.2"), QStringLiteral("8080")));
    model.appendDeviceInfo(serialRecord(2, QStringLiteral("/dev/ttyACM0")));
    model.appendDeviceInfo(networkRecord(11, QStringLiteral("127.0.0.4"), QStringLiteral("8080")));
    ASSERT_EQ(inserts.size(), 3);
    // rowsInserted carries the parent, the first row and the last row, so argument 1 is the row
    // where the record went in.
    EXPECT_EQ(inserts.at(0).at(1).toInt(), 0);
    EXPECT_EQ(counts.at(0).at(0).toInt(), 1);
    EXPECT_EQ(model.count(), 3);
    // With a valid parent the count must be 0, since a list's rows have no children. The call
    // without a parent gives the three records.
    EXPECT_EQ(model.rowCount(model.index(0)), 0);

    const auto at = [&](int row, int role) { return model.data(model.index(row), role); };
    EXPECT_EQ(at(0, DeviceInfoModel::Name).toString(), QStringLiteral("Brimlode Vektan2 Pro 60W"));
    EXPECT_EQ(at(0, DeviceInfoModel::Info).toString(), QStringLiteral("127.0.0.2"));
    EXPECT_FALSE(at(0, DeviceInfoModel::Image).isValid());
    EXPECT_FALSE(at(0, DeviceInfoModel::Type).isValid());
    EXPECT_FALSE(at(0, Qt::DisplayRole).isValid());
    EXPECT_EQ(at(1, DeviceInfoModel::Info).toString(), QStringLiteral("/dev/ttyACM0"));
    // No name is known for type 11. An invalid value would read as an empty string here too, so
    // the check covers the text only.
    EXPECT_EQ(at(2, DeviceInfoModel::Name).toString(), QString());
    // Three rows end at index 2, so row 3 gives an invalid index, for which the model must return
    // no data.
    EXPECT_FALSE(at(3, DeviceInfoModel::Name).isValid());

    // The roles start at Qt::UserRole + 1, which is 257. Both numbers and names are pinned,
    // because views look the data up by them.
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{257, "Name"}, {258, "Image"}, {259, "Type"}, {260, "Info"}}));
    // Both ends of the range are checked: -1 lies before the first row, and 3 equals the count and
    // so lies just past the last.
    EXPECT_FALSE(model.deviceInfoAt(-1));
    EXPECT_FALSE(model.deviceInfoAt(3));
    EXPECT_EQ(model.deviceInfoAt(1)->serialAddress->portName, QStringLiteral("/dev/ttyACM0"));
}
