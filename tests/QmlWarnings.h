#pragma once
// Collects the QML warnings of a test program (broken bindings, missing names, binding loops),
// so that the program can fail on any of them; every message still reaches the previous handler.
// Warnings of Qt's own QML modules are not the program's: the file dialog's fallback, for one,
// warns of its table cells whenever the language changes once it has been shown.
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

namespace qmlWarnings {

inline QStringList& collected()
{
    static QStringList warnings;
    return warnings;
}

inline QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline bool fromQtsOwnModules(const QString& message)
{
    static const QString modules = QUrl::fromLocalFile(QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath)).toString();
    return message.startsWith(modules);
}

inline void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool fromQml = message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String(".qml:"))
                         || message.contains(QLatin1String("ReferenceError"))
                         || message.contains(QLatin1String("TypeError"))
                         || message.contains(QLatin1String("Binding loop"));
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml && !fromQtsOwnModules(message))
        collected().append(message);
    if (previousHandler())
        previousHandler()(type, context, message);
}

inline void install()
{
    previousHandler() = qInstallMessageHandler(collect);
}

} // namespace qmlWarnings
