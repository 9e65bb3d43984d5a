// Feeds arbitrary bytes to the whole project open: the file container, the layers, the shapes,
// the pictures and the material-test grids rebuilt from their layers. It must open or refuse,
// never crash, hang or run out of memory (scripts/fuzz.sh sets the limits).
#include "app/VgApplication.h"
#include "document/WkProject.h"
#include "document/WkProjectLoad.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
VgApplication* application = nullptr;
QTemporaryDir* home = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The application's settings and data go to a home of its own.
    home = new QTemporaryDir;
    qputenv("HOME", home->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home->path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home->path() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    application = new VgApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = home->filePath(QStringLiteral("input.vnx"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    application->project()->open(WkProjectLoad::read(path));
    application->clearProject();
    return 0;
}
