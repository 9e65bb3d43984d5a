#pragma once
// Collects the QML warnings of a test program (broken bindings, missing names, binding loops),
// so that the program can fail on any of them; every message still reaches the previous handler.
#include <QString>
#include <QStringList>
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

inline void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool fromQml = message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String(".qml:"))
                         || message.contains(QLatin1String("ReferenceError"))
                         || message.contains(QLatin1String("TypeError"))
                         || message.contains(QLatin1String("Binding loop"));
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml)
        collected().append(message);
    if (previousHandler())
        previousHandler()(type, context, message);
}

inline void install()
{
    previousHandler() = qInstallMessageHandler(collect);
}

} // namespace qmlWarnings
