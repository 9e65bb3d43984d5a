/*
 * Converts between JSON, Qt and standard containers, reads and writes whole files, manages the
 * autostart entry, and produces identifiers, digests and display texts. Failures come back as an
 * empty or null result, a false flag or an error code, in several places with a log line, so a
 * caller that must tell an empty file from an unreadable one has to check that itself. Two values
 * outlive a call: the hashed machine id, kept once it is found, and the sequence counter, which a
 * mutex guards.
 */
#include "app/shell/Utils.h"

#include "app/shell/LogPrefix.h"
#include "app/shell/PinyinInitialTable.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <mutex>

#include <malloc.h>

namespace {

QByteArray utilsMaybeBase64(const QByteArray& bytes, bool base64)
{
    return base64 ? bytes.toBase64() : bytes;
}

// Desktop-entry quoting of one Exec argument: reserved characters inside double quotes are
// escaped, then the string-value escape doubles every backslash, and "%" is written "%%".
QString utilsDesktopExecArgument(const QString& argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // This must follow the loop, because it also doubles the backslashes added there: a "$"
    // becomes "\$" and then "\\$", and a single backslash ends up as four.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Empty until machineId finds an identifier, then kept for the rest of the run.
QString utilsMachineIdCache;

} // namespace

// Only objects and arrays are written, as indented text; a plain string, number, boolean or null
// gives an empty result, with or without Base64.
QByteArray Utils::jsonToString(const QJsonValue& value, bool base64)
{
    QByteArray text;
    if (value.isObject())
        text = QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented);
    else if (value.isArray())
        text = QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented);
    else
        return {};
    return utilsMaybeBase64(text, base64);
}

QByteArray Utils::variantMapToJson(const QVariantMap& map, bool base64)
{
    return jsonToString(QJsonObject::fromVariantMap(map), base64);
}

QByteArray Utils::variantListToJson(const QVariantList& list, bool base64)
{
    return jsonToString(QJsonArray::fromVariantList(list), base64);
}

// Gives JSON null for text that does not parse, so callers cannot tell a failure from a missing
// value except by the log. The logged text is the input as it came, still in Base64 if it was
// passed that way.
QJsonValue Utils::stringToJson(const QByteArray& bytes, bool base64)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(base64 ? QByteArray::fromBase64(bytes) : bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning().noquote() << VG_LOG_PREFIX + QStringLiteral("%1: %2").arg(error.errorString(), QString::fromUtf8(bytes));
        return QJsonValue(QJsonValue::Null);
    }
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    return QJsonValue(QJsonValue::Null);
}

// Accepts numbers and numbers written as strings: "2.5" gives 2.5 and "abc" gives 0. Booleans,
// null, arrays and objects also give 0, through the default of toInt.
double Utils::jsonValueToDouble(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        return ok ? number : 0.0;
    }
    return value.toInt();
}

QString Utils::jsonValueText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    // Six significant digits, so 0.25 reads "0.25" but 1234567 reads "1.23457e+06"; large whole
    // numbers do not survive a round trip through this text.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 6);
    return QString::number(value.toInt());
}

QStringList Utils::arrayToStringList(const QJsonArray& array)
{
    QStringList list;
    // An element that is not a string becomes an empty string instead of being skipped, so
    // positions in the list match those in the array.
    for (const QJsonValue& value : array)
        list << value.toString();
    return list;
}

std::vector<std::string> Utils::arrayToStdStringList(const QJsonArray& array)
{
    std::vector<std::string> list;
    // The standard strings hold UTF-8, which stdStringListToJson expects on the way back.
    for (const QJsonValue& value : array)
        list.push_back(value.toString().toStdString());
    return list;
}

QJsonValue Utils::stringListToJson(const QStringList& list)
{
    return QJsonArray::fromStringList(list);
}

QJsonValue Utils::stdStringListToJson(const std::vector<std::string>& list)
{
    QJsonArray array;
    for (const std::string& text : list)
        array.append(QString::fromStdString(text));
    return array;
}

QVariantList Utils::stringListToVariantList(const QStringList& list)
{
    QVariantList variants;
    for (const QString& text : list)
        variants << text;
    return variants;
}

QStringList Utils::variantListToStringList(const QVariantList& list)
{
    QStringList texts;
    for (const QVariant& value : list)
        texts << value.toString();
    return texts;
}

QByteArray Utils::readFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << VG_LOG_PREFIX + QStringLiteral("open error: %1").arg(path);
        return {};
    }
    return file.readAll();
}

bool Utils::writeToFile(const QString& path, const QByteArray& bytes, const char* codecName)
{
    // The codec is looked up before the file is opened, because opening truncates it: an unknown
    // codec name leaves the existing content alone.
    QTextCodec* codec = QTextCodec::codecForName(codecName);
    if (!codec) {
        qWarning().noquote() << VG_LOG_PREFIX + QStringLiteral("unknown codec: %1").arg(QLatin1String(codecName));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning().noquote() << VG_LOG_PREFIX + QStringLiteral("open error: %1").arg(path);
        return false;
    }
    // The input bytes are taken as UTF-8 and re-encoded for the file, so this is for text and not
    // for binary data.
    file.write(codec->fromUnicode(QString::fromUtf8(bytes)));
    file.close();
    return true;
}

QJsonArray Utils::readFromFileToJsonArray(const QString& path)
{
    const QByteArray bytes = readFromFile(path);
    // Returns early so that an empty or unreadable file does not add a parse error to the log.
    if (bytes.isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning().noquote() << VG_LOG_PREFIX + QStringLiteral("%1: %2").arg(path, error.errorString());
        return {};
    }
    // A valid document that holds an object also gives an empty array here, without a log line.
    return document.array();
}

QJsonObject Utils::readJsonFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "cannot open the file for reading:" << file.errorString();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << "JSON parse error:" << error.errorString();
        return {};
    }
    if (!document.isObject()) {
        qDebug() << "JSON data is not an object";
        return {};
    }
    return document.object();
}

int Utils::writeJsonToFile(const QString& path, const QJsonObject& object)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qDebug() << "writeJsonToFile" << "cannot write" << path << ":" << file.errorString();
        // The result is a QFileDevice::FileError value, in which 0 is NoError.
        return file.error();
    }
    file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
    file.close();
    return file.error();
}

bool Utils::writeJsonArrayToFile(const QString& path, const QVariantList& list)
{
    return writeToFile(path, QJsonDocument(QJsonArray::fromVariantList(list)).toJson(QJsonDocument::Indented), "utf8");
}

// The caller owns the returned object, and the copy on disk is removed along with it, so the
// object must live as long as the file is used. Null means that the source or the temporary file
// could not be opened.
std::unique_ptr<QTemporaryFile> Utils::copyToTemporaryFile(const QString& path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return nullptr;
    auto temporary = std::make_unique<QTemporaryFile>();
    if (!temporary->open())
        return nullptr;
    char block[1024];
    qint64 count = 0;
    while ((count = source.read(block, sizeof block)) > 0)
        temporary->write(block, count);
    // Back to the start, so that the caller reads the copy from its first byte.
    temporary->seek(0);
    return temporary;
}

// Empties the folder but keeps the folder itself, stopping at the first entry that cannot be
// removed. The path must not be empty, since QDir takes an empty path as the current directory.
bool Utils::clearDirectory(const QString& folder)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    bool result = true;
    for (const QFileInfo& entry : entries) {
        // isDir follows symbolic links, so the second test is needed: a link to a directory is
        // removed as a link, and the directory it points to keeps its content.
        result = entry.isDir() && !entry.isSymLink() ? QDir(entry.absoluteFilePath()).removeRecursively()
                                                     : QFile::remove(entry.absoluteFilePath());
        if (!result)
            break;
    }
    return result;
}

// Looks only at files directly in the folder and ignores failed removals. An empty pattern list
// puts no limit on the names, so it selects all the listed files.
void Utils::removeFiles(const QString& folder, const QStringList& patterns)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(patterns, QDir::Files))
        QFile::remove(dir.absoluteFilePath(name));
}

// A folder that does not exist counts as removed. As in clearDirectory, an empty path would mean
// the current directory.
bool Utils::removeDirectory(const QString& folder)
{
    return QDir(folder).removeRecursively();
}

QString Utils::applicationDir()
{
    // The kernel's link to the running binary gives its real location whatever the working
    // directory is, and it needs no application object.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

QString Utils::applicationName()
{
    const QString fileName = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName();
    // Cuts at the first dot, not the last: "tool.real.bin" gives "tool".
    return fileName.section(QLatin1Char('.'), 0, 0);
}

// Blocks the calling thread until the program ends, for at most 30 seconds, and returns its
// standard and error output mixed. ok becomes true when the program has finished, whatever its
// exit code, so a caller interested in that must judge by the output.
QByteArray Utils::execute(const QString& program, const QStringList& arguments, bool* ok)
{
    if (ok)
        *ok = false;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // False covers both a program that could not be started and one that runs too long; the latter
    // is killed when the QProcess is destroyed on return.
    if (!process.waitForFinished(30000)) {
        qCritical().noquote() << VG_LOG_PREFIX
                + QStringLiteral("exec(%1 %2): %3").arg(program, arguments.join(QLatin1Char(' ')), process.errorString());
        return {};
    }
    if (ok)
        *ok = true;
    return process.readAll();
}

QString Utils::startupEntryPath(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/")
        + name + QStringLiteral(".desktop");
}

void Utils::addToStartup(const QString& name, const QString& programPath)
{
    const QString path = startupEntryPath(name);
    // The autostart directory may not exist yet in a new user profile, and QSaveFile does not
    // create it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Both values go into one arg call, which replaces them in a single pass. With chained calls,
    // a "%" sequence inside the first value could be taken for a placeholder.
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nX-GNOME-Autostart-enabled=true\n")
                        .arg(name, utilsDesktopExecArgument(programPath));
    QSaveFile file(path);
    // The entry replaces the old one only at commit, so a failed write leaves the previous entry
    // in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(entry.toUtf8()) < 0 || !file.commit())
        qWarning().noquote() << VG_LOG_PREFIX + QStringLiteral("autostart entry error: %1").arg(name);
}

void Utils::delFromStartup(const QString& name)
{
    const QString path = startupEntryPath(name);
    // An entry that is not there is the wanted state, so it is not logged.
    if (QFile::exists(path) && !QFile::remove(path))
        qWarning().noquote() << VG_LOG_PREFIX + QStringLiteral("autostart entry removal error: %1").arg(name);
}

void Utils::trimWorkingSet()
{
    // Hands the free heap pages back to the system, the nearest Linux counterpart.
    malloc_trim(0);
}

// Runs the loop until something ends it or the time is up. A timeout returns 0, the same as quit,
// so code that must tell the two apart has to end the loop through exit with another value.
int Utils::runEventLoop(QEventLoop& loop, int milliseconds)
{
    // With the loop as context, the timer cannot fire into a loop that has already been destroyed.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    return loop.exec();
}

QString Utils::machineId()
{
    if (!utilsMachineIdCache.isEmpty())
        return utilsMachineIdCache;
    // The identifier is hashed so that the raw machine id never leaves this function.
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray id = file.readAll().trimmed();
        // An empty file counts as missing, and the next path is tried.
        if (id.isEmpty())
            continue;
        utilsMachineIdCache = md5Hex(id);
        break;
    }
    // Still empty when neither file gave an identifier; since that is not remembered, the next
    // call tries again.
    return utilsMachineIdCache;
}

QString Utils::buildDateTime()
{
    // The compiler pads a one-digit day with a second space, which "d" would not match: "Jan  5
    // 2024" becomes "Jan 5 2024" and is returned as 2024-01-05. The C locale below is needed
    // because the month names are English.
    const QString dateText = QString::fromLatin1(__DATE__).replace(QLatin1String("  "), QLatin1String(" "));
    const QDate date = QLocale::c().toDate(dateText, QStringLiteral("MMM d yyyy"));
    const QTime time = QTime::fromString(QString::fromLatin1(__TIME__), QStringLiteral("hh:mm:ss"));
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm:ss"));
}

// Whole days go in front and the rest is shown as a time of day: 90061000 ms is one day plus
// 3661000 ms and gives "1-01:01:01". Below one hour the hours are left out, so 65000 ms gives
// "01:05".
QString Utils::formatDuration(qint64 milliseconds, bool withMilliseconds)
{
    constexpr qint64 day = 86400000;
    QString pattern = milliseconds < 3600000 ? QStringLiteral("mm:ss") : QStringLiteral("hh:mm:ss");
    if (withMilliseconds)
        pattern += QStringLiteral(".zzz");
    // The remainder of a negative number is negative in C++; adding a day and reducing again keeps
    // the value between 0 and 86399999.
    const int ofDay = int(((milliseconds % day) + day) % day);
    QString text = QTime(0, 0).addMSecs(ofDay).toString(pattern);
    if (milliseconds >= day)
        text.prepend(QStringLiteral("%1-").arg(milliseconds / day));
    return text;
}

// Divides by powers of 1024 but moves to the next unit at 1000 of the current one, which keeps the
// numbers short: 999 gives "999 B", 1000 gives "0.98 KB" and 1024000 gives "0.98 MB".
QString Utils::formatBytes(qint64 bytes)
{
    const double value = double(bytes);
    if (bytes < 1000)
        return QString::number(bytes) + QStringLiteral(" B");
    if (bytes < 1024000)
        return QString::number(value / 1024.0, 'f', 2) + QStringLiteral(" KB");
    if (bytes < 1048576000LL)
        return QString::number(value / (1024.0 * 1024.0), 'f', 2) + QStringLiteral(" MB");
    if (bytes < 1073741824000LL)
        return QString::number(value / (1024.0 * 1024.0 * 1024.0), 'f', 2) + QStringLiteral(" GB");
    return QString::number(value / (1024.0 * 1024.0 * 1024.0 * 1024.0), 'f', 2) + QStringLiteral(" TB");
}

QString Utils::generateUuid()
{
    // Id128 is the form without braces and dashes, so the result is 32 hexadecimal digits.
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

QString Utils::uuidSuffix()
{
    return generateUuid().right(20);
}

QString Utils::shortUuid()
{
    // Eight hexadecimal digits are only 32 bits, so this suits short labels better than keys that
    // must never repeat.
    return QUuid::createUuid().toString(QUuid::Id128).left(8).toLower();
}

// Counts from 1 to 999999 and then starts again at 1; 0 is never returned. The count also restarts
// with each run, so a number is not unique over time.
int Utils::nextSequenceNumber()
{
    static std::mutex mutex;
    static int counter = 1;
    std::lock_guard<std::mutex> lock(mutex);
    const int number = counter;
    counter = counter >= 999999 ? 1 : counter + 1;
    return number;
}

QString Utils::md5Hex(const QByteArray& bytes)
{
    // Uppercase like the result of fileMd5, so the two can be compared as plain strings.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

// An empty string means the file could not be opened or read to its end; an empty file still gives
// a full digest.
QString Utils::fileMd5(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    // Reads to the end in blocks; a read error ends it instead of spinning at the same place.
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

QString Utils::stringToBase64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString Utils::base64ToString(const QString& base64)
{
    return QString::fromUtf8(QByteArray::fromBase64(base64.toLatin1()));
}

QString Utils::pinyinInitials(const QString& text)
{
    QString initials;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        // Characters within the table's range become their initial, those up to 0x7E stay as they
        // are, and the rest are dropped, so the result can be shorter than the text.
        if (unit >= pinyinFirstCharacter && unit <= pinyinLastCharacter)
            initials += QLatin1Char(pinyinInitialOf(unit));
        else if (unit <= 0x7E)
            initials += c;
    }
    return initials;
}

// Text without "://" counts as a file path, even when empty. For http and https the path part must
// contain a dot; a dot in the host name does not count. Other schemes give false.
bool Utils::isFileLocation(const QString& text)
{
    if (!text.contains(QLatin1String("://")))
        return true;
    if (text.startsWith(QLatin1String("http")))
        return QUrl(text).path(QUrl::FullyDecoded).contains(QLatin1Char('.'));
    return false;
}

QByteArray Utils::toDataUrl(const QByteArray& bytes, const QString& format)
{
    return QStringLiteral("data:image/%1;base64,").arg(format).toUtf8() + bytes.toBase64();
}

QByteArray Utils::imageToDataUrl(const QImage& image)
{
    if (image.isNull())
        return {};
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // JPEG has no alpha channel and is lossy, so transparency is lost and the decoded pixels can
    // differ slightly from the original.
    if (!image.save(&buffer, "JPEG"))
        return {};
    return toDataUrl(jpeg, QStringLiteral("jpeg"));
}

QImage Utils::base64ToImage(const QByteArray& dataUrl)
{
    const int comma = dataUrl.indexOf(',');
    // Base64 text contains no comma, so the first one ends the data URL's header; input without a
    // comma is taken as bare Base64.
    const QByteArray base64 = comma < 0 ? dataUrl : dataUrl.mid(comma + 1);
    QImage image;
    // The format is detected from the data, not from the header, and the image stays null if
    // decoding fails.
    image.loadFromData(QByteArray::fromBase64(base64));
    return image;
}
