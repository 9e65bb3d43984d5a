/*
 * Reads "--name" and "--name=value" arguments into a map and copies the three known switches into
 * one shared configuration object. The map is returned whole, so callers can look up other
 * switches in it. Run this before the message handler takes its first message, because the handler
 * reads the console field only once.
 */
#include "app/shell/ProgramConfig.h"


#include <QDebug>
#include <cstdio>
#include <memory>

namespace vg::util {

ProgramConfig* ProgramConfig::instance()
{
    static std::unique_ptr<ProgramConfig> config(new ProgramConfig);
    return config.get();
}

SwitchMap parseProgramArguments(int argc, char** argv)
{
    SwitchMap map;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromUtf8(argv[i]);
        if (!arg.startsWith(QLatin1String("--")))
            continue;
        // "--dev" gives true, "--dev=0" the string "0" and "--dev=" an empty string; "--a=b=c"
        // splits into three parts and is ignored. A repeated switch keeps its last value.
        const QStringList parts = arg.mid(2).split(QLatin1Char('='), Qt::KeepEmptyParts);
        if (parts.size() == 1)
            map.insert(parts[0], true);
        else if (parts.size() == 2)
            map.insert(parts[0], parts[1]);
    }
    return map;
}

bool switchValueToBool(const QVariant& value)
{
    if (value.type() == QVariant::String) {
        const QString text = value.toString();
        return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    }
    return value.toBool();
}

void applyProgramArguments(const SwitchMap& map)
{
    ProgramConfig* config = ProgramConfig::instance();
    // A switch that is absent leaves its field alone. The console comes first, so its field is set
    // before the messages below can reach the handler.
    if (map.contains(QStringLiteral("console"))) {
        config->console = switchValueToBool(map.value(QStringLiteral("console")));
        if (config->console)
            openConsole();
    }
    if (map.contains(QStringLiteral("dev"))) {
        config->dev = switchValueToBool(map.value(QStringLiteral("dev")));
        qDebug() << "dev is open:" << config->dev;
    }
    if (map.contains(QStringLiteral("test"))) {
        config->test = switchValueToBool(map.value(QStringLiteral("test")));
        qDebug() << "test is open:" << config->test;
    }
}

SwitchMap initProgramConfig(int argc, char** argv)
{
    const SwitchMap map = parseProgramArguments(argc, argv);
    applyProgramArguments(map);
    return map;
}

void openConsole()
{
    // A Linux process already has its terminal; line buffering keeps the echo in step with stderr.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
}

} // namespace vg::util
