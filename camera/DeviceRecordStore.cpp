/*
 * Formats texts and numbers as fixed-width records, sends them through the given sender and turns
 * the replies back into texts and numbers. The writers end in writeDeviceValue and the readers
 * begin with readRaw, so success is decided in one place for each direction. The caller's key is
 * the position in the store, and chained calls must pass the same variable on to reach consecutive
 * records.
 */
#include "camera/DeviceRecordStore.h"

#include <QDebug>
#include <QStringList>
#include <sstream>
#include <string>
#include <utility>

namespace {

constexpr int recordWidth = 32;
constexpr int halfWidth = 16;

} // namespace

DeviceRecordStore::DeviceRecordStore(Sender sender)
    : send(std::move(sender))
{
}

// Counts in two decimal digits: "08" becomes "09", and "09" becomes "10" because a nine in the
// second place carries into the first. A key of another length comes back unchanged.
QString DeviceRecordStore::nextDeviceKey(const QString& key)
{
    if (key.size() != 2)
        return key;
    QChar first = key.at(0);
    QChar second = key.at(1);
    if (second == QLatin1Char('9')) {
        second = QLatin1Char('0');
        first = QChar(first.unicode() + 1);
    } else {
        second = QChar(second.unicode() + 1);
    }
    return QString(first) + second;
}

QString DeviceRecordStore::padDeviceValue(const QString& text, int width)
{
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), QLatin1Char('0'));
}

QString DeviceRecordStore::unpadDeviceValue(const QString& text)
{
    if (text.isEmpty())
        return text;
    int end = text.size();
    // A point in the number stops this loop in time: "100." filled up with zeros comes back as
    // "100.", while "100" would shrink to "1".
    while (end > 0 && text.at(end - 1) == QLatin1Char('0'))
        --end;
    return end == 0 ? QStringLiteral("0") : text.left(end);
}

QString DeviceRecordStore::formatDeviceNumber(double value)
{
    std::ostringstream stream;
    // The stream's default notation turns 1234.5678 into "1234.57", 100 into "100" and 0.0000001
    // into "1e-07"; the last two get their point below.
    stream << value;
    QString text = QString::fromStdString(stream.str());
    // The point ends the number, so that the store's padding zeros cannot extend it: an integer
    // or an exponent would read differently with zeros after it.
    if (!text.contains(QLatin1Char('.')) || text.contains(QLatin1Char('e')))
        text += QLatin1Char('.');
    return text;
}

double DeviceRecordStore::parseDeviceNumber(const QString& text)
{
    std::istringstream stream(text.toStdString());
    double value = 0.0;
    // Extraction stops at the first character that cannot continue the number, so the point added
    // after an exponent, as in "1e-07.", is left unread.
    if (!(stream >> value))
        return 0.0;
    return value;
}

QString DeviceRecordStore::halfValueNumber(double value)
{
    // 0.5 gives 18 characters here, and the cut to 16 leaves 14 decimals.
    QString text = QString::number(value, 'f', 16);
    if (!text.contains(QLatin1Char('.')))
        text += QLatin1Char('.');
    return padDeviceValue(text, halfWidth);
}

QString DeviceRecordStore::makeWriteCommand(const QString& key, const QString& value)
{
    return QStringLiteral("WRITE") + key + QLatin1Char(':') + padDeviceValue(value) + QStringLiteral(":END");
}

int DeviceRecordStore::writeDeviceValue(const QString& value, const QString& key)
{
    const QString reply = send(makeWriteCommand(key, value));
    // Silence is no acknowledgement: the port may be closed or the engraver gone.
    if (reply.isEmpty() || reply == QLatin1String("ERROR")) {
        qWarning() << "record write refused at key" << key << reply;
        return 1;
    }
    return 0;
}

int DeviceRecordStore::writeDeviceNumber(double value, QString& key)
{
    const int result = writeDeviceValue(formatDeviceNumber(value), key);
    key = nextDeviceKey(key);
    return result;
}

int DeviceRecordStore::writeDeviceMatrix(const cv::Mat& matrix, QString& key)
{
    cv::Mat values;
    // at<double> reads memory as doubles without converting, so a matrix of floats has to be
    // converted first.
    matrix.convertTo(values, CV_64F);
    // A 3 x 3 matrix started at key "01" fills "01" to "09" and leaves the key at "10". An empty
    // matrix sends nothing and counts as success.
    for (int r = 0; r < values.rows; ++r)
        for (int c = 0; c < values.cols; ++c)
            if (writeDeviceNumber(values.at<double>(r, c), key) != 0)
                return 1;
    return 0;
}

int DeviceRecordStore::writeDevicePair(double first, double second, QString& key)
{
    const int result = writeDeviceValue(halfValueNumber(first) + halfValueNumber(second), key);
    key = nextDeviceKey(key);
    return result;
}

bool DeviceRecordStore::readRaw(QString& key, QString& value)
{
    const QString reply = send(QStringLiteral("READ") + key + QLatin1Char(':'));
    // The key moves before the reply is judged, so a caller can go on to the next record after a
    // bad one.
    key = nextDeviceKey(key);
    if (reply == QLatin1String("ERROR"))
        return false;
    const QStringList parts = reply.split(QLatin1Char(':'));
    if (parts.size() < 2) {
        qWarning() << "Invalid response, missing ':' delimiter:" << reply;
        return false;
    }
    // The value is what stands between the first and second colon. It is set even when the check
    // below fails, so callers use it only after true.
    value = parts.at(1);
    return value != QLatin1String("Default") && value.size() == recordWidth;
}

int DeviceRecordStore::readDeviceValue(QString& key, QString& text)
{
    QString value;
    if (!readRaw(key, value))
        return 1;
    text = unpadDeviceValue(value);
    return 0;
}

int DeviceRecordStore::readDeviceNumber(QString& key, double& number)
{
    QString value;
    if (!readRaw(key, value))
        return 1;
    number = parseDeviceNumber(unpadDeviceValue(value));
    return 0;
}

int DeviceRecordStore::readDevicePair(QString& key, double& first, double& second)
{
    QString value;
    if (!readRaw(key, value))
        return 1;
    first = parseDeviceNumber(unpadDeviceValue(value.left(halfWidth)));
    second = parseDeviceNumber(unpadDeviceValue(value.mid(halfWidth)));
    return 0;
}

int DeviceRecordStore::readDeviceOffsetRecord(QString& key, double values[5])
{
    QString value;
    if (!readRaw(key, value))
        return 1;
    // The five fields lie end to end and fill the record: 16 + 3 + 3 + 5 + 5 = 32 characters.
    static constexpr int starts[5] = {0, 16, 19, 22, 27};
    static constexpr int widths[5] = {16, 3, 3, 5, 5};
    for (int i = 0; i < 5; ++i)
        values[i] = parseDeviceNumber(unpadDeviceValue(value.mid(starts[i], widths[i])));
    return 0;
}

int DeviceRecordStore::readDeviceTimeRecord(QString& key, QString& time, double& number)
{
    QString value;
    if (!readRaw(key, value))
        return 1;
    // The time is not unpadded, so zeros at its end survive; characters 12 to 15 are skipped.
    time = value.left(12);
    number = parseDeviceNumber(unpadDeviceValue(value.mid(16)));
    return 0;
}
