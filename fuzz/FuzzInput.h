#pragma once
// What the fuzz targets of the program's peers share: a quiet Qt application for the whole run, and
// the input as Qt bytes.
#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// A core application that lives to the end of the run (timers and queued calls need one), with
// Qt's log switched off: the parsers log what they refuse, and that is no finding.
inline void startQuietApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    static QCoreApplication application(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

// The input, not copied: it lives as long as the call of LLVMFuzzerTestOneInput.
inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

} // namespace fuzz
