#include "GrblGrammar.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace grblGrammarDetail {

// Modal group of each G command GRBL 1.1 knows; 0 for the non-modal ones.
const QMap<QString, int>& gCommands()
{
    static const QMap<QString, int> table = {
        {"0", 1},    {"1", 1},    {"2", 1},    {"3", 1},    {"38.2", 1}, {"38.3", 1}, {"38.4", 1},
        {"38.5", 1}, {"80", 1},   {"17", 2},   {"18", 2},   {"19", 2},   {"90", 3},   {"91", 3},
        {"91.1", 4}, {"93", 5},   {"94", 5},   {"20", 6},   {"21", 6},   {"40", 7},   {"43.1", 8},
        {"49", 8},   {"54", 12},  {"55", 12},  {"56", 12},  {"57", 12},  {"58", 12},  {"59", 12},
        {"61", 13},  {"4", 0},    {"10", 0},   {"28", 0},   {"28.1", 0}, {"30", 0},   {"30.1", 0},
        {"53", 0},   {"92", 0},   {"92.1", 0},
    };
    return table;
}

const QSet<QString>& mCommands()
{
    static const QSet<QString> table = {"0", "1", "2", "30", "3", "4", "5", "7", "8", "9", "56"};
    return table;
}

// "007" and "0" name the same command; "1.0" is not accepted as "1" here, to keep the check strict.
QString commandNumber(const QString& text)
{
    QString number = text;
    while (number.size() > 1 && number.startsWith('0') && number.at(1) != '.')
        number.remove(0, 1);
    return number;
}

} // namespace grblGrammarDetail

QString grblGrammarError(const QStringList& program, const GrblGrammarOptions& options)
{
    static const QRegularExpression wordPattern(QStringLiteral("^([A-Z])([+-]?(?:\\d+\\.?\\d*|\\.\\d+))"));
    static const QRegularExpression systemCommand(QStringLiteral("^\\$(H|X|\\$|#|G|I|N|C|\\d+=\\d+(\\.\\d+)?)$"));
    bool feedDefined = false;
    int motionMode = 0;
    for (int n = 0; n < program.size(); ++n) {
        const auto fail = [n](const QString& reason) { return QStringLiteral("line %1: %2").arg(n + 1).arg(reason); };
        QString line = program.at(n);
        line.remove(QRegularExpression(QStringLiteral("\\([^)]*\\)")));
        const int semicolon = line.indexOf(';');
        if (semicolon >= 0)
            line.truncate(semicolon);
        line = line.trimmed();
        line.remove(' ');
        if (line.isEmpty())
            continue;
        if (line.size() >= 80)
            return fail(QStringLiteral("longer than the controller's line buffer"));
        if (line.startsWith('$')) {
            if (!systemCommand.match(line).hasMatch())
                return fail(QStringLiteral("unknown system command ") + line);
            continue;
        }
        QSet<QChar> letters;
        QSet<int> groups;
        bool axisWords = false;
        bool feedOnLine = false;
        int lineMotion = motionMode;
        QString rest = line;
        while (!rest.isEmpty()) {
            const QRegularExpressionMatch match = wordPattern.match(rest);
            if (!match.hasMatch())
                return fail(QStringLiteral("not a word: ") + rest);
            const QChar letter = match.captured(1).at(0);
            const QString value = match.captured(2);
            rest.remove(0, match.capturedLength(0));
            bool ok = false;
            const double number = value.toDouble(&ok);
            if (!ok || !std::isfinite(number))
                return fail(QStringLiteral("not a finite number: ") + value);
            if (letter == 'G') {
                const QString command = grblGrammarDetail::commandNumber(value);
                const auto it = grblGrammarDetail::gCommands().constFind(command);
                if (it == grblGrammarDetail::gCommands().constEnd())
                    return fail(QStringLiteral("unsupported G") + value);
                if (it.value() != 0 && groups.contains(it.value()))
                    return fail(QStringLiteral("two G words of one modal group"));
                groups.insert(it.value());
                if (it.value() == 1)
                    lineMotion = command == "0" ? 0 : (command == "1" ? 1 : 2);
                continue;
            }
            if (letter == 'M') {
                if (!grblGrammarDetail::mCommands().contains(grblGrammarDetail::commandNumber(value)))
                    return fail(QStringLiteral("unsupported M") + value);
                continue;
            }
            const QString accepted = options.allowAAxis ? QStringLiteral("FIJKLNPRSTXYZA") : QStringLiteral("FIJKLNPRSTXYZ");
            if (!accepted.contains(letter))
                return fail(QStringLiteral("unsupported word ") + letter + value);
            if (letters.contains(letter))
                return fail(QStringLiteral("repeated word ") + letter);
            letters.insert(letter);
            if (letter == 'X' || letter == 'Y' || letter == 'Z' || letter == 'A')
                axisWords = true;
            if (letter == 'F') {
                if (number <= 0.0)
                    return fail(QStringLiteral("feed rate must be positive"));
                feedOnLine = true;
            }
            if (letter == 'S' && (number < 0.0 || number > 1000.0))
                return fail(QStringLiteral("S outside 0 to 1000: ") + value);
        }
        if (feedOnLine)
            feedDefined = true;
        if (axisWords && lineMotion != 0 && !feedDefined)
            return fail(QStringLiteral("feed move before any feed rate"));
        motionMode = lineMotion;
    }
    return QString();
}
