// A networked engraver's hot paths: status pushes handled by the Device (directly, and end to end
// over the loopback status channel), and driver requests per second to the loopback fake. The
// countdown must keep running under the pushes: restTime has to drop while they come.
#include "tests/device/ConnectAndWait.h"
#include "device/Device.h"
#include "device/HttpDevice.h"
#include "device/http/HttpDeviceDriver.h"
#include "net/SharedHttpManager.h"
#include "net/HttpManager.h"
#include "net/WebSocketClient.h"
#include "tests/fakes/netengraver/FakeNetEngraver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <benchmark/benchmark.h>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_device";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own teardown at exit must not find it gone.
    static QCoreApplication* application = new QCoreApplication(argc, argv);
    benchmark::DoNotOptimize(application);
    // Every request and push is logged; the program's logger writes on a thread of its own.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    sharedHttpManager(nullptr)->start();
}

const QByteArray runningPush = R"({"module":"printer","curState":32})";
const QByteArray listPush =
    R"({"modulelist":[{"module":"printer","curState":32},{"module":"safeDoor","curState":0},{"module":"camera","isExist":true}]})";

// Pushes handed straight to the Device, events served every 500 pushes, for at least 1.5 s.
void BM_StatusPushesHandled(benchmark::State& state)
{
    ensureApplication();
    const QByteArray& push = state.range(0) == 0 ? runningPush : listPush;
    qint64 pushes = 0;
    int restTimeDrop = 0;
    for (auto _ : state) {
        Device device;
        device.setStatus(Device::READY);
        device.setIsEnableProgress(true);
        device.setRestTime(1000);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1500) {
            for (int i = 0; i < 500; ++i)
                device.websocketReply(push);
            pushes += 500;
            QCoreApplication::processEvents();
        }
        restTimeDrop += 1000 - device.restTime();
    }
    state.counters["pushes_per_s"] = benchmark::Counter(double(pushes), benchmark::Counter::kIsRate);
    state.counters["restTime_drop_per_run"] = double(restTimeDrop) / double(state.iterations());
}

// Pushes from the fake over the status channel to a connected device, all sent at once.
void BM_StatusPushesOverTheChannel(benchmark::State& state)
{
    ensureApplication();
    fakes::FakeNetEngraver engraver;
    engraver.start();
    vg::device::DeviceInfo info;
    info.networkAddress = vg::device::engraverNetworkAddress(engraver.address().toString(),
                                                             QString::number(engraver.httpPort()), QString(),
                                                             engraver.webSocketPort());
    vg::device::HttpDevice device(nullptr, 3, info);
    if (!connectAndWait(device)) {
        state.SkipWithError("the device did not connect to the fake");
        return;
    }
    Device* status = device.device();
    status->setIsEnableProgress(true);
    status->setRestTime(100000);
    std::atomic<qint64> received{0};
    QObject::connect(device.webSocket(), &WebSocketClient::messageReceived, [&] { ++received; });
    const int total = int(state.range(0));
    qint64 expected = 0;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        for (int i = 0; i < total; ++i)
            engraver.push(runningPush);
        expected += total;
        while (received.load() < expected)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    const double seconds = clock.elapsed() / 1000.0;
    state.counters["pushes_per_s"] = benchmark::Counter(double(expected), benchmark::Counter::kIsRate);
    state.counters["restTime_drop"] = 100000 - status->restTime();
    state.counters["elapsed_s"] = seconds;
}

// Small GETs through the driver, all issued at once from one thread; each callback parses its reply.
void BM_DriverRequests(benchmark::State& state)
{
    ensureApplication();
    fakes::FakeNetEngraver engraver;
    engraver.setKeepingRequests(false);
    engraver.start();
    vgd::HttpDeviceDriver driver;
    driver.setHost(QStringLiteral("%1:%2").arg(engraver.address().toString()).arg(engraver.httpPort()));
    const int total = int(state.range(0));
    std::atomic<int> failed{0};
    for (auto _ : state) {
        std::atomic<int> done{0};
        for (int i = 0; i < total; ++i)
            driver.workState([&](bool wasFailed, const vgd::HttpResponse& response) {
                if (wasFailed || response.payload.toMap().value(QStringLiteral("state")).toInt() != 2)
                    ++failed;
                ++done;
            });
        while (done.load() < total)
            QThread::msleep(1);
    }
    state.counters["requests_per_s"] =
        benchmark::Counter(double(total) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["failed"] = failed.load();
}

} // namespace

BENCHMARK(BM_StatusPushesHandled)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_StatusPushesOverTheChannel)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_DriverRequests)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
