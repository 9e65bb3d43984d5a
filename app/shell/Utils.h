/*
 * Gathers helper functions that are called through the class name, with no object to create and no
 * fields declared here. JSON, text, paths and images travel as Qt value types, while two of the
 * list conversions serve code that works with std::string. Outcomes come back in different forms,
 * as a bool, an int, an optional ok flag or just the value, so look at the signature before
 * testing a result.
 */
#pragma once
// Shared static helpers: JSON text, files and folders, child processes, the start-with-the-system
// entry, durations, byte counts, identifiers, digests and image data URLs.
#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <string>
#include <vector>

// Forward declarations are enough for a reference parameter and a returned pointer. A source file
// that calls copyToTemporaryFile still has to include QTemporaryFile, because unique_ptr needs the
// complete type to destroy it.
class QEventLoop;
class QTemporaryFile;

class Utils
{
public:
    // JSON text
    static QByteArray jsonToString(const QJsonValue& value, bool base64 = false);
    static QByteArray variantMapToJson(const QVariantMap& map, bool base64 = false);
    static QByteArray variantListToJson(const QVariantList& list, bool base64 = false);
    static QJsonValue stringToJson(const QByteArray& bytes, bool base64 = false);
    static double jsonValueToDouble(const QJsonValue& value);
    static QString jsonValueText(const QJsonValue& value);
    static QStringList arrayToStringList(const QJsonArray& array);
    static std::vector<std::string> arrayToStdStringList(const QJsonArray& array);
    static QJsonValue stringListToJson(const QStringList& list);
    static QJsonValue stdStringListToJson(const std::vector<std::string>& list);
    static QVariantList stringListToVariantList(const QStringList& list);
    static QStringList variantListToStringList(const QVariantList& list);

    // Files and folders
    static QByteArray readFromFile(const QString& path);
    static bool writeToFile(const QString& path, const QByteArray& bytes, const char* codecName);
    static QJsonArray readFromFileToJsonArray(const QString& path);
    static QJsonObject readJsonFromFile(const QString& path);
    // Returns an int where writeToFile and writeJsonArrayToFile return a bool, so the results
    // cannot be tested alike.
    static int writeJsonToFile(const QString& path, const QJsonObject& object);
    static bool writeJsonArrayToFile(const QString& path, const QVariantList& list);
    // The caller owns the result and must keep it while the file is in use: a QTemporaryFile
    // removes its file on destruction unless auto-remove is turned off.
    static std::unique_ptr<QTemporaryFile> copyToTemporaryFile(const QString& path);
    static bool clearDirectory(const QString& folder);
    static void removeFiles(const QString& folder, const QStringList& patterns);
    static bool removeDirectory(const QString& folder);
    static QString applicationDir();
    static QString applicationName();

    // Processes and system
    static QByteArray execute(const QString& program, const QStringList& arguments, bool* ok = nullptr);
    static void addToStartup(const QString& name, const QString& programPath);
    static void delFromStartup(const QString& name);
    static QString startupEntryPath(const QString& name);
    static void trimWorkingSet();
    // The loop belongs to the caller, who can connect signals to its quit() beforehand.
    static int runEventLoop(QEventLoop& loop, int milliseconds);
    static QString machineId();
    static QString buildDateTime();

    // Text, identifiers and digests
    static QString formatDuration(qint64 milliseconds, bool withMilliseconds = false);
    // The count is 64 bits wide, since an int ends just below 2 GiB.
    static QString formatBytes(qint64 bytes);
    static QString generateUuid();
    static QString uuidSuffix();
    static QString shortUuid();
    static int nextSequenceNumber();
    static QString md5Hex(const QByteArray& bytes);
    static QString fileMd5(const QString& path);
    static QString stringToBase64(const QString& text);
    static QString base64ToString(const QString& base64);
    static QString pinyinInitials(const QString& text);
    static bool isFileLocation(const QString& text);

    // Images and data URLs
    static QByteArray toDataUrl(const QByteArray& bytes, const QString& format);
    static QByteArray imageToDataUrl(const QImage& image);
    static QImage base64ToImage(const QByteArray& dataUrl);
};
