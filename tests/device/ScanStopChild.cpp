// Tears engraver discovery down after its application object is gone, as the program's teardown
// does when a connect task is still looking for an engraver. The argument says when the
// application goes: "starting" right after a scan worker's start, "idle" once its batch runs,
// "probing" while its serial scanner waits on an engraver that never answers, "task" while a
// connect manager's task probes that way. Exits 0 once the teardown returned, 2 when the scene
// could not be set.
#include "FakeSerialPorts.h"
#include "SilentTerminal.h"

#include "device/discovery/ConnectManager.h"
#include "device/discovery/DeviceScanWorker.h"
#include "device/models/EDeviceType.h"
#include "device/discovery/ScanTypes.h"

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
    settings.udpListenAddress = QHostAddress(QHostAddress::LocalHost);

    std::unique_ptr<vg::device::ConnectManager> manager;
    std::unique_ptr<vg::device::DeviceScanWorker> worker;
    std::atomic<bool> batchRuns{false};
    if (when == QLatin1String("task")) {
        manager = std::make_unique<vg::device::ConnectManager>(settings);
        manager->connectByType(vg::device::Vektan2Pro);
    } else {
        worker = std::make_unique<vg::device::DeviceScanWorker>(settings);
        QObject::connect(worker.get(), &vg::device::DeviceScanWorker::batchStarted, [&batchRuns] { batchRuns = true; });
        worker->start(vg::device::SerialScanFlag);
    }
    const auto probing = [&] { return silent.received().contains("$I"); };
    const bool ready = when == QLatin1String("starting")
                       || (when == QLatin1String("idle") && QTest::qWaitFor([&] { return batchRuns.load(); }, 10000))
                       || ((when == QLatin1String("probing") || when == QLatin1String("task"))
                           && QTest::qWaitFor(probing, 10000));
    if (!ready) {
        std::fprintf(stderr, "discovery never reached \"%s\"\n", qPrintable(when));
        return 2;
    }
    app.reset();
    worker.reset();
    manager.reset();
    return 0;
}
