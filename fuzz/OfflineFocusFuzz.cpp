// Feeds arbitrary bytes as the offline focus file "offlineAutoFocus.yml": the program's reading
// and range check (before an upload, and the factory station's), and the calibration library's
// reading and rewriting of the same file when the focus is corrected. Each must read or refuse,
// never crash or hang.
#include "FuzzInput.h"
#include "firmware/FocusConfigCheck.h"
#include "focus/OfflineFocusFile.h"
#include "source/qm22proAlgorithm/Calibration.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startQuietApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const std::optional<vg::focus::OfflineFocusParams> params = vg::focus::parseOfflineFocus(QString::fromUtf8(bytes));
    if (params)
        vg::focus::isValidOfflineFocus(*params);
    QString error;
    FocusConfigCheck::check(bytes, error);

    static QTemporaryDir appDir;
    const QString path = vg::focus::offlineFocusFilePath(appDir.path());
    static const bool folderMade = vg::focus::writeDefaultOfflineFocusFile(appDir.path());
    QFile file(path);
    if (!folderMade || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(bytes);
    file.close();
    vg::focus::validateOfflineFocusFile(appDir.path());
    correctYml(-5.0, -4.0, QFile::encodeName(path).toStdString());
    return 0;
}
