// Feeds arbitrary replies to the reading of a serial engraver's record store: the header under key
// "99", the pieces of the calibration document, and the older per-value layout with its numbers,
// pairs, offsets and times. The input is the engraver's side of the exchange, one reply a line, in
// the order the reading first asks its commands; past the last line the engraver is silent. It
// must read or refuse, never crash or hang.
#include "CalibrationCamera.h"
#include "FuzzInput.h"

#include <QList>
#include <cstdlib>

namespace {

// An engraver that answers each command with the next line of the input (the reading asks each
// command once and keeps its reply).
class ScriptedStore
{
public:
    explicit ScriptedStore(const QByteArray& input) : lines(input.split('\n')) {}

    QString reply() { return next < lines.size() ? QString::fromUtf8(lines.at(next++)) : QString(); }

private:
    QList<QByteArray> lines;
    int next = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startQuietApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ScriptedStore store(fuzz::bytesOf(data, size));
    const std::unique_ptr<VgCamera> camera = fuzz::makeCalibrationCamera();
    camera->setRecordLink([&store](const QString&, std::function<void(const QString&)> done) { done(store.reply()); });
    int result = -1;
    camera->readAllConfigsFromDevice(fuzz::calibrationMachine(), fuzz::calibrationCameraName(),
                                     [&result](int read) { result = read; });
    // The link answers at once, so the read has ended here.
    if (result != 0 && result != 1)
        std::abort();
    return 0;
}
