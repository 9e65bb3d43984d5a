// Stops a scan worker after its application object is gone, as the program's teardown does when a
// connect task is still looking for an engraver. The argument says when the application goes:
// "starting" right after the start, "idle" once the batch runs, "probing" while the serial scanner
// waits on an engraver that never answers. Exits 0 once the stop returned, 2 when the scene could
// not be set.
#include "FakeSerialPorts.h"
#include "SilentTerminal.h"

#include "device/DeviceScanWorker.h"
#include "device/ScanTypes.h"

#include <QCoreApplication>
#include <QTest>
#include <atomic>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    auto app = std::make_unique<QCoreApplication>(argc, argv);
    const QString when = QCoreApplication::arguments().value(1);
    SilentTerminal silent;
    auto ports = std::make_shared<FakeSerialPorts>();
    ports->add(silent.path(), serialVendor, serialProduct);
    vg::device::DiscoverySettings settings;
    settings.ports = ports;
    settings.scanIntervalMs = 20;
    settings.udpPort = 0;

    vg::device::DeviceScanWorker worker(settings);
    std::atomic<bool> batchRuns{false};
    QObject::connect(&worker, &vg::device::DeviceScanWorker::batchStarted, [&batchRuns] { batchRuns = true; });
    worker.start(vg::device::SerialScanFlag);
    const bool ready = when == QLatin1String("starting")
                       || (when == QLatin1String("idle") && QTest::qWaitFor([&] { return batchRuns.load(); }, 10000))
                       || (when == QLatin1String("probing")
                           && QTest::qWaitFor([&] { return silent.received().contains("$I"); }, 10000));
    if (!ready) {
        std::fprintf(stderr, "the worker never reached \"%s\"\n", qPrintable(when));
        return 2;
    }
    app.reset();
    worker.stop();
    return 0;
}
