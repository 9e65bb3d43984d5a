#include "gcode/GcodeParser.h"

#include <QRegularExpression>
#include <cctype>
#include <string>
#include <QtMath>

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

bool isDigitOrPoint(char c)
{
    return (c >= '0' && c <= '9') || c == '.';
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

const QColor& travelColor()
{
    static const QColor color(QStringLiteral("#75DFED"));
    return color;
}

// Cuts a line into words (a letter run followed by a number); calls sink with each word in order.
template <typename Sink>
void walkWords(const QString& line, Sink&& sink)
{
    // One buffer for the whole line: words are handed out as views of it.
    std::string word;
    const auto emitWord = [&word, &sink] { sink(QByteArray::fromRawData(word.data(), static_cast<int>(word.size()))); };
    bool inNumber = false;
    for (const QChar ch : line) {
        const char c = ch.unicode() < 256 ? static_cast<char>(ch.unicode()) : '?';
        if (inNumber && !isDigitOrPoint(c)) {
            emitWord();
            word.clear();
            inNumber = false;
            if (isLetter(c))
                word.push_back(c);
        } else if (isDigitOrPoint(c) || c == '-') {
            word.push_back(c);
            inNumber = true;
        } else if (isLetter(c)) {
            word.push_back(c);
        }
    }
    if (!word.empty())
        emitWord();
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
    QStringList words;
    gcodeParserDetail::walkWords(line, [&words](const QByteArray& word) {
        words.append(QString::fromLatin1(word.constData(), word.size()));
    });
    return words;
}

QList<GcodeSegment> GcodeParser::parse(const QStringList& lines)
{
    m_totalLength = 0.0;
    m_totalTime = 0.0;
    m_metric = true;
    m_absolute = true;
    m_position = QPointF(0.0, 0.0);
    m_deltaX = 0.0;
    m_deltaY = 0.0;
    m_power = 0.0;
    m_feed = 0.0;

    QList<GcodeSegment> segments;
    for (const QString& line : lines) {
        const QString cleaned = stripComments(line);
        if (cleaned.isEmpty())
            continue;
        gcodeParserDetail::walkWords(cleaned, [this, &segments](const QByteArray& word) { readWord(word, segments); });
    }
    return segments;
}

void GcodeParser::readWord(const QByteArray& word, QList<GcodeSegment>& segments)
{
    const char letter = static_cast<char>(toupper(static_cast<unsigned char>(word.at(0))));
    const QByteArray rest = QByteArray::fromRawData(word.constData() + 1, word.size() - 1);
    switch (letter) {
    case 'X': {
        const double x = rest.toDouble() + (m_absolute ? 0.0 : m_position.x());
        m_deltaX = qAbs(x - m_position.x());
        m_position.setX(x);
        break;
    }
    case 'Y':
    case 'A':
    case 'Z': {
        const double y = rest.toDouble() + (m_absolute ? 0.0 : m_position.y());
        m_deltaY = qAbs(y - m_position.y());
        m_position.setY(y);
        break;
    }
    case 'F':
        m_feed = rest.toDouble() / 60.0 / 1000.0;
        if (!m_metric)
            m_feed *= 25.4;
        break;
    case 'S':
        m_power = rest.toDouble() / 1000.0;
        break;
    case 'G': {
        if (word == "G0" || word == "G1")
            completeSegment(segments);
        switch (rest.toInt()) {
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
        break;
    }
    default:
        // M words and unknown letters change nothing the reader keeps.
        break;
    }
}

void GcodeParser::completeSegment(QList<GcodeSegment>& segments)
{
    GcodeSegment segment;
    segment.mode = m_motionMode;
    segment.point = m_position;
    // Alpha is kept within 0..1 so that an S above 1000 in a foreign file still gives a valid colour.
    segment.color = (m_motionMode == 0 || qFuzzyCompare(m_power, 0.0))
                        ? gcodeParserDetail::travelColor()
                        : QColor::fromRgbF(0.0, 0.0, 0.0, qBound(0.0, m_power, 1.0));
    segment.feed = m_feed;
    segment.power = m_power;
    double length;
    if (m_deltaY == 0.0)
        length = m_deltaX;
    else if (m_deltaX == 0.0)
        length = m_deltaY;
    else
        length = qSqrt(m_deltaX * m_deltaX + m_deltaY * m_deltaY);
    if (!m_metric)
        length *= 25.4;
    segment.length = length;
    segment.time = m_feed != 0.0 ? length / m_feed : 0.0;
    m_totalLength += length;
    m_totalTime += segment.time / 1000.0;
    segments.append(segment);
    m_deltaX = 0.0;
    m_deltaY = 0.0;
}
