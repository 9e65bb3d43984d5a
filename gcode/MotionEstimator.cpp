#include "gcode/MotionEstimator.h"

#include "gcode/GcodeLines.h"
#include "gcode/MotionPlanner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <string_view>

namespace motionEstimatorDetail {

// The words of one line, comments gone, letters upper-case.
struct Words
{
    std::uint32_t letters = 0; // bit n: letter 'A' + n
    double value[26];          // read only where its letter's bit is set
    std::array<int, 8> g;
    int gCount = 0;
    std::array<int, 4> m;
    int mCount = 0;

    static constexpr std::uint32_t bit(char letter) { return std::uint32_t(1) << (letter - 'A'); }
    bool hasLetter(char letter) const { return (letters & bit(letter)) != 0; }
    double of(char letter) const { return value[letter - 'A']; }
};

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A number at p: plain decimals of up to 15 digits at once (an integer over an exact power of
// ten rounds as a correct conversion does), anything else through from_chars.
const char* readNumber(const char* p, const char* end, double& number)
{
    const char* q = p;
    const bool negative = q < end && *q == '-';
    q += negative ? 1 : 0;
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fraction = 0;
    while (q < end && *q >= '0' && *q <= '9' && digits < 16) {
        mantissa = mantissa * 10 + std::uint64_t(*q++ - '0');
        ++digits;
    }
    if (q < end && *q == '.') {
        ++q;
        while (q < end && *q >= '0' && *q <= '9' && digits < 16) {
            mantissa = mantissa * 10 + std::uint64_t(*q++ - '0');
            ++digits;
            ++fraction;
        }
    }
    const bool plain = digits > 0 && digits <= 15 && (q == end || !((*q >= '0' && *q <= '9') || *q == 'e' || *q == 'E'));
    if (plain) {
        const double value = double(mantissa) / kPowersOfTen[fraction];
        number = negative ? -value : value;
        return q;
    }
    const auto [next, error] = std::from_chars(p, end, number);
    return error == std::errc() && std::isfinite(number) ? next : nullptr;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// False for a line the controller would refuse as unreadable; such a line changes nothing.
bool readWords(std::string_view line, Words& words)
{
    const char* p = line.data();
    const char* const end = p + line.size();
    while (p < end) {
        char c = *p;
        if (isSpace(c)) {
            ++p;
            continue;
        }
        if (c == ';')
            break;
        if (c == '(') {
            while (p < end && *p != ')')
                ++p;
            ++p;
            continue;
        }
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c < 'A' || c > 'Z')
            return false;
        ++p;
        while (p < end && isSpace(*p))
            ++p;
        if (p < end && *p == '+')
            ++p;
        double number = 0.0;
        p = readNumber(p, end, number);
        // The controller takes no negative feed, dwell, power, line or tool number.
        if (!p || (number < 0.0 && (c == 'F' || c == 'P' || c == 'S' || c == 'N' || c == 'T')))
            return false;
        if (c == 'G' && words.gCount < int(words.g.size()))
            words.g[size_t(words.gCount++)] = int(number);
        else if (c == 'M' && words.mCount < int(words.m.size()))
            words.m[size_t(words.mCount++)] = int(number);
        words.letters |= Words::bit(c);
        words.value[c - 'A'] = number;
    }
    return true;
}

// The name in a layer comment as the writer puts it: "; Layer 01" or "; Layer 01 Pass 1 of 2".
bool layerName(std::string_view line, std::string_view& name)
{
    constexpr std::string_view kLayer = "; Layer ";
    if (line.substr(0, kLayer.size()) != kLayer)
        return false;
    name = line.substr(kLayer.size());
    const size_t pass = name.rfind(" Pass ");
    if (pass != std::string_view::npos)
        name = name.substr(0, pass);
    return true;
}

class Reader : public MotionPlanner::Sink
{
public:
    Reader(const MotionSettings& settings, int lineCount)
        : m_planner(settings, *this), m_laserMode(settings.laserMode()), m_lineEnds(size_t(lineCount), -1.0f)
    {
    }

    void read(std::string_view line);
    MotionEstimate finish();

    void moved(const MotionPlanner::Tag& tag, double seconds, double millimetres) override
    {
        (tag.cut ? m_result.cutSeconds : m_result.travelSeconds) += seconds;
        (tag.cut ? m_result.cutMillimetres : m_result.travelMillimetres) += millimetres;
        advance(tag, seconds);
    }
    void waited(const MotionPlanner::Tag& tag, double seconds) override
    {
        m_result.waitSeconds += seconds;
        advance(tag, seconds);
    }

private:
    void advance(const MotionPlanner::Tag& tag, double seconds)
    {
        m_clock += seconds;
        if (tag.layer >= 0)
            m_result.layers[tag.layer].seconds += seconds;
        m_lineEnds[size_t(tag.line)] = float(m_clock);
    }
    void execute(const Words& words);
    void enterLayer(std::string_view name);

    MotionPlanner m_planner;
    MotionEstimate m_result;
    bool m_laserMode;
    std::vector<float> m_lineEnds;
    double m_clock = 0.0;
    MotionPlanner::Tag m_tag;
    // The parser's modal state.
    bool m_metric = true;
    bool m_absolute = true;
    int m_motion = 0;
    double m_feed = 0.0; // mm/min, none until an F
    double m_power = 0.0;
    int m_spindle = 5;
    bool m_coolant = false;
    std::array<double, 3> m_position{};
};

void Reader::enterLayer(std::string_view name)
{
    const QString layer = QString::fromUtf8(name.data(), int(name.size()));
    for (int i = 0; i < m_result.layers.size(); ++i) {
        if (m_result.layers[i].name == layer) {
            m_tag.layer = i;
            return;
        }
    }
    m_result.layers.append({layer, 0.0});
    m_tag.layer = m_result.layers.size() - 1;
}

void Reader::read(std::string_view line)
{
    std::string_view name;
    if (layerName(line, name)) {
        enterLayer(name);
    } else {
        size_t start = 0;
        while (start < line.size() && isSpace(line[start]))
            ++start;
        if (start < line.size() && line[start] == '$') {
            // Homing and the other system commands run only with the buffer empty.
            if (line.substr(start, 2) == "$H" || line.substr(start, 2) == "$h")
                m_planner.synchronize(m_tag);
        } else {
            Words words;
            if (readWords(line.substr(start), words))
                execute(words);
        }
    }
    ++m_tag.line;
}

void Reader::execute(const Words& words)
{
    bool dwell = false;
    bool end = false;
    bool pause = false;
    int motion = m_motion;
    bool metric = m_metric;
    bool absolute = m_absolute;
    for (int i = 0; i < words.gCount; ++i) {
        switch (words.g[size_t(i)]) {
        case 0: motion = 0; break;
        case 1: motion = 1; break;
        case 4: dwell = true; break;
        case 20: metric = false; break;
        case 21: metric = true; break;
        case 90: absolute = true; break;
        case 91: absolute = false; break;
        default: break;
        }
    }
    const bool moves = (words.letters & (Words::bit('X') | Words::bit('Y') | Words::bit('Z') | Words::bit('A'))) != 0 && !dwell;
    const double unit = metric ? 1.0 : 25.4;
    const double feed = words.hasLetter('F') ? words.of('F') * unit : m_feed;
    if (moves && motion == 1 && feed <= 0.0) {
        // The controller refuses the whole line.
        ++m_result.unfedMoves;
        return;
    }
    // A dwell without its time is refused whole too.
    if (dwell && !words.hasLetter('P'))
        return;
    const int previousMotion = m_motion;
    m_motion = motion;
    m_metric = metric;
    m_absolute = absolute;
    m_feed = feed;

    int spindle = m_spindle;
    bool coolant = m_coolant;
    for (int i = 0; i < words.mCount; ++i) {
        switch (words.m[size_t(i)]) {
        // M1, the optional stop, is taken and ignored.
        case 0: pause = true; break;
        case 2:
        case 30: end = true; break;
        case 3:
        case 4:
        case 5: spindle = words.m[size_t(i)]; break;
        case 7:
        case 8: coolant = true; break;
        case 9: coolant = false; break;
        default: break;
        }
    }
    // A new power with the laser on waits for the motion before it, except in laser mode on a
    // line that moves. Under M3 in laser mode, a line without motion that turns the feed mode on
    // or off waits too, so that the constant power starts or stops at that point.
    const bool powerChanges = words.hasLetter('S') && words.of('S') != m_power;
    const bool feedModeToggles = m_laserMode && !moves && m_spindle == 3 && (previousMotion == 1) != (m_motion == 1);
    if ((powerChanges || feedModeToggles) && m_spindle != 5 && !(m_laserMode && moves))
        m_planner.synchronize(m_tag);
    if (words.hasLetter('S'))
        m_power = words.of('S');
    if (spindle != m_spindle) {
        m_planner.synchronize(m_tag);
        m_spindle = spindle;
    }
    if (coolant != m_coolant) {
        m_planner.synchronize(m_tag);
        m_coolant = coolant;
    }
    if (dwell)
        m_planner.dwell(words.hasLetter('P') ? words.of('P') : 0.0, m_tag);
    if (moves) {
        std::array<double, 3> target = m_position;
        const char axes[3][2] = {{'X', 'X'}, {'Y', 'A'}, {'Z', 'Z'}};
        for (size_t i = 0; i < 3; ++i) {
            for (const char letter : axes[i]) {
                if (words.hasLetter(letter))
                    target[i] = words.of(letter) * unit + (m_absolute ? 0.0 : m_position[i]);
            }
        }
        m_position = target;
        m_tag.cut = m_motion == 1 && m_spindle != 5 && m_power > 0.0;
        const bool made = m_planner.move(target, m_motion == 0, m_feed, m_tag);
        // In laser mode a move too short for a step under constant power still waits for the
        // motion before it, so that the laser's state is right at that point.
        if (!made && m_laserMode && m_spindle == 3)
            m_planner.synchronize(m_tag);
    }
    if (pause)
        m_planner.synchronize(m_tag);
    if (end) {
        m_planner.synchronize(m_tag);
        m_motion = 1;
        m_absolute = true;
        m_spindle = 5;
        m_coolant = false;
    }
}

MotionEstimate Reader::finish()
{
    // A controller left with moves held runs them to a stop.
    if (m_tag.line > 0)
        --m_tag.line;
    m_planner.synchronize(m_tag);
    float done = 0.0f;
    for (float& end : m_lineEnds) {
        done = std::max(done, end);
        end = done;
    }
    m_result.totalSeconds = m_clock;
    m_result.lineEnds = std::make_shared<const std::vector<float>>(std::move(m_lineEnds));
    return m_result;
}

} // namespace motionEstimatorDetail

MotionEstimate MotionEstimator::estimate(const GcodeLines& lines, const MotionSettings& settings)
{
    motionEstimatorDetail::Reader reader(settings, lines.size());
    for (const std::string_view line : lines)
        reader.read(line);
    return reader.finish();
}

MotionEstimate MotionEstimator::estimateText(std::string_view text, const MotionSettings& settings)
{
    const int lines = int(std::count(text.begin(), text.end(), '\n')) + 1;
    motionEstimatorDetail::Reader reader(settings, lines);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        reader.read(text.substr(start, end - start));
        start = end + 1;
    }
    return reader.finish();
}
