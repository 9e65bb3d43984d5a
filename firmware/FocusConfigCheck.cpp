#include "firmware/FocusConfigCheck.h"

#include <QDebug>
#include <QRegularExpression>
#include <array>
#include <optional>

namespace {

struct FocusRange
{
    const char* key;
    double low;
    double high;
};

// Both ends excluded.
constexpr std::array<FocusRange, 10> focusNumericRanges{{
    {"k", 0.5, 0.6},
    {"b", -0.3, 0.3},
    {"initialX", 1000, 2000},
    {"initialY", 1000, 2000},
    {"scale", 0.165, 0.167},
    {"dist", 259, 261},
    {"initZ", -38.5, -35.5},
    {"focusD", 6.9, 7.1},
    {"offsetX", -20, 20},
    {"offsetY", -20, 20},
}};
// x, y, width, height of the region of interest.
constexpr std::array<FocusRange, 4> focusRegionRanges{{
    {"x", 1000, 2000},
    {"y", 1000, 2000},
    {"width", 270, 370},
    {"height", 200, 300},
}};

bool focusInside(double value, const FocusRange& range)
{
    return value > range.low && value < range.high;
}

std::optional<double> focusNumberOf(const QString& text, const char* key)
{
    const QRegularExpression pattern(QString::fromLatin1(key)
                                     + QStringLiteral(R"(:\s*([+-]?\d*\.?\d+(?:[eE][+-]?\d+)?))"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble();
}

std::optional<std::array<int, 4>> focusRegionOf(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(RoI:\s*\[\s*([+-]?\d+)\s*,\s*([+-]?\d+)\s*,\s*([+-]?\d+)\s*,\s*([+-]?\d+)\s*\])"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    std::array<int, 4> region{};
    for (int i = 0; i < 4; ++i)
        region[i] = match.captured(i + 1).toInt();
    return region;
}

} // namespace

bool FocusConfigCheck::check(const QByteArray& bytes, QString& error)
{
    const QString text = QString::fromUtf8(bytes);
    std::array<double, focusNumericRanges.size()> values{};
    for (size_t i = 0; i < focusNumericRanges.size(); ++i) {
        const std::optional<double> value = focusNumberOf(text, focusNumericRanges[i].key);
        if (!value) {
            error = QStringLiteral("YAML文件格式错误，无法解析所有必需参数");
            return false;
        }
        values[i] = *value;
    }
    const std::optional<std::array<int, 4>> region = focusRegionOf(text);
    if (!region) {
        error = QStringLiteral("YAML文件格式错误，无法解析所有必需参数");
        return false;
    }
    bool valid = true;
    for (size_t i = 0; i < focusNumericRanges.size(); ++i)
        valid = valid && focusInside(values[i], focusNumericRanges[i]);
    for (size_t i = 0; i < focusRegionRanges.size(); ++i)
        valid = valid && focusInside((*region)[i], focusRegionRanges[i]);
    if (valid)
        return true;
    error = QStringLiteral("参数校验失败: k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, "
                           "focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14")
                .arg(values[0], 0, 'g')
                .arg(values[1], 0, 'g')
                .arg(values[2], 0, 'g')
                .arg(values[3], 0, 'g')
                .arg(values[4], 0, 'g')
                .arg(values[5], 0, 'g')
                .arg(values[6], 0, 'g')
                .arg(values[7], 0, 'g')
                .arg((*region)[0])
                .arg((*region)[1])
                .arg((*region)[2])
                .arg((*region)[3])
                .arg(values[8], 0, 'g')
                .arg(values[9], 0, 'g');
    qWarning().noquote() << error;
    return false;
}

bool FocusConfigCheck::looksLikeYaml(const QByteArray& bytes, QString& error)
{
    const QString text = QString::fromUtf8(bytes);
    if (text.contains(QLatin1Char(':')) || text.contains(QLatin1Char('-')))
        return true;
    error = QStringLiteral("对焦配置文件格式不正确");
    return false;
}
