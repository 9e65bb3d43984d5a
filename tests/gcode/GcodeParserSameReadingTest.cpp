// The reader works on bytes with its own comment, word and number scanning; it must read every
// line as the comment step (stripComments), the word rule and Qt's number conversion read it.
#include "gcode/GcodeParser.h"

#include <QByteArray>
#include <QtMath>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// The word rule walked on the characters themselves: inside a number a byte other than a digit
// or point ends the word (a letter starts the next, a "-" is dropped); "-", digits and points
// start or extend a number; letters extend the word; anything else is skipped.
QStringList referenceWords(const QString& line)
{
    QStringList words;
    QString word;
    bool inNumber = false;
    for (const QChar ch : line) {
        const bool letter = ch.unicode() < 128 && ch.isLetter();
        const bool number = (ch >= '0' && ch <= '9') || ch == '.';
        if (inNumber && !number) {
            words << word;
            word.clear();
            inNumber = false;
            if (letter)
                word += ch;
        } else if (number || ch == '-') {
            word += ch;
            inNumber = true;
        } else if (letter) {
            word += ch;
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

// The reader's rules spelled out on the comment step's output, word by word.
struct ReferenceReader
{
    std::vector<GcodeSegment> segments;
    double totalLength = 0, totalTime = 0, power = 0, feed = 0, dx = 0, dy = 0;
    bool metric = true, absolute = true;
    int mode = 0;
    QPointF position;

    void complete()
    {
        const double length = (dy == 0 ? dx : dx == 0 ? dy : std::sqrt(dx * dx + dy * dy)) * (metric ? 1 : 25.4);
        totalLength += length;
        totalTime += (feed != 0 ? length / feed : 0) / 1000;
        segments.push_back(GcodeSegment(mode, position, feed, power, length));
        dx = dy = 0;
    }

    void read(const QString& line)
    {
        for (const QString& word : referenceWords(GcodeParser::stripComments(line))) {
            const QByteArray rest = word.mid(1).toLatin1();
            const QChar letter = word[0].toUpper();
            if (letter == 'X' || letter == 'Y' || letter == 'A' || letter == 'Z') {
                double& coordinate = letter == 'X' ? position.rx() : position.ry();
                const double next = rest.toDouble() + (absolute ? 0 : coordinate);
                (letter == 'X' ? dx : dy) = std::abs(next - coordinate);
                coordinate = next;
            } else if (letter == 'F') {
                feed = rest.toDouble() / 60 / 1000 * (metric ? 1 : 25.4);
            } else if (letter == 'S') {
                power = rest.toDouble() / 1000;
            } else if (letter == 'G') {
                if (word == "G0" || word == "G1")
                    complete();
                const int code = rest.toInt();
                mode = code == 0 ? 0 : code == 1 ? 1 : mode;
                metric = code == 20 ? false : code == 21 ? true : metric;
                absolute = code == 90 ? true : code == 91 ? false : absolute;
            }
        }
    }
};

bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

template <typename Segments>
void expectSameSegments(const std::vector<GcodeSegment>& expected, const Segments& actual, const char* which)
{
    ASSERT_EQ(expected.size(), size_t(actual.size())) << which;
    for (size_t i = 0; i < expected.size(); ++i) {
        const GcodeSegment& e = expected[i];
        const GcodeSegment& a = actual[int(i)];
        EXPECT_TRUE(e.mode() == a.mode() && same(e.point().x(), a.point().x()) && same(e.point().y(), a.point().y())
                    && same(e.feed(), a.feed()) && same(e.power(), a.power()) && same(e.length(), a.length()))
            << which << " segment " << i;
        const QColor colour = e.mode() == 0 || e.power() == 0 ? QColor("#75DFED")
                                                               : QColor::fromRgbF(0, 0, 0, e.power());
        EXPECT_TRUE(a.color() == colour && same(a.time(), e.feed() != 0 ? e.length() / e.feed() : 0))
            << which << " segment " << i;
    }
}

// Lines of words, numbers of every form, comments, stray bytes and letters in odd places.
QStringList randomLines(unsigned seed, bool withLineFeeds)
{
    static const char* const tokens[] = {
        "G0", "G1", "G00", "G01", "g1", "G20", "G21", "G90", "G91", "G", "X", "Y", "Z", "A", "F", "S", "M3", "x",
        "y", " ", "  ", "\t", "-", "--", ".", "(", ")", "((", "))", ";", "\r", "$", "%", "e", "nan", "inf", "INF",
        "12", "-3.5", ".5", "5.", "1.2.3", "007", "-0", "0.000001", "123456789.123456789", "12345678901234567890123",
        "99999999999", "2147483648", "1e5", "0.1", "-0.25", "400", "1000", "6000"};
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> token(0, int(std::size(tokens)) - 1);
    std::uniform_int_distribution<int> count(0, 9);
    std::uniform_int_distribution<int> digit(0, 9);
    QStringList lines;
    std::uniform_real_distribution<double> coordinate(-500, 500);
    for (int i = 0; i < 3000; ++i) {
        if (i % 2 == 0) { // a move line as writers write them
            lines << QStringLiteral("G%1X%2Y%3S%4F%5")
                         .arg(digit(rng) % 2)
                         .arg(coordinate(rng), 0, 'f', digit(rng) % 6)
                         .arg(coordinate(rng), 0, 'f', 3)
                         .arg(digit(rng) * 111)
                         .arg(digit(rng) * 1000);
            continue;
        }
        QString line;
        for (int k = count(rng); k > 0; --k) {
            const int t = token(rng);
            if (t == 0 && digit(rng) == 0) {
                QString digits; // a long random number, for the rounding of the conversion
                for (int d = 0; d < 20; ++d)
                    digits += QChar('0' + digit(rng));
                line += digits.insert(digit(rng) + 1, '.');
            } else if (t == 1 && digit(rng) == 0) {
                line += QChar(0x00E9); // Latin-1 beyond ASCII
                line += QChar(0x4E2D); // and beyond Latin-1
            } else if (t == 2 && withLineFeeds && digit(rng) == 0) {
                line += '\n';
            } else {
                line += QLatin1String(tokens[t]);
            }
        }
        lines << line;
    }
    return lines;
}

} // namespace

TEST(GcodeParserSameReading, LinesAndProgramTextReadAsTheLineSteps)
{
    for (unsigned seed : {1u, 2u}) {
        for (bool lineFeeds : {false, true}) {
            SCOPED_TRACE(seed);
            const QStringList lines = randomLines(seed, lineFeeds);
            ReferenceReader reference;
            for (const QString& line : lines) {
                reference.read(line);
                EXPECT_EQ(GcodeParser::splitWords(line), referenceWords(line));
            }
            EXPECT_GT(reference.segments.size(), 1500u);

            GcodeParser parser;
            expectSameSegments(reference.segments, parser.parse(lines), "lines");
            EXPECT_TRUE(same(parser.totalLength(), reference.totalLength));
            EXPECT_TRUE(same(parser.totalTime(), reference.totalTime));

            // The same program as file text; a line feed inside a line makes two lines there.
            if (lineFeeds)
                continue;
            GcodeParser programParser;
            const QByteArray text = lines.join('\n').toUtf8();
            expectSameSegments(reference.segments,
                               programParser.parseProgram(std::string_view(text.constData(), size_t(text.size()))),
                               "program");
            EXPECT_TRUE(same(programParser.totalTime(), reference.totalTime));
        }
    }
}

// Lines as the writer writes them beside lines that come near that shape but are not it, read as
// program text of every length, so that every kind of line also stands among the last ones.
TEST(GcodeParserSameReading, WriterShapedAndNearMissLinesReadAsTheLineSteps)
{
    static const char* const shapes[] = {
        "G1X0.15S623", "G1X-0.05S0", "G1Y0.1", "G0X10Y10", "G91", "G90", "G20", "G21", "M4", "", "G0", "G1",
        "G1X1234567.1234567", "G1X12345678.5", "G1X1.12345678", "G1X0.1S0F6000", "G1F600", "G10X1", "G01X1",
        "G00", "G2", "G1.5X1", "G-1X1", "G1X", "G1X-", "G1X.5", "G1X5.", "G1X1.2.3", "G1X--1", "S1000", "S1500",
        "S-5", "S0.5", "S999.9999", "S0.0125", "S", "G1XY1", "G1X1 ", "G1X1\r", "g1x1", "G1x1", "G1X1;c", "G1X1(c)",
        "X99999999", "X-9999999.9999999", "G1X1G1X2", "G1X1Y1S1F1A1Z1X2Y2", "G1X1234567.1234567Y1234567.1234567S1",
        "G1X1\t", "G1X1$", "G1G0X3", "G1X0.4S623Y0.2"};
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> shape(0, int(std::size(shapes)) - 1);
    std::uniform_int_distribution<int> power(0, 1200);
    QStringList lines;
    for (int i = 0; i < 300; ++i) {
        if (i % 3 == 0) // whole powers, each read to its steps
            lines << QStringLiteral("G1X0.2S%1").arg(power(rng));
        else
            lines << QLatin1String(shapes[shape(rng)]);
    }
    for (const bool lastLineFeed : {false, true}) {
        for (int count = 0; count <= lines.size(); count += count < 40 ? 1 : 37) {
            const QStringList head = lines.mid(0, count);
            ReferenceReader reference;
            for (const QString& line : head)
                reference.read(line);
            const QByteArray text = head.join('\n').toLatin1() + (lastLineFeed ? "\n" : "");
            GcodeParser parser;
            SCOPED_TRACE(count);
            expectSameSegments(reference.segments, parser.parseProgram(std::string_view(text.constData(), size_t(text.size()))),
                               "program");
            EXPECT_TRUE(same(parser.totalLength(), reference.totalLength));
            EXPECT_TRUE(same(parser.totalTime(), reference.totalTime));
            GcodeParser lineParser;
            expectSameSegments(reference.segments, lineParser.parse(head), "lines");
        }
    }
}
