#pragma once
// The record store of a serial engraver held in memory: "WRITEkk:<32>:END" stores and answers
// "ok", "READkk:" answers "READkk:<value>:END" and "ok" (joined by "<br>" as the serial
// exchange joins lines), "Default" for a key never written. A script may answer a command first.
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class MemoryRecordStore
{
public:
    using Script = std::function<std::optional<QString>(const QString& command)>;

    QString exchange(const QString& command)
    {
        commands.append(command);
        if (script)
            if (const std::optional<QString> reply = script(command))
                return *reply;
        if (command.startsWith("WRITE") && command.endsWith(":END") && command.size() == 44) {
            values[command.mid(5, 2)] = command.mid(8, 32);
            return "ok";
        }
        if (command.startsWith("READ") && command.size() == 7)
            return "READ" + command.mid(4, 2) + ":" + values.value(command.mid(4, 2), "Default") + ":END<br>ok";
        return "ERROR";
    }

    // The store as a record store's sender, answering at once.
    std::function<QString(const QString&)> sender()
    {
        return [this](const QString& command) { return exchange(command); };
    }

    // The store as the controller's record link; the reply comes within the call.
    std::function<void(const QString&, std::function<void(const QString&)>)> link()
    {
        return [this](const QString& command, std::function<void(const QString&)> done) { done(exchange(command)); };
    }

    // Keys written, in order.
    QStringList writtenKeys() const
    {
        QStringList keys;
        for (const QString& command : commands)
            if (command.startsWith("WRITE"))
                keys.append(command.mid(5, 2));
        return keys;
    }

    QMap<QString, QString> values;
    QStringList commands;
    Script script;
};
