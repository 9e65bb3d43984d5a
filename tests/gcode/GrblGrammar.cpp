/*
 * Runs a program through a model of GRBL 1.1's line handling and reports the first line it would
 * refuse. grblRefusal looks for real-time bytes, splits an entry at its line ends, lets
 * assembleLine strip and raise each piece, and hands the result to one Checker. The Checker sends
 * $ lines to systemCommand and the rest to block, which collects the words, checks them together
 * and then stores their effect. Modes, feed, spindle and position carry over between lines, so
 * lines must arrive in program order. A refused line leaves that state as it was.
 */
#include "GrblGrammar.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace grblgrammar {

// GRBL 1.1's status codes, as its parser and system commands answer them.
enum Status : int
{
    statusOk = 0,
    expectedCommandLetter = 1,
    badNumberFormat = 2,
    invalidStatement = 3,
    negativeValue = 4,
    settingStepPulseMin = 6,
    overflow = 11,
    invalidJogCommand = 16,
    unsupportedCommand = 20,
    modalGroupViolation = 21,
    undefinedFeedRate = 22,
    commandValueNotInteger = 23,
    axisCommandConflict = 24,
    wordRepeated = 25,
    noAxisWords = 26,
    invalidLineNumber = 27,
    valueWordMissing = 28,
    unsupportedCoordSys = 29,
    g53InvalidMotionMode = 30,
    axisWordsExist = 31,
    noAxisWordsInPlane = 32,
    invalidTarget = 33,
    arcRadiusError = 34,
    noOffsetsInPlane = 35,
    unusedWords = 36,
    g43DynamicAxisError = 37,
    maxValueExceeded = 38,
};

// The 80-byte line buffer keeps 79 characters and the terminator.
constexpr int kLineBufferSize = 80;
// Eight decimal digits fit the 32-bit integer readFloat collects them in.
constexpr int kMaxIntDigits = 8;
constexpr double kMaxLineNumber = 9999999;
constexpr double kMaxToolNumber = 255;
constexpr int kCoordinateSystems = 6;

// Modal groups (bits of the block's command words).
enum Group : int
{
    // The values are bit positions from 0 up, which leaves -1 free in block to mean that a word
    // belongs to no group.
    groupG0 = 0, // non-modal: G4 G10 G28 G30 G53 G92
    groupG1,     // motion
    groupG2,     // plane
    groupG3,     // distance
    groupG4,     // arc distance (G91.1)
    groupG5,     // feed rate mode
    groupG6,     // units
    groupG7,     // cutter radius compensation
    groupG8,     // tool length offset
    groupG12,    // coordinate system
    groupG13,    // path control
    groupM4,     // program flow
    groupM7,     // spindle
    groupM8,     // coolant
};

// Value words (bits of the block's value words).
enum Word : int
{
    wordF = 0,
    wordI,
    wordJ,
    wordK,
    wordL,
    wordN,
    wordP,
    wordR,
    wordS,
    wordT,
    wordX,
    wordY,
    wordZ,
    wordA,
};

// Turns an enumerator or an axis index into its mask: bit(wordX) is 1 << 10 = 1024. Group, Word
// and axis masks overlap in value, so each kind stays in its own variable.
constexpr int bit(int n)
{
    return 1 << n;
}

// Apart from the probes, a value is the G number itself, so block stores the parsed number
// directly. The probes count up from 140 in the order G38.2 to G38.5.
enum Motion : int
{
    seek = 0,
    linear = 1,
    cwArc = 2,
    ccwArc = 3,
    probeToward = 140,
    probeTowardNoError = 141,
    probeAway = 142,
    probeAwayNoError = 143,
    motionNone = 80,
};

// A value is the G number plus its two decimals read as a whole number: G28.1 is 28 + 10 = 38 and
// G92.1 is 92 + 10 = 102. The 38 here does not clash with the G38 probes, which are kept as a
// Motion.
enum NonModal : int
{
    noAction = 0,
    dwell = 4,
    setCoordinateData = 10,
    goHome0 = 28,
    setHome0 = 38,
    goHome1 = 30,
    setHome1 = 40,
    absoluteOverride = 53,
    setCoordinateOffset = 92,
    resetCoordinateOffset = 102,
};

// Names the command that lays claim to a line's axis words. One line can have one claimant, and
// axisNone is zero so that block can test for a claim directly.
enum AxisCommand : int
{
    axisNone = 0,
    axisNonModal,
    axisMotionMode,
    axisToolLengthOffset,
};

// The modes that last from line to line. The initial values stand for G0, G17, G90, G94, G21 and
// G54, and a program end returns to them except for the motion.
struct Modal
{
    int motion = seek;
    int plane = 0; // 0 XY, 1 ZX, 2 YZ
    bool incremental = false;
    bool inverseTime = false;
    bool inches = false;
    int coordinateSystem = 0;
    bool dynamicToolLength = false;
};

// What one line leaves for the next. Positions are work coordinates in mm, in the order X, Y, Z,
// A, whatever units the program uses.
struct State
{
    Modal modal;
    double feed = 0;
    double spindle = 0;
    double position[4] = {0, 0, 0, 0};
    // Known while the program's own moves account for it: homing, probing and coordinate
    // changes move the work position to where this check cannot follow.
    bool positionKnown = true;
};

// A line is accepted when reason is empty. The status alone does not tell, because the spindle
// limit refuses a line with statusOk.
struct Result
{
    int status = statusOk;
    QString reason;
};

Result refuse(int status, const QString& reason)
{
    return {status, reason};
}

// GRBL's read_float: optional sign, digits with at most one point, no exponent; at least one
// digit; digits past the eighth are dropped.
bool readFloat(const QByteArray& line, int& at, double& value)
{
    // Reads with its own index, so at and value stay unchanged when there is no digit.
    int p = at;
    bool negative = false;
    if (p < line.size() && (line[p] == '-' || line[p] == '+')) {
        negative = line[p] == '-';
        ++p;
    }
    uint32_t digits = 0;
    int exponent = 0;
    int count = 0;
    bool decimal = false;
    for (; p < line.size(); ++p) {
        const char c = line[p];
        if (c >= '0' && c <= '9') {
            ++count;
            // Leading zeros count towards the eight. A dropped digit before the point still raises
            // the exponent: 123456789 becomes 12345678 with exponent 1, so 123456780. After the
            // point it just disappears: 0.123456789 is read as 0.1234567.
            if (count <= kMaxIntDigits) {
                if (decimal)
                    --exponent;
                digits = digits * 10 + uint32_t(c - '0');
            } else if (!decimal) {
                ++exponent;
            }
        } else if (c == '.' && !decimal) {
            decimal = true;
        } else {
            // A second point ends the number too. In X1.2.3 the caller then finds a point where it
            // expects a letter and refuses the line.
            break;
        }
    }
    if (count == 0)
        return false;
    // The cast rounds to single precision, so later checks work with the value the controller
    // would hold. For 1.25 this is 125 times 10 to the power -2.
    value = float(double(digits) * std::pow(10.0, exponent));
    if (negative)
        value = -value;
    at = p;
    return true;
}

// Follows one program through its lines. It keeps a reference to the options, so they must outlive
// it.
class Checker
{
public:
    explicit Checker(const GrblGrammarOptions& options) : m_options(options) {}

    // One line as the protocol hands it over: upper case, without spaces or comments.
    Result line(const QByteArray& text)
    {
        // Lines that held just a comment or white space arrive here empty and count as accepted.
        if (text.isEmpty())
            return {};
        if (text.startsWith('$'))
            return systemCommand(text);
        return block(text, false);
    }

private:
    Result systemCommand(const QByteArray& text)
    {
        // Gives a zero character past the end, so the cases can test later positions without
        // checking the length. A lone $ therefore lands in the first case.
        const auto at = [&text](int i) { return i < text.size() ? text[i] : '\0'; };
        switch (at(1)) {
        case '\0':
            return {};
        case 'J':
            if (at(2) != '=')
                return refuse(invalidStatement, QStringLiteral("a jog is written $J="));
            // The whole text goes along, because block itself skips the three characters of $J=
            // for a jog.
            return block(text, true);
        case '$':
        case 'G':
        case 'C':
        case 'X':
        case '#':
            if (at(2) != '\0')
                return refuse(invalidStatement, QStringLiteral("unknown system command ") + QString::fromLatin1(text));
            return {};
        case 'H':
            if (at(2) != '\0')
                return refuse(invalidStatement, QStringLiteral("single-axis homing is not built in"));
            // Homing leaves the machine at its home, somewhere in work coordinates.
            m_state.positionKnown = false;
            return {};
        case 'S':
            if (text != "$SLP")
                return refuse(invalidStatement, QStringLiteral("unknown system command ") + QString::fromLatin1(text));
            return {};
        case 'I':
            if (at(2) != '\0' && at(2) != '=')
                return refuse(invalidStatement, QStringLiteral("build info is stored with $I="));
            return {};
        case 'R':
            // Five characters of prefix and one of choice make exactly six. The size is tested
            // first, which keeps text[5] in range.
            if (!(text.size() == 6 && text.startsWith("$RST=") && QByteArray("$#*").contains(text[5])))
                return refuse(invalidStatement, QStringLiteral("restore is $RST=$, $RST=# or $RST=*"));
            return {};
        case 'N':
            if (at(2) == '\0')
                return {};
            // The number starts after the N, at index 2, while a plain setting's starts at index
            // 1.
            return setting(text, 2, true);
        default:
            return setting(text, 1, false);
        }
    }

    // "$<n>=<value>", or for a startup line "$N<n>=<block>".
    Result setting(const QByteArray& text, int at, bool startupLine)
    {
        double parameter = 0;
        // readFloat moves at past the number, so in $110=500 it goes from 1 to 4, where the = must
        // stand.
        if (!readFloat(text, at, parameter))
            return refuse(badNumberFormat, QStringLiteral("no setting number in ") + QString::fromLatin1(text));
        if (at >= text.size() || text[at] != '=')
            return refuse(invalidStatement, QStringLiteral("a setting is written $<n>=<value>"));
        ++at;
        if (startupLine) {
            // The controller checks the stored block as a block, then forgets its effect.
            const State saved = m_state;
            // Nothing after the = is accepted as an empty block. Calling block and not line means
            // that a stored text starting with $ is refused for want of a word letter.
            const Result checked = at < text.size() ? block(text.mid(at), false) : Result{};
            m_state = saved;
            return checked;
        }
        double value = 0;
        if (!readFloat(text, at, value))
            return refuse(badNumberFormat, QStringLiteral("no setting value in ") + QString::fromLatin1(text));
        if (at != text.size() || parameter > 255)
            return refuse(invalidStatement, QStringLiteral("unknown setting ") + QString::fromLatin1(text));
        if (value < 0)
            return refuse(negativeValue, QStringLiteral("settings take no negative value"));
        const int number = int(parameter);
        if (number >= 100) {
            // The last digit picks the axis and the tens pick the kind: 132 gives axis 2 and kind
            // 3, the highest accepted pair. 133 fails on the axis and 140 on the kind.
            const int axis = number % 10;
            const int kind = number / 10 - 10;
            if (axis >= 3 || kind < 0 || kind > 3)
                return refuse(invalidStatement, QStringLiteral("unknown setting $%1").arg(number));
            return {};
        }
        static const int known[] = {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 20, 21, 22, 23, 24, 25, 26, 27, 30, 31, 32};
        if (std::find(std::begin(known), std::end(known), number) == std::end(known))
            return refuse(invalidStatement, QStringLiteral("unknown setting $%1").arg(number));
        if (number == 0 && int(value) < 3)
            return refuse(settingStepPulseMin, QStringLiteral("step pulses are 3 us at least"));
        return {};
    }

    // gc_execute_line: the words, the checks of its step 3 and what step 4 keeps.
    Result block(const QByteArray& text, bool jog)
    {
        // The words change this copy, and m_state takes it over in step 4. A line refused halfway
        // therefore leaves no mode behind.
        Modal modal = m_state.modal;
        // A jog is a straight move at units per minute whatever mode the program is in. Since a
        // jog returns before the modes are stored, this lasts for its own line.
        if (jog) {
            modal.motion = linear;
            modal.inverseTime = false;
        }
        // Each mask records what the line has used: commandWords by Group, valueWords by Word,
        // axisWords as X, Y, Z, A from bit 0, and ijkWords as I, J, K from bit 0. They tell a word
        // given as 0 from one left out.
        int nonModal = noAction;
        int axisCommand = axisNone;
        int commandWords = 0;
        int valueWords = 0;
        int axisWords = 0;
        int ijkWords = 0;
        double f = 0, l = 0, n = 0, p = 0, r = 0, s = 0, t = 0;
        double xyz[4] = {0, 0, 0, 0};
        double ijk[3] = {0, 0, 0};
        bool programEnd = false;

        for (int at = jog ? 3 : 0; at < text.size();) {
            const char letter = text[at];
            if (letter < 'A' || letter > 'Z')
                return refuse(expectedCommandLetter, QStringLiteral("a word letter was expected at '%1'").arg(QChar(letter)));
            ++at;
            double value = 0;
            if (!readFloat(text, at, value))
                return refuse(badNumberFormat, QStringLiteral("%1 has no number").arg(QChar(letter)));
            // As the controller does in single precision: the integer part and two decimals.
            const float v = float(value);
            // Numbers outside 0 to 255 become -1, which keeps the cast in range and matches no
            // command, so G300 ends as unsupported.
            const int intValue = v < 0 || v >= 256 ? -1 : int(std::trunc(v));
            // Rounding absorbs the single-precision error: G38.2 gives 20 and G91.1 gives 10. A
            // case that accepts a decimal sets this back to 0, and what is left is refused after
            // the switch.
            int mantissa = int(std::lround(100.0f * (v - std::trunc(v))));
            const QString word = QChar(letter) + QString::number(value);
            int group = -1;
            if (letter == 'G') {
                switch (intValue) {
                case 10:
                case 28:
                case 30:
                case 92:
                    // These four claim the axis words in their plain form, while G28.1 and G30.1
                    // do not. G4 and G53 enter below the claim, so G53 G0 X10 can name its motion
                    // on the same line.
                    if (mantissa == 0) {
                        if (axisCommand)
                            return refuse(axisCommandConflict, word + QStringLiteral(" with another axis command"));
                        axisCommand = axisNonModal;
                    }
                    [[fallthrough]];
                case 4:
                case 53:
                    group = groupG0;
                    nonModal = intValue;
                    if (intValue == 28 || intValue == 30 || intValue == 92) {
                        if (mantissa != 0 && mantissa != 10)
                            return refuse(unsupportedCommand, QStringLiteral("unsupported ") + word);
                        // Folding the .1 into the number separates G28 from G28.1 in the later
                        // switches. The decimal is then cleared so that it is not refused as a
                        // leftover.
                        nonModal += mantissa;
                        mantissa = 0;
                    }
                    break;
                case 0:
                case 1:
                case 2:
                case 3:
                case 38:
                    // G0 G1 on one line stops here as an axis conflict, before the modal group
                    // test is reached. G80 enters below because it moves nothing and claims no
                    // axis words.
                    if (axisCommand)
                        return refuse(axisCommandConflict, word + QStringLiteral(" with another axis command"));
                    axisCommand = axisMotionMode;
                    [[fallthrough]];
                case 80:
                    group = groupG1;
                    modal.motion = intValue;
                    if (intValue == 38) {
                        if (mantissa != 20 && mantissa != 30 && mantissa != 40 && mantissa != 50)
                            return refuse(unsupportedCommand, QStringLiteral("unsupported ") + word);
                        modal.motion = probeToward + (mantissa / 10 - 2);
                        mantissa = 0;
                    }
                    break;
                case 17:
                case 18:
                case 19:
                    group = groupG2;
                    modal.plane = intValue - 17;
                    break;
                case 90:
                case 91:
                    if (mantissa == 0) {
                        group = groupG3;
                        modal.incremental = intValue == 91;
                    } else {
                        // G91.1 is accepted in a group of its own, so it can stand beside G90 or
                        // G91. It changes no mode here, and G90.1 is refused.
                        group = groupG4;
                        if (mantissa != 10 || intValue == 90)
                            return refuse(unsupportedCommand, QStringLiteral("unsupported ") + word);
                        mantissa = 0;
                    }
                    break;
                case 93:
                case 94:
                    group = groupG5;
                    modal.inverseTime = intValue == 93;
                    break;
                case 20:
                case 21:
                    group = groupG6;
                    modal.inches = intValue == 20;
                    break;
                case 40:
                    group = groupG7;
                    break;
                case 43:
                case 49:
                    group = groupG8;
                    if (axisCommand)
                        return refuse(axisCommandConflict, word + QStringLiteral(" with another axis command"));
                    axisCommand = axisToolLengthOffset;
                    if (intValue == 49)
                        modal.dynamicToolLength = false;
                    else if (mantissa == 10)
                        modal.dynamicToolLength = true;
                    else
                        return refuse(unsupportedCommand, QStringLiteral("unsupported ") + word);
                    mantissa = 0;
                    break;
                case 54:
                case 55:
                case 56:
                case 57:
                case 58:
                case 59:
                    group = groupG12;
                    modal.coordinateSystem = intValue - 54;
                    break;
                case 61:
                    group = groupG13;
                    if (mantissa != 0)
                        return refuse(unsupportedCommand, QStringLiteral("unsupported ") + word);
                    break;
                default:
                    return refuse(unsupportedCommand, QStringLiteral("unsupported ") + word);
                }
                // Catches decimals no case has taken, such as the 50 left by G1.5.
                if (mantissa > 0)
                    return refuse(commandValueNotInteger, QStringLiteral("unsupported ") + word);
            } else if (letter == 'M') {
                if (mantissa > 0)
                    return refuse(commandValueNotInteger, QStringLiteral("unsupported ") + word);
                switch (intValue) {
                case 0:
                case 1:
                case 2:
                case 30:
                    group = groupM4;
                    programEnd = intValue == 2 || intValue == 30;
                    break;
                case 3:
                case 4:
                case 5:
                    group = groupM7;
                    break;
                case 8: // M7 (mist) and M56 (parking override) are not built into GRBL 1.1 by default
                case 9:
                    group = groupM8;
                    break;
                default:
                    return refuse(unsupportedCommand, QStringLiteral("unsupported ") + word);
                }
            }
            if (group >= 0) {
                // G20 G21 on one line fails here, since both set the units bit. Command words end
                // at this point, and the code below sees value words alone.
                if (commandWords & bit(group))
                    return refuse(modalGroupViolation, word + QStringLiteral(" in a modal group already used by this block"));
                commandWords |= bit(group);
                continue;
            }
            int wordBit = -1;
            switch (letter) {
            case 'F': wordBit = wordF; f = value; break;
            case 'I': wordBit = wordI; ijk[0] = value; ijkWords |= bit(0); break;
            case 'J': wordBit = wordJ; ijk[1] = value; ijkWords |= bit(1); break;
            case 'K': wordBit = wordK; ijk[2] = value; ijkWords |= bit(2); break;
            case 'L': wordBit = wordL; l = std::trunc(value); break;
            case 'N': wordBit = wordN; n = std::trunc(value); break;
            case 'P': wordBit = wordP; p = value; break;
            case 'R': wordBit = wordR; r = value; break;
            case 'S': wordBit = wordS; s = value; break;
            case 'T':
                wordBit = wordT;
                if (value > kMaxToolNumber)
                    return refuse(maxValueExceeded, QStringLiteral("tool numbers go to 255"));
                t = std::trunc(value);
                break;
            case 'X': wordBit = wordX; xyz[0] = value; axisWords |= bit(0); break;
            case 'Y': wordBit = wordY; xyz[1] = value; axisWords |= bit(1); break;
            case 'Z': wordBit = wordZ; xyz[2] = value; axisWords |= bit(2); break;
            case 'A':
                // The A axis exists just in dialects that enable it. Elsewhere the word is refused
                // like an unknown letter.
                if (!m_options.allowAAxis)
                    return refuse(unsupportedCommand, QStringLiteral("unsupported word ") + word);
                wordBit = wordA;
                xyz[3] = value;
                axisWords |= bit(3);
                break;
            default:
                return refuse(unsupportedCommand, QStringLiteral("unsupported word ") + word);
            }
            if (valueWords & bit(wordBit))
                return refuse(wordRepeated, QStringLiteral("repeated word ") + QChar(letter));
            // Coordinates, arc offsets and R may be negative, but these five words may not.
            if ((bit(wordBit) & (bit(wordF) | bit(wordN) | bit(wordP) | bit(wordT) | bit(wordS))) && value < 0)
                return refuse(negativeValue, word + QStringLiteral(" cannot be negative"));
            valueWords |= bit(wordBit);
        }
        Q_UNUSED(t)

        // Step 3.
        const bool spindleWord = valueWords & bit(wordS);
        // Axis words with no command continue the motion in force: X10 after a G1 line is another
        // G1 move.
        if (axisWords && !axisCommand)
            axisCommand = axisMotionMode;
        if ((valueWords & bit(wordN)) && n > kMaxLineNumber)
            return refuse(invalidLineNumber, QStringLiteral("line numbers go to 9999999"));
        // Uses the units this line sets, wherever the word stands in it: F10 G20 is a feed of 254
        // mm per minute.
        const double toMm = modal.inches ? 25.4 : 1.0;
        if (jog) {
            if (!(valueWords & bit(wordF)))
                return refuse(undefinedFeedRate, QStringLiteral("a jog needs its F"));
            f *= toMm;
        } else if (modal.inverseTime) {
            // Under G93 the stored feed is not taken over, so a feed move has to bring its own F.
            // Rapids and lines without motion do not need one.
            if (axisCommand == axisMotionMode && modal.motion != motionNone && modal.motion != seek
                && !(valueWords & bit(wordF)))
                return refuse(undefinedFeedRate, QStringLiteral("inverse time moves need an F on every line"));
        } else if (!m_state.modal.inverseTime) {
            if (valueWords & bit(wordF))
                f *= toMm;
            else
                f = m_state.feed;
        }
        if (!(valueWords & bit(wordS)))
            s = m_state.spindle;
        if (nonModal == dwell) {
            if (!(valueWords & bit(wordP)))
                return refuse(valueWordMissing, QStringLiteral("G4 needs its P"));
            // A command clears the bits of the words it uses. Whatever is still set at the end of
            // step 3 belongs to no command and refuses the line.
            valueWords &= ~bit(wordP);
        }
        static const int planeAxes[3][2] = {{0, 1}, {2, 0}, {1, 2}};
        const int axis0 = planeAxes[modal.plane][0];
        const int axis1 = planeAxes[modal.plane][1];
        for (double& c : xyz)
            c *= toMm;
        for (double& c : ijk)
            c *= toMm;
        r *= toMm;
        if (axisCommand == axisToolLengthOffset && modal.dynamicToolLength && axisWords != bit(2))
            return refuse(g43DynamicAxisError, QStringLiteral("G43.1 offsets the Z axis alone"));
        double target[4];
        // Starting from the current position leaves unnamed axes where they are. From X10 Y5, G91
        // X-2 leads to X8 Y5.
        std::copy(std::begin(m_state.position), std::end(m_state.position), target);
        bool targetKnown = m_state.positionKnown;
        switch (nonModal) {
        case setCoordinateData:
            if (!axisWords)
                return refuse(noAxisWords, QStringLiteral("G10 needs axis words"));
            if (!(valueWords & (bit(wordP) | bit(wordL))))
                return refuse(valueWordMissing, QStringLiteral("G10 needs its L and P"));
            if (std::trunc(p) > 9)
                return refuse(unsupportedCoordSys, QStringLiteral("G10 P goes to 9"));
            // A missing L reads as 0 and is refused here, even when P is present. G10 L20 P1 X0
            // passes.
            if (l != 20) {
                if (l != 2 || (valueWords & bit(wordR)))
                    return refuse(unsupportedCommand, QStringLiteral("G10 takes L2 without R, or L20"));
            }
            valueWords &= ~(bit(wordL) | bit(wordP));
            break;
        case setCoordinateOffset:
            if (!axisWords)
                return refuse(noAxisWords, QStringLiteral("G92 needs axis words"));
            break;
        default:
            // Axis words of a tool length offset are no destination, so they leave the target
            // alone.
            if (axisCommand != axisToolLengthOffset && axisWords) {
                for (int a = 0; a < 4; ++a) {
                    if (!(axisWords & bit(a)))
                        continue;
                    if (nonModal == absoluteOverride)
                        targetKnown = false; // machine coordinates
                    else
                        target[a] = modal.incremental ? target[a] + xyz[a] : xyz[a];
                }
            }
            // Without axis words G28 and G30 go straight home. With them the words name a point on
            // the way, and the claim stays.
            if ((nonModal == goHome0 || nonModal == goHome1) && !axisWords)
                axisCommand = axisNone;
            if (nonModal == absoluteOverride && modal.motion != seek && modal.motion != linear)
                return refuse(g53InvalidMotionMode, QStringLiteral("G53 moves with G0 or G1 only"));
            break;
        }
        if (modal.motion == motionNone) {
            if (axisWords)
                return refuse(axisWordsExist, QStringLiteral("axis words while G80 cancels motion"));
        } else if (axisCommand == axisMotionMode) {
            if (modal.motion == seek) {
                // A bare G0 just sets the mode, so there is no move to carry out in step 4.
                if (!axisWords)
                    axisCommand = axisNone;
            } else {
                // This comes before the test for axis words, so even a bare G1 is refused while
                // the feed is 0. An explicit F0 counts the same.
                if (f == 0)
                    return refuse(undefinedFeedRate, QStringLiteral("a feed move before any feed rate"));
                switch (modal.motion) {
                case linear:
                    if (!axisWords)
                        axisCommand = axisNone;
                    break;
                case cwArc:
                case ccwArc: {
                    if (!axisWords)
                        return refuse(noAxisWords, QStringLiteral("an arc needs axis words"));
                    if (!(axisWords & (bit(axis0) | bit(axis1))))
                        return refuse(noAxisWordsInPlane, QStringLiteral("an arc needs axis words in its plane"));
                    // The distance from start to target within the plane. The geometric checks
                    // below need a known position, so they are skipped once it is lost.
                    const double x = target[axis0] - m_state.position[axis0];
                    const double y = target[axis1] - m_state.position[axis1];
                    if (valueWords & bit(wordR)) {
                        valueWords &= ~bit(wordR);
                        if (targetKnown && x == 0 && y == 0 && target[2] == m_state.position[2])
                            return refuse(invalidTarget, QStringLiteral("a radius arc to where it starts"));
                        // Negative when the target is farther away than the diameter. With R5, a
                        // target 11 mm away gives 100 - 121 = -21 and is refused, while 10 mm
                        // gives 0 and passes as a half circle.
                        if (targetKnown && 4 * r * r - x * x - y * y < 0)
                            return refuse(arcRadiusError, QStringLiteral("the radius cannot reach the target"));
                    } else {
                        if (!(ijkWords & (bit(axis0) | bit(axis1))))
                            return refuse(noOffsetsInPlane, QStringLiteral("an arc needs R or its centre offsets"));
                        valueWords &= ~(bit(wordI) | bit(wordJ) | bit(wordK));
                        if (targetKnown) {
                            const double i0 = ijk[axis0], i1 = ijk[axis1];
                            const double radius = std::hypot(i0, i1);
                            const double targetRadius = std::hypot(x - i0, y - i1);
                            const double delta = std::fabs(targetRadius - radius);
                            // Differences up to 0.005 mm pass, and larger ones pass up to a
                            // thousandth of the radius, but not beyond 0.5 mm. An error of 0.01 mm
                            // is refused at radius 5, where the limit is 0.005, and accepted at
                            // radius 20, where it is 0.02.
                            if (delta > 0.005 && (delta > 0.5 || delta > 0.001 * radius))
                                return refuse(invalidTarget, QStringLiteral("the target is off the arc's circle"));
                        }
                    }
                    break;
                }
                default: // probes
                    if (!axisWords)
                        return refuse(noAxisWords, QStringLiteral("a probe needs axis words"));
                    if (targetKnown && std::equal(std::begin(target), std::end(target), std::begin(m_state.position)))
                        return refuse(invalidTarget, QStringLiteral("a probe to where it stands"));
                    break;
                }
            }
        }
        valueWords &= jog ? ~(bit(wordN) | bit(wordF)) : ~(bit(wordN) | bit(wordF) | bit(wordS) | bit(wordT));
        if (axisCommand)
            valueWords &= ~(bit(wordX) | bit(wordY) | bit(wordZ) | bit(wordA));
        if (valueWords)
            return refuse(unusedWords, QStringLiteral("words no command of the line uses"));
        // This limit comes from the options and not from the controller's parser, so the refusal
        // carries statusOk and shows as error 0. Just an S on this line is tested, not one kept
        // from before.
        if (spindleWord && s > m_options.maxSpindle)
            return refuse(statusOk, QStringLiteral("S%1 above the dialect's %2").arg(s).arg(m_options.maxSpindle));

        // Step 4: what the controller keeps of the block.
        if (jog) {
            // The first test goes by group and lets all non-modal commands through, so the second
            // narrows those to G53. An accepted jog moves the position, but its units and distance
            // mode end with its line.
            if (commandWords & ~(bit(groupG3) | bit(groupG6) | bit(groupG0)))
                return refuse(invalidJogCommand, QStringLiteral("a jog takes only G20, G21, G90, G91 and G53"));
            if (nonModal != absoluteOverride && nonModal != noAction)
                return refuse(invalidJogCommand, QStringLiteral("a jog takes only G20, G21, G90, G91 and G53"));
            if (axisWords)
                moveTo(target, targetKnown);
            return {};
        }
        m_state.feed = f;
        m_state.spindle = s;
        // The new system's offset is not known here, so the same spot has unknown coordinates from
        // now on. This has to compare with the old modes before they are overwritten.
        if (modal.coordinateSystem != m_state.modal.coordinateSystem)
            m_state.positionKnown = false;
        m_state.modal = modal;
        // G28 and G30 end at stored places, and G10 and G92.1 shift the origin by amounts not
        // tracked here. G28.1 and G30.1 store a place without moving, so they keep the position.
        switch (nonModal) {
        case setCoordinateData:
        case resetCoordinateOffset:
        case goHome0:
        case goHome1:
            m_state.positionKnown = false;
            break;
        // G92 declares the current spot to have the given coordinates. The known flag is left
        // alone, since axes the line does not name may still be unknown.
        case setCoordinateOffset:
            for (int a = 0; a < 4; ++a)
                if (axisWords & bit(a))
                    m_state.position[a] = xyz[a];
            break;
        default:
            break;
        }
        if (axisCommand == axisMotionMode && modal.motion != motionNone) {
            // A probe stops where it makes contact, which may be short of the target.
            if (modal.motion >= probeToward)
                m_state.positionKnown = false;
            else
                moveTo(target, targetKnown);
        }
        if (programEnd) {
            // Program end: the modes a reset gives, except that motion becomes G1.
            const int coordinateSystem = m_state.modal.coordinateSystem;
            // The reset also selects G54 again, so a program that ended in another system loses
            // its position.
            m_state.modal = Modal();
            m_state.modal.motion = linear;
            if (coordinateSystem != 0)
                m_state.positionKnown = false;
        }
        return {};
    }

    void moveTo(const double* target, bool known)
    {
        std::copy(target, target + 4, m_state.position);
        // Keeps a position lost when this same line lost it. In G55 G0 X1 the target was judged
        // known before the change of system cleared the flag.
        m_state.positionKnown = m_state.positionKnown && known;
    }

    const GrblGrammarOptions& m_options;
    State m_state;
};

// A byte the controller takes out of the stream as a real-time command, wherever it stands.
bool isRealTimeByte(unsigned char c)
{
    // Characters outside ASCII become UTF-8 bytes from 0x80 up, so a degree sign is refused even
    // inside a comment.
    return c == '?' || c == '!' || c == '~' || c == 0x18 || c >= 0x80;
}

// protocol_main_loop's assembly of one line: comments and white space dropped, letters raised;
// false once the kept characters overflow the line buffer.
bool assembleLine(const QByteArray& raw, QByteArray& line)
{
    line.clear();
    bool parenthesis = false;
    bool semicolon = false;
    bool overflowed = false;
    for (const char ch : raw) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // A semicolon inside parentheses is skipped with the rest, and a closing parenthesis does
        // not end a semicolon comment. G1(a;b)x1 becomes G1X1, while everything after a bare
        // semicolon is dropped.
        if (parenthesis || semicolon || overflowed) {
            if (c == ')')
                parenthesis = false;
            continue;
        }
        if (c <= ' ' || c == '/')
            continue;
        if (c == '(') {
            parenthesis = true;
        } else if (c == ';') {
            semicolon = true;
        } else if (line.size() >= kLineBufferSize - 1) {
            overflowed = true;
        } else {
            line += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : char(c);
        }
    }
    return !overflowed;
}

} // namespace grblgrammar

// Returns the first refusal, or nothing when the whole program passes. Its line number is the
// entry's place in the list counted from 1, so lines packed into one entry share a number.
std::optional<GrblRefusal> grblRefusal(const QStringList& program, const GrblGrammarOptions& options)
{
    using namespace grblgrammar;
    Checker checker(options);
    for (int n = 0; n < program.size(); ++n) {
        const QByteArray bytes = program.at(n).toUtf8();
        // The raw bytes are searched before comments are removed, because the controller acts on
        // these wherever they stand.
        for (const char c : bytes) {
            if (isRealTimeByte(static_cast<unsigned char>(c)))
                return GrblRefusal{n + 1, 0,
                                   QStringLiteral("the real-time byte 0x%1 acts on the controller")
                                       .arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'))};
        }
        // A writer's entry may hold line ends of its own; the controller ends a line at each.
        for (const QByteArray& raw : bytes.split('\n')) {
            // A CR LF pair leaves one extra empty piece, which passes as an empty line.
            for (const QByteArray& piece : raw.split('\r')) {
                QByteArray line;
                if (!assembleLine(piece, line))
                    return GrblRefusal{n + 1, overflow, QStringLiteral("longer than the 80-byte line buffer")};
                const Result result = checker.line(line);
                if (!result.reason.isEmpty())
                    return GrblRefusal{n + 1, result.status, result.reason};
            }
        }
    }
    return std::nullopt;
}

// Puts the refusal into words for a test message. An accepted program gives an empty string, which
// is what the EXPECT_GRBL macros compare with.
QString grblGrammarError(const QStringList& program, const GrblGrammarOptions& options)
{
    const std::optional<GrblRefusal> refusal = grblRefusal(program, options);
    if (!refusal)
        return QString();
    return QStringLiteral("line %1: error %2: %3").arg(refusal->line).arg(refusal->error).arg(refusal->reason);
}
