/*
 * Turns the controller's error and alarm lines into numbers, and those numbers into translated
 * sentences. The recognisers each run a pattern of their own through capturedNumber and return
 * nothing when the line does not fit. The text functions look a number up in one of the two
 * constant tables through numberedText, which falls back to a general sentence. Recognising and
 * explaining are separate steps, so a number can be read without its text being needed, and a
 * number that fits the pattern need not be in a table.
 */
#include "device/serial/GrblErrors.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cstddef>

namespace vg::device {

namespace {

// One row of a table, held as plain constant data so that translation waits until a text is asked
// for.
struct NumberedText
{
    // Compared by value and never used as an index, so gaps such as 18 and 19 need no filler rows.
    int number;
    // The English source text, which is also the translation key. QT_TRANSLATE_NOOP only marks it
    // for extraction and leaves it unchanged; the context named there must match the one given to
    // numberedText, or the English text appears untranslated.
    const char* text;
};

// GRBL 1.1's error table; 18 and 19 are unused there.
const NumberedText grblErrors[] = {
    {1, QT_TRANSLATE_NOOP("GrblErrors", "A G-code word has no letter.")},
    {2, QT_TRANSLATE_NOOP("GrblErrors", "A G-code word's value is missing or is not a valid number.")},
    {3, QT_TRANSLATE_NOOP("GrblErrors", "The '$' system command is not recognised or not supported.")},
    {4, QT_TRANSLATE_NOOP("GrblErrors", "A negative value was given where a positive one is expected.")},
    {5, QT_TRANSLATE_NOOP("GrblErrors", "Homing is not enabled in the controller's settings.")},
    {6, QT_TRANSLATE_NOOP("GrblErrors", "The step pulse time must be longer than 3 microseconds.")},
    {7, QT_TRANSLATE_NOOP("GrblErrors", "Reading the controller's EEPROM failed; its settings were reset to the defaults.")},
    {8, QT_TRANSLATE_NOOP("GrblErrors", "This '$' command works only while the controller is idle.")},
    {9, QT_TRANSLATE_NOOP("GrblErrors", "G-code is locked out while the controller is in an alarm or jogging. Unlock it or home it first.")},
    {10, QT_TRANSLATE_NOOP("GrblErrors", "Soft limits need homing to be enabled.")},
    {11, QT_TRANSLATE_NOOP("GrblErrors", "The line is longer than the controller accepts; it was not run.")},
    {12, QT_TRANSLATE_NOOP("GrblErrors", "The setting would make the step rate exceed what the controller supports.")},
    {13, QT_TRANSLATE_NOOP("GrblErrors", "The safety door was detected open.")},
    {14, QT_TRANSLATE_NOOP("GrblErrors", "The build information or start-up line is too long to store.")},
    {15, QT_TRANSLATE_NOOP("GrblErrors", "The jog target lies beyond the machine's travel; the jog was ignored.")},
    {16, QT_TRANSLATE_NOOP("GrblErrors", "The jog command has no '=' or holds G-code that a jog may not.")},
    {17, QT_TRANSLATE_NOOP("GrblErrors", "Laser mode needs PWM output.")},
    {20, QT_TRANSLATE_NOOP("GrblErrors", "The block holds an unsupported or invalid G-code command.")},
    {21, QT_TRANSLATE_NOOP("GrblErrors", "The block holds more than one G-code command of the same modal group.")},
    {22, QT_TRANSLATE_NOOP("GrblErrors", "No feed rate has been set.")},
    {23, QT_TRANSLATE_NOOP("GrblErrors", "A G-code command in the block needs an integer value.")},
    {24, QT_TRANSLATE_NOOP("GrblErrors", "The block holds more than one G-code command that uses axis words.")},
    {25, QT_TRANSLATE_NOOP("GrblErrors", "A G-code word is repeated in the block.")},
    {26, QT_TRANSLATE_NOOP("GrblErrors", "The block has no axis words for a command that needs them.")},
    {27, QT_TRANSLATE_NOOP("GrblErrors", "The line number is invalid.")},
    {28, QT_TRANSLATE_NOOP("GrblErrors", "A G-code command lacks a value word it needs.")},
    {29, QT_TRANSLATE_NOOP("GrblErrors", "The G59.x work coordinate systems are not supported.")},
    {30, QT_TRANSLATE_NOOP("GrblErrors", "G53 is allowed only with the G0 and G1 motion modes.")},
    {31, QT_TRANSLATE_NOOP("GrblErrors", "The block has axis words that no command or modal state uses.")},
    {32, QT_TRANSLATE_NOOP("GrblErrors", "G2 and G3 arcs need at least one axis word in the plane.")},
    {33, QT_TRANSLATE_NOOP("GrblErrors", "The motion command's target is invalid.")},
    {34, QT_TRANSLATE_NOOP("GrblErrors", "The arc radius is invalid.")},
    {35, QT_TRANSLATE_NOOP("GrblErrors", "G2 and G3 arcs need at least one offset word in the plane.")},
    {36, QT_TRANSLATE_NOOP("GrblErrors", "The block has value words that nothing uses.")},
    {37, QT_TRANSLATE_NOOP("GrblErrors", "The G43.1 tool length offset is not assigned to the tool length axis.")},
    {38, QT_TRANSLATE_NOOP("GrblErrors", "The tool number is larger than the controller supports.")},
};

// GRBL 1.1's alarm list.
const NumberedText grblAlarms[] = {
    {1, QT_TRANSLATE_NOOP("GrblAlarms", "A hard limit switch was hit. The machine stopped at once and its position is probably lost; home it again.")},
    {2, QT_TRANSLATE_NOOP("GrblAlarms", "The motion's target lies beyond the machine's travel (soft limit). The position was kept; the alarm may be unlocked.")},
    {3, QT_TRANSLATE_NOOP("GrblAlarms", "The controller was reset while moving. Its position cannot be trusted and steps may be lost; home it again.")},
    {4, QT_TRANSLATE_NOOP("GrblAlarms", "Probe failed: the probe was not in the expected state before the probing cycle started.")},
    {5, QT_TRANSLATE_NOOP("GrblAlarms", "Probe failed: the probe did not touch the workpiece within the programmed travel.")},
    {6, QT_TRANSLATE_NOOP("GrblAlarms", "Homing failed: the homing cycle was reset while it ran.")},
    {7, QT_TRANSLATE_NOOP("GrblAlarms", "Homing failed: the safety door was opened during the homing cycle.")},
    {8, QT_TRANSLATE_NOOP("GrblAlarms", "Homing failed: pulling off did not clear the limit switch. Check the wiring or increase the pull-off distance.")},
    {9, QT_TRANSLATE_NOOP("GrblAlarms", "Homing failed: no limit switch was found within the search distance. Check the wiring or the maximum travel.")},
    {10, QT_TRANSLATE_NOOP("GrblAlarms", "Homing failed: the second limit switch of a dual-motor axis was not found.")},
};

// The number the pattern's first group captures in the line; none when it does not match.
std::optional<int> capturedNumber(const QRegularExpression& pattern, const QString& line)
{
    // Searches the whole line, so a pattern that must cover all of it has to bring its own
    // anchors.
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    // The patterns here capture one to three ASCII digits, so the conversion can neither fail nor
    // overflow. It is decimal even with leading zeros: "010" gives 10.
    return match.captured(1).toInt();
}

// The translated text of number in the table (its strings in context), or fallback.
template<std::size_t N>
QString numberedText(const NumberedText (&table)[N], const char* context, int number, const QString& fallback)
{
    // N is deduced from the array, so the same loop serves tables of different lengths. The first
    // row with the number wins; a second row with it would never be reached.
    for (const NumberedText& entry : table) {
        if (entry.number == number)
            return QCoreApplication::translate(context, entry.text);
    }
    // Already translated by the caller, which builds it on every call, whether or not the number
    // is found.
    return fallback;
}

} // namespace

std::optional<int> grblErrorNumber(const QString& line)
{
    // Anchored at both ends and case-sensitive: "error:20" gives 20, while "ERROR:20",
    // "error:1234" and "error:" give none. Being static, the pattern is built once, on first use.
    static const QRegularExpression refusal(QStringLiteral("^error:(\\d{1,3})$"));
    return capturedNumber(refusal, line);
}

std::optional<int> makerErrorNumber(const QString& line)
{
    // Not anchored, so the number is found inside a longer message too. The lookahead refuses a
    // number of more than three digits instead of cutting it short: for "ERROR:1234" the group
    // tries 123, 12 and 1, each is followed by another digit, and nothing matches. Without it the
    // result would be 123.
    static const QRegularExpression error(QStringLiteral("ERROR:(\\d{1,3})(?!\\d)"));
    return capturedNumber(error, line);
}

QString grblErrorText(int number)
{
    // Numbers the table lacks, such as 18 or 200, get the general sentence, which does not name
    // the number.
    return numberedText(grblErrors, "GrblErrors", number,
                        QCoreApplication::translate("GrblErrors", "The controller gave no meaning for this number."));
}

std::optional<int> grblAlarmNumber(const QString& line)
{
    // Looks anywhere in the line, with the same guard against longer numbers: "[ALARM:2]" gives 2,
    // "ALARM:1000" gives none.
    static const QRegularExpression alarm(QStringLiteral("ALARM:(\\d{1,3})(?!\\d)"));
    return capturedNumber(alarm, line);
}

QString grblAlarmText(int number)
{
    // The number goes in after translation, so a translated fallback has to keep its %1. Alarm 11,
    // one past the table, gives "The controller raised alarm 11, whose meaning is not known."
    return numberedText(grblAlarms, "GrblAlarms", number,
                        QCoreApplication::translate("GrblAlarms", "The controller raised alarm %1, whose meaning is not known.")
                            .arg(number));
}

} // namespace vg::device
