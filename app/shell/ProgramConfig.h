#pragma once
// The start-up switches --console, --dev and --test, read straight from the raw arguments.
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

namespace vg::util {

using SwitchMap = QMap<QString, QVariant>;

class ProgramConfig : public QObject
{
    Q_OBJECT
public:
    static ProgramConfig* instance();

    bool dev = false;
    bool console = false;
    bool test = false;

private:
    ProgramConfig() = default;
};

SwitchMap parseProgramArguments(int argc, char** argv);
void applyProgramArguments(const SwitchMap& map);
SwitchMap initProgramConfig(int argc, char** argv);
// Standard output and error are already there on Linux; this only makes sure they are unbuffered enough to follow.
void openConsole();

// A switch value read as a boolean: a string is false when empty, "0" or "false" (any case).
bool switchValueToBool(const QVariant& value);

} // namespace vg::util
