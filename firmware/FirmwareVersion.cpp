/*
 * Orders, completes and cuts out version texts, and completes the names packages are stored under.
 */
#include "firmware/FirmwareVersion.h"

#include <QRegularExpression>
#include <QVector>

namespace vg::firmware {

namespace {

QVector<long long> versionParts(const QString& version)
{
    // Drops the first character whatever it is, so the text needs its "V": "1.2.3" would be read
    // as 2 and 3. normalizeVersion adds a missing one.
    QString digits = version.mid(1);
    if (digits.startsWith(QLatin1Char('.')))
        digits.remove(0, 1);
    QVector<long long> parts;
    for (const QString& part : digits.split(QLatin1Char('.'))) {
        bool ok = false;
        const long long value = part.toLongLong(&ok);
        parts.append(ok ? value : 0);
    }
    return parts;
}

} // namespace

bool versionLessThan(const QString& a, const QString& b)
{
    const QVector<long long> left = versionParts(a);
    const QVector<long long> right = versionParts(b);
    const int shared = std::min(left.size(), right.size());
    for (int i = 0; i < shared; ++i) {
        // The first differing part decides: V1.9.7 against V1.10.0 compares 9 with 10, so the
        // former is older, though plain text order says otherwise.
        if (left[i] != right[i])
            return left[i] < right[i];
    }
    // V1.2 therefore counts as older than V1.2.0.
    return left.size() < right.size();
}

QString normalizeVersion(const QString& version)
{
    return version.startsWith(QLatin1Char('V')) ? version : QLatin1Char('V') + version;
}

std::optional<QString> extractVersion(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(V\\.?\\d+\\.\\d+\\.\\d+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

QString packageFileName(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // "fw" becomes "fw.bin", and "fw." becomes "fw..bin"; "fw.img" stays as it is.
    return dot < 0 || dot == fileName.size() - 1 ? fileName + QStringLiteral(".bin") : fileName;
}

} // namespace vg::firmware
