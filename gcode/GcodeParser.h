#pragma once
// Reads G-code lines back into motion segments with the total path length (mm) and run time (s).
#include "gcode/GcodeSegment.h"


#include <QList>
#include <QObject>
#include <QPointF>
#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GcodeParser : public QObject
{
    Q_OBJECT
public:
    explicit GcodeParser(QObject* parent = nullptr);

    QList<GcodeSegment> parse(const QStringList& lines);
    // The same reading of a whole program's text, lines ending in '\n' (as a file holds it),
    // into one contiguous array; no copy of the text is made.
    std::vector<GcodeSegment> parseProgram(std::string_view program);
    // The same into segments, which are replaced; their room is kept and used again, so a second
    // reading into the same array takes no fresh memory.
    void parseProgram(std::string_view program, std::vector<GcodeSegment>& segments);
    // Only the totals of that reading, with no segment kept: a job's run time.
    void readTotals(std::string_view program);

    double totalLength() const { return m_totalLength; }
    double totalTime() const { return m_totalTime; }

    static QString stripComments(const QString& line);
    static QStringList splitWords(const QString& line);

private:
    void reset();
    template <typename Segments>
    void readProgram(std::string_view program, Segments& segments);
    // The lines from begin on while they start before stop; the bytes up to a plain line's reach
    // past stop are readable. Returns where the next line starts.
    template <typename Segments>
    const char* readLines(const char* begin, const char* stop, const char* end, Segments& segments);
    template <typename Segments>
    void readLine(std::string_view line, bool hasComment, Segments& segments);
    // A line as the writer writes it, upper-case letters each followed at once by a plain number
    // ("G1X-0.15S623"), read in one pass up to its line feed or end; nullptr, with nothing read,
    // for any other line. Reads up to kPlainReach bytes from line, past end too.
    template <typename Segments>
    const char* readPlainLine(const char* line, const char* end, Segments& segments);
    static constexpr int kPlainReach = 64;
    // A word: its first byte, the letters after it and the number that ends it.
    template <typename Segments>
    void readWord(char first, std::string_view letters, std::string_view number, Segments& segments);
    // An X, Y, A, Z, F or S word's value.
    void setValue(char letter, double value);
    // A G word's code; completesMove for the exact words G0 and G1.
    template <typename Segments>
    void readG(int code, bool completesMove, Segments& segments);
    template <typename Segments>
    void completeSegment(Segments& segments);

    double m_totalLength = 0.0;
    double m_totalTime = 0.0;
    bool m_metric = true;
    bool m_absolute = true;
    int m_motionMode = 0;
    QPointF m_position;
    double m_deltaX = 0.0;
    double m_deltaY = 0.0;
    std::uint16_t m_powerSteps = 0;
    // The moves the segment array's room is made ready for.
    size_t m_readyMoves = 0;
    double m_feed = 0.0;
    // A line with comments, cleaned, and the text of words with letters split by other bytes;
    // kept between lines for their capacity.
    std::string m_cleaned;
    std::string m_letters;
    std::string m_rest;
};
