#include "gcode/GcodeParser.h"

#include "gcode/HugePages.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QtMath>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace gcodeParserDetail {

const QRegularExpression& parenthesisComment()
{
    static const QRegularExpression pattern(QStringLiteral("\\(+[^\\(]*\\)+"));
    return pattern;
}

const QRegularExpression& semicolonComment()
{
    static const QRegularExpression pattern(QStringLiteral(";.*"));
    return pattern;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isDigitOrPoint(char c)
{
    return isDigit(c) || c == '.';
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A line's characters as Latin-1 bytes, others as '?', which nothing reads as a word.
void appendLatin1(const QString& line, std::string& out)
{
    out.clear();
    out.reserve(size_t(line.size()));
    for (const QChar ch : line)
        out.push_back(ch.unicode() < 256 ? static_cast<char>(ch.unicode()) : '?');
}

// A word: its first byte, the letters after it and the number that ends it. Its text is the
// three together; the skipped bytes between letters (as in "X 10") are not part of it.
struct Word
{
    char first;
    std::string_view letters;
    std::string_view number;

    // The word's text after its first byte; a copy only when there are letters before the number.
    std::string_view rest(std::string& scratch) const
    {
        if (letters.empty())
            return number;
        scratch.assign(letters.data(), letters.size());
        scratch.append(number.data(), number.size());
        return scratch;
    }
};

// Cuts a line into words, a letter run followed by a number, and calls sink with each in order.
// Inside a number a byte other than a digit or point ends the word; a letter there starts the
// next word, anything else (a second "-" too) is dropped. Outside a number, "-", digits and
// points start the number, letters extend the word and other bytes are skipped.
template <typename Sink>
void walkWords(std::string_view line, std::string& letterScratch, Sink&& sink)
{
    const char* p = line.data();
    const char* const end = p + line.size();
    while (p < end) {
        const char first = *p;
        const bool letter = isLetter(first);
        if (!letter && !isDigitOrPoint(first) && first != '-') {
            ++p;
            continue;
        }
        std::string_view letters;
        const char* numberStart = p; // a word without letters is all number
        if (letter) {
            const char* q = ++p;
            while (q < end && isLetter(*q))
                ++q;
            letters = std::string_view(p, size_t(q - p));
            // Skipped bytes between letters: the letters after them join the word.
            while (q < end && !isDigitOrPoint(*q) && *q != '-') {
                if (isLetter(*q)) {
                    if (letters.data() != letterScratch.data()) {
                        letterScratch.assign(letters.data(), letters.size());
                    }
                    letterScratch.push_back(*q);
                    letters = letterScratch;
                }
                ++q;
            }
            numberStart = q;
        } else {
            numberStart = ++p;
        }
        const char* q = numberStart;
        if (letter && q < end)
            ++q; // the "-", digit or point that starts the number
        while (q < end && isDigitOrPoint(*q))
            ++q;
        sink(Word{first, letters, std::string_view(numberStart, size_t(q - numberStart))});
        p = q;
        if (p < end && !isLetter(*p))
            ++p;
    }
}

// True when a line holds a comment character; such a line is cleaned first.
bool hasComment(std::string_view line)
{
    for (const char c : line) {
        if (c == '(' || c == ';')
            return true;
    }
    return false;
}

// Writes the line without its comments, as stripComments removes them, into out: "(" runs up to
// the last ")" before the next "(" go, then ";" and the rest up to a line feed.
void stripCommentBytes(std::string_view line, std::string& out)
{
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] != '(') {
            out.push_back(line[i++]);
            continue;
        }
        size_t next = i;
        while (next < line.size() && line[next] == '(')
            ++next;
        size_t lastClose = std::string_view::npos;
        while (next < line.size() && line[next] != '(') {
            if (line[next] == ')')
                lastClose = next;
            ++next;
        }
        if (lastClose != std::string_view::npos) {
            i = lastClose + 1;
        } else {
            out.append(line.data() + i, next - i);
            i = next;
        }
    }
    size_t semicolon = out.find(';');
    while (semicolon != std::string::npos) {
        const size_t lineFeed = out.find('\n', semicolon);
        out.erase(semicolon, lineFeed == std::string::npos ? std::string::npos : lineFeed - semicolon);
        semicolon = out.find(';', semicolon);
    }
}

// The line ends of a text, sixteen bytes at a time: a byte counter of each lane runs up to 255
// blocks before it is summed.
size_t countLineEnds(std::string_view text)
{
    using Bytes = unsigned char __attribute__((vector_size(16)));
    const Bytes lineEnd = Bytes{} + static_cast<unsigned char>('\n');
    const char* p = text.data();
    size_t left = text.size();
    size_t total = 0;
    while (left >= sizeof(Bytes)) {
        const size_t blocks = std::min<size_t>(left / sizeof(Bytes), 255);
        Bytes lanes{};
        for (size_t block = 0; block < blocks; ++block, p += sizeof(Bytes)) {
            Bytes bytes;
            std::memcpy(&bytes, p, sizeof(Bytes));
            lanes -= reinterpret_cast<Bytes>(bytes == lineEnd); // -1 where equal
        }
        left -= blocks * sizeof(Bytes);
        for (size_t lane = 0; lane < sizeof(Bytes); ++lane)
            total += lanes[lane];
    }
    return total + size_t(std::count(p, p + left, '\n'));
}

// Where the totals alone are read: segments are made and dropped.
struct DiscardedSegments
{
    void push_back(const GcodeSegment&) {}
};

// Powers of ten that doubles hold exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "eight bytes are read as a number, the first byte lowest");

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

constexpr std::uint64_t kHighBit = std::uint64_t(1) << 63;

// Eight bytes as digit values: a digit's byte becomes 0..9, any other byte 10 or more.
Q_ALWAYS_INLINE std::uint64_t digitBytes(const char* p)
{
    std::uint64_t bytes;
    std::memcpy(&bytes, p, sizeof(bytes));
    return bytes ^ 0x3030303030303030ULL;
}

// The high bit of every byte of digitBytes that is no digit.
Q_ALWAYS_INLINE std::uint64_t nonDigitBytes(std::uint64_t digits)
{
    return (((digits & 0x7F7F7F7F7F7F7F7FULL) + 0x7676767676767676ULL) | digits) & 0x8080808080808080ULL;
}

// The value of the first count (1..7) digit bytes: moved to the top, zeros before them, then
// added up in pairs, fours and eights, with no branch.
Q_ALWAYS_INLINE std::uint64_t digitsValue(std::uint64_t digits, int count)
{
    std::uint64_t v = digits << ((64 - 8 * count) & 63);
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFULL;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFULL;
    return (v * 10000 + (v >> 32)) & 0xFFFFFFFFULL;
}

// The decimal digits that open eight bytes, at most seven, and their value. Eight digits count
// as seven: the eighth then stands where a number must have ended, and the line is no plain one.
Q_ALWAYS_INLINE int leadingDigits(const char* p, std::uint64_t& value)
{
    const std::uint64_t digits = digitBytes(p);
    const int count = __builtin_ctzll(nonDigitBytes(digits) | kHighBit) >> 3;
    value = digitsValue(digits, count);
    return count;
}

// A plain number's whole digits, then a point and fraction digits if there are: the end of it,
// nullptr for a point with no digit after it. A short number is read from one load of eight bytes.
Q_ALWAYS_INLINE const char* plainNumber(const char* p, std::uint64_t& mantissa, int& whole, int& fraction)
{
    const std::uint64_t digits = digitBytes(p);
    const std::uint64_t nonDigits = nonDigitBytes(digits);
    whole = __builtin_ctzll(nonDigits | kHighBit) >> 3;
    fraction = 0;
    if (p[whole] != '.') {
        mantissa = digitsValue(digits, whole);
        return p + whole;
    }
    if (whole < 6) {
        // The fraction ends within the same bytes when a byte other than the last is no digit.
        const int stop = __builtin_ctzll((nonDigits & (~std::uint64_t(0) << (8 * whole + 8))) | kHighBit) >> 3;
        if (stop < 7) {
            fraction = stop - whole - 1;
            const std::uint64_t wholeBytes = (std::uint64_t(1) << (8 * whole)) - 1;
            mantissa = digitsValue((digits & wholeBytes) | ((digits >> 8) & ~wholeBytes), whole + fraction);
            return fraction > 0 ? p + stop : nullptr;
        }
    }
    std::uint64_t fractionDigits;
    mantissa = digitsValue(digits, whole);
    fraction = leadingDigits(p + whole + 1, fractionDigits);
    mantissa = mantissa * kPowersOfTen[fraction] + fractionDigits;
    return fraction > 0 ? p + whole + 1 + fraction : nullptr;
}

// An integer S word's power steps, as GcodeSegment::powerSteps(S / 1000.0) gives them.
Q_ALWAYS_INLINE std::uint16_t wholePowerSteps(std::uint64_t s)
{
    return std::uint16_t(std::min<std::uint64_t>(s, 1000) * 60);
}

// Where a segment is made: in place at the end of an array, copied into other lists.
template <typename Segments, typename... Args>
Q_ALWAYS_INLINE void addSegment(Segments& segments, const Args&... args)
{
    segments.push_back(GcodeSegment(args...));
}

template <typename... Args>
Q_ALWAYS_INLINE void addSegment(std::vector<GcodeSegment>& segments, const Args&... args)
{
    if (Q_LIKELY(segments.size() < segments.capacity()))
        segments.push_back(GcodeSegment(args...));
    else
        segments.emplace_back(args...);
}

// The fresh room of an array is made ready a piece at a time ahead of the moves written into it:
// a fault a page costs more than the reading of the lines that fill it. ready is the count of
// moves the room is ready for.
template <typename Segments>
Q_ALWAYS_INLINE void prepareRoom(Segments&, size_t&)
{
}

Q_ALWAYS_INLINE void prepareRoom(std::vector<GcodeSegment>& segments, size_t& ready)
{
    if (Q_LIKELY(segments.size() < ready))
        return;
    constexpr size_t kPiece = (size_t(256) << 10) / sizeof(GcodeSegment);
    const size_t next = std::min(segments.capacity(), segments.size() + kPiece);
    if (next <= segments.size()) { // the array is full and grows on its own from here
        ready = size_t(-1);
        return;
    }
    populateForWrite(segments.data() + segments.size(), (next - segments.size()) * sizeof(GcodeSegment));
    ready = next;
}

// The value of a word's number part: 0 when it is no number, as QByteArray's conversion gives.
// A plain number (an optional minus, digits, a point and digits) of at most 15 digits is an
// integer below 2^53 over an exact power of ten, which one division rounds correctly, as every
// correct conversion does; longer plain numbers go to from_chars, anything else to Qt.
Q_ALWAYS_INLINE double wordValue(std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p < end && *p == '-';
    p += negative ? 1 : 0;
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fraction = 0;
    const char* const whole = p;
    while (p < end && isDigit(*p)) {
        mantissa = mantissa * 10 + std::uint64_t(*p - '0');
        ++p;
    }
    digits = int(p - whole);
    bool plain = digits > 0;
    if (plain && p < end) {
        plain = *p == '.';
        const char* const point = ++p;
        while (p < end && isDigit(*p)) {
            mantissa = mantissa * 10 + std::uint64_t(*p - '0');
            ++p;
        }
        fraction = int(p - point);
        plain = plain && p == end && fraction > 0;
        digits += fraction;
    }
    if (plain && digits <= 15) {
        const double value = fraction == 0 ? double(mantissa) : double(mantissa) / kExactPowersOfTen[fraction];
        return negative ? -value : value;
    }
    double value = 0.0;
    if (plain && text.size() <= 40) {
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
    if (text.empty())
        return 0.0;
    return QByteArray(text.data(), int(text.size())).toDouble();
}

Q_ALWAYS_INLINE int wordInteger(std::string_view text)
{
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (!digits.empty() && digits.size() <= 9) {
        int value = 0;
        for (const char c : digits) {
            if (!isDigit(c))
                return QByteArray(text.data(), int(text.size())).toInt();
            value = value * 10 + (c - '0');
        }
        return negative ? -value : value;
    }
    if (text.empty())
        return 0;
    return QByteArray(text.data(), int(text.size())).toInt();
}

} // namespace gcodeParserDetail

GcodeParser::GcodeParser(QObject* parent)
    : QObject(parent)
{
}

QString GcodeParser::stripComments(const QString& line)
{
    QString result = line;
    if (result.contains(QLatin1Char('(')))
        result.remove(gcodeParserDetail::parenthesisComment());
    if (result.contains(QLatin1Char(';')))
        result.remove(gcodeParserDetail::semicolonComment());
    return result.trimmed();
}

QStringList GcodeParser::splitWords(const QString& line)
{
    std::string bytes;
    gcodeParserDetail::appendLatin1(line, bytes);
    QStringList words;
    std::string letters;
    std::string rest;
    gcodeParserDetail::walkWords(bytes, letters, [&words, &rest](const gcodeParserDetail::Word& word) {
        const std::string_view tail = word.rest(rest);
        words.append(QLatin1Char(word.first) + QString::fromLatin1(tail.data(), int(tail.size())));
    });
    return words;
}

void GcodeParser::reset()
{
    m_totalLength = 0.0;
    m_totalTime = 0.0;
    m_metric = true;
    m_absolute = true;
    m_position = QPointF(0.0, 0.0);
    m_deltaX = 0.0;
    m_deltaY = 0.0;
    m_powerSteps = 0;
    m_feed = 0.0;
}

QList<GcodeSegment> GcodeParser::parse(const QStringList& lines)
{
    reset();
    QList<GcodeSegment> segments;
    std::string bytes;
    for (const QString& line : lines) {
        gcodeParserDetail::appendLatin1(line, bytes);
        const size_t size = bytes.size();
        const bool comment = gcodeParserDetail::hasComment(bytes);
        // A line feed would end the plain line early; past the line, room for its reach.
        const bool oneLine = bytes.find('\n') == std::string::npos;
        bytes.append(size_t(kPlainReach), '\0');
        if (comment || !oneLine || !readPlainLine(bytes.data(), bytes.data() + size, segments))
            readLine(std::string_view(bytes.data(), size), comment, segments);
    }
    return segments;
}

std::vector<GcodeSegment> GcodeParser::parseProgram(std::string_view program)
{
    std::vector<GcodeSegment> segments;
    parseProgram(program, segments);
    return segments;
}

void GcodeParser::parseProgram(std::string_view program, std::vector<GcodeSegment>& segments)
{
    segments.clear();
    // Room for a move a line: the array is not moved while it grows, and pages never reached
    // are never touched. Far more room than that is given back. The array keeps small pages:
    // free huge pages are the blocks a virtual machine's host is told it may take back, and
    // the first touch of each then waits on the host, which made a fresh reading up to twenty
    // times slower than with small pages taken from memory in use a moment ago.
    const size_t lines = gcodeParserDetail::countLineEnds(program) + 1;
    if (lines > segments.capacity() || segments.capacity() / 2 > lines + 4096) {
        segments = std::vector<GcodeSegment>();
        segments.reserve(lines);
    }
    m_readyMoves = 0;
    readProgram(program, segments);
}

void GcodeParser::readTotals(std::string_view program)
{
    gcodeParserDetail::DiscardedSegments none;
    readProgram(program, none);
}

template <typename Segments>
void GcodeParser::readProgram(std::string_view program, Segments& segments)
{
    reset();
    const char* p = program.data();
    const char* const end = p + program.size();
    if (program.size() > size_t(kPlainReach))
        p = readLines(p, end - kPlainReach, end, segments);
    if (p >= end)
        return;
    // The last lines from a copy with room after it, so the plain lines' reach stays readable.
    char tail[2 * kPlainReach] = {};
    const size_t left = size_t(end - p);
    std::memcpy(tail, p, left);
    readLines(tail, tail + left, tail + left, segments);
}

template <typename Segments>
const char* GcodeParser::readLines(const char* p, const char* stop, const char* end, Segments& segments)
{
    while (p < stop) {
        gcodeParserDetail::prepareRoom(segments, m_readyMoves);
        if (const char* next = readPlainLine(p, end, segments)) {
            p = next;
            continue;
        }
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        if (!lineEnd)
            lineEnd = end;
        const std::string_view line(p, size_t(lineEnd - p));
        readLine(line, gcodeParserDetail::hasComment(line), segments);
        p = lineEnd == end ? end : lineEnd + 1;
    }
    return p;
}

template <typename Segments>
void GcodeParser::readLine(std::string_view line, bool hasComment, Segments& segments)
{
    // Spaces and comment-only lines give no words; trimming the cleaned line changes nothing.
    if (hasComment) {
        gcodeParserDetail::stripCommentBytes(line, m_cleaned);
        line = m_cleaned;
    }
    gcodeParserDetail::walkWords(line, m_letters, [this, &segments](const gcodeParserDetail::Word& word) {
        readWord(word.first, word.letters, word.number, segments);
    });
}

template <typename Segments>
Q_ALWAYS_INLINE const char* GcodeParser::readPlainLine(const char* line, const char* end, Segments& segments)
{
    using namespace gcodeParserDetail;
    // Each number is read as wordValue reads a plain one, so the state comes out the same.
    struct PlainWord
    {
        char letter;
        bool completesMove;
        std::uint16_t powerSteps;
        double value;
    };
    constexpr int kMostWords = 8;
    // A word starting further in could read past the reach: such a line takes the general road.
    constexpr long kLastWordStart = kPlainReach / 2;
    PlainWord words[kMostWords];
    int count = 0;
    const char* p = line;
    while (p != end) {
        const char letter = *p;
        if (letter == '\n') {
            ++p;
            break;
        }
        if (letter < 'A' || letter > 'Z' || count == kMostWords || p - line > kLastWordStart)
            return nullptr;
        // The writer's move word, G0 or G1 before the next word or the line's end.
        const char after = p[2];
        if (letter == 'G' && (p[1] == '0' || p[1] == '1')
            && (p + 2 == end || after == '\n' || (after >= 'A' && after <= 'Z'))) {
            words[count++] = {letter, true, 0, double(p[1] - '0')};
            p += 2;
            continue;
        }
        const bool negative = *++p == '-';
        p += negative ? 1 : 0;
        std::uint64_t mantissa;
        int digits;
        int fraction;
        p = plainNumber(p, mantissa, digits, fraction);
        if (!p)
            return nullptr;
        const bool nextIsWord = p == end || *p == '\n' || (*p >= 'A' && *p <= 'Z');
        if (digits == 0 || !nextIsWord || (letter == 'G' && (negative || fraction > 0)))
            return nullptr;
        const double size = fraction == 0 ? double(mantissa) : double(mantissa) / kExactPowersOfTen[fraction];
        const double value = negative ? -size : size;
        std::uint16_t steps = 0;
        if (letter == 'S')
            steps = fraction == 0 && !negative ? wholePowerSteps(mantissa) : GcodeSegment::powerSteps(value / 1000.0);
        words[count++] = {letter, letter == 'G' && digits == 1 && mantissa <= 1, steps, value};
    }
    for (int i = 0; i < count; ++i) {
        if (words[i].letter == 'G')
            readG(int(words[i].value), words[i].completesMove, segments);
        else if (words[i].letter == 'S')
            m_powerSteps = words[i].powerSteps;
        else
            setValue(words[i].letter, words[i].value);
    }
    return p;
}

template <typename Segments>
Q_ALWAYS_INLINE void GcodeParser::readWord(char first, std::string_view letters, std::string_view number, Segments& segments)
{
    // Words without a letter change nothing; the rest of a word after letters is no number,
    // which Qt's conversion reads as 0 (or, spelt so, as infinity or NaN).
    const char letter = first >= 'a' && first <= 'z' ? char(first - 'a' + 'A') : first;
    if (letter < 'A' || letter > 'Z')
        return;
    const std::string_view rest = letters.empty() ? number : gcodeParserDetail::Word{first, letters, number}.rest(m_rest);
    switch (letter) {
    case 'X':
    case 'Y':
    case 'A':
    case 'Z':
    case 'F':
    case 'S':
        setValue(letter, gcodeParserDetail::wordValue(rest));
        break;
    case 'G':
        // Only the exact words G0 and G1 complete a move: not G00, not g1.
        readG(gcodeParserDetail::wordInteger(rest), first == 'G' && letters.empty() && (number == "0" || number == "1"),
              segments);
        break;
    default:
        // M words and unknown letters change nothing the reader keeps.
        break;
    }
}

Q_ALWAYS_INLINE void GcodeParser::setValue(char letter, double value)
{
    switch (letter) {
    case 'X': {
        const double x = value + (m_absolute ? 0.0 : m_position.x());
        m_deltaX = qAbs(x - m_position.x());
        m_position.setX(x);
        break;
    }
    case 'Y':
    case 'A':
    case 'Z': {
        const double y = value + (m_absolute ? 0.0 : m_position.y());
        m_deltaY = qAbs(y - m_position.y());
        m_position.setY(y);
        break;
    }
    case 'F':
        m_feed = value / 60.0 / 1000.0;
        if (!m_metric)
            m_feed *= 25.4;
        break;
    case 'S':
        m_powerSteps = GcodeSegment::powerSteps(value / 1000.0);
        break;
    default:
        break;
    }
}

template <typename Segments>
Q_ALWAYS_INLINE void GcodeParser::readG(int code, bool completesMove, Segments& segments)
{
    if (completesMove)
        completeSegment(segments);
    switch (code) {
    case 0:
        m_motionMode = 0;
        break;
    case 1:
        m_motionMode = 1;
        break;
    case 20:
        m_metric = false;
        break;
    case 21:
        m_metric = true;
        break;
    case 90:
        m_absolute = true;
        break;
    case 91:
        m_absolute = false;
        break;
    default:
        break;
    }
}

template <typename Segments>
Q_ALWAYS_INLINE void GcodeParser::completeSegment(Segments& segments)
{
    double length;
    if (m_deltaY == 0.0)
        length = m_deltaX;
    else if (m_deltaX == 0.0)
        length = m_deltaY;
    else
        length = qSqrt(m_deltaX * m_deltaX + m_deltaY * m_deltaY);
    if (!m_metric)
        length *= 25.4;
    const double time = m_feed != 0.0 ? length / m_feed : 0.0;
    m_totalLength += length;
    m_totalTime += time / 1000.0;
    gcodeParserDetail::addSegment(segments, m_motionMode, m_position, m_feed, GcodeSegment::PowerSteps{m_powerSteps},
                                  length);
    m_deltaX = 0.0;
    m_deltaY = 0.0;
}
