// A firmware image sent by Device over a pseudo-terminal to a boot loader that answers at once:
// the payload the stop-and-wait transfer moves per second, against the 10.6 kB/s of file bytes a
// 115200 baud line would carry. SCORVANE_BENCH_FIRMWARE_KIB sets the image size (default 1024).
#include "tests/device/ConnectAndWait.h"
#include "FakeBootloader.h"
#include "FakeSerialEngraver.h"
#include "device/Device.h"
#include "device/profiles/DeviceConfig.h"
#include "firmware/TaskOtaUpdate.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// File bytes per second of a 115200 baud line: 61 of every 64 bytes a packet puts on the wire,
// less the replies' turnarounds.
constexpr double lineFileBytesPerSecond = 10600.0;

int imageBytes()
{
    const int kib = qEnvironmentVariableIntValue("SCORVANE_BENCH_FIRMWARE_KIB");
    return (kib > 0 ? kib : 1024) * 1024;
}

struct TransferResult
{
    double seconds = 0.0;
    bool intact = false;
};

TransferResult transfer(const QByteArray& image)
{
    TransferResult result;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fw.bin"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        return result;
    file.close();
    fakes::FakeBootloaderOptions loader;
    loader.expectsFileName = true;
    loader.frameGapMs = 2;
    fakes::FakeSerialOptions options;
    options.keepByteLog = false;
    options.bootloader = std::make_shared<fakes::FakeBootloader>(loader);
    fakes::FakeSerialEngraver fake(options);
    if (!fake.start())
        return result;
    DeviceConfig config;
    config.setDisplayName(QStringLiteral("Brimlode Vektan Q7"));
    Device device;
    device.setFirmwareTransferFactory([] { return new TaskOtaUpdate; });
    device.setConfig(&config);
    if (!greet(device, QString::fromStdString(fake.portPath())))
        return result;
    device.setNewFirmwareFile(path, QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex()));
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&device, &Device::sigFirmwareUpdateFinished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&device, &Device::sigFirmwareUpdateFailed, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    device.updateFirmware();
    loop.exec();
    result.seconds = clock.nsecsElapsed() * 1e-9;
    result.intact = finished && options.bootloader->image() == image.toStdString();
    return result;
}

void BM_FirmwareTransferInstantBootloader(benchmark::State& state)
{
    QByteArray image(imageBytes(), '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>((i * 131) ^ (i >> 9));
    for (auto _ : state) {
        const TransferResult result = transfer(image);
        state.SetIterationTime(result.seconds);
        const double perSecond = image.size() / result.seconds;
        state.counters["file_bytes_per_s"] = perSecond;
        state.counters["times_115200_line"] = perSecond / lineFileBytesPerSecond;
        state.counters["intact"] = result.intact ? 1 : 0;
        if (!result.intact)
            state.SkipWithError("the boot loader did not get the image intact");
    }
}
BENCHMARK(BM_FirmwareTransferInstantBootloader)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
