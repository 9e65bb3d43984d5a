/*
 * Pins down the exact results of the Utils helpers and of the log prefix: text formats, digests,
 * JSON, files, processes and machine facts. Pure functions are run through tables of input and
 * expected text, with values placed on both sides of each switch of format. Tests that touch the
 * disk work in a temporary folder. Failure cases matter as much as the others, since many helpers
 * report an error only by an empty or null result.
 */
#include "app/shell/LogPrefix.h"
#include "app/shell/Utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {

// Creates the parent folders too, so tests can name nested paths directly. The file is closed on
// return, which makes the bytes visible to the helper under test.
void utilsTestWrite(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(Utils, FormatDuration)
{
    // Hours appear from 3600000 ms and days from 86400000 ms, the days without a leading zero. For
    // example 90061000 is 86400000 + 3600000 + 60000 + 1000, one of each unit, giving 1-01:01:01.
    const struct
    {
        qint64 ms;
        bool withMs;
        const char* text;
    } cases[] = {
        {0, false, "00:00"},
        {65000, false, "01:05"},
        {3599999, true, "59:59.999"},
        {3600000, false, "01:00:00"},
        {3723004, true, "01:02:03.004"},
        {86400000, false, "1-00:00:00"},
        {90061000, false, "1-01:01:01"},
        {3 * 86400000LL + 5000, false, "3-00:00:05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::formatDuration(c.ms, c.withMs), QLatin1String(c.text)) << c.ms;
}

TEST(Utils, FormatBytes)
{
    // The unit changes at 1000 of the smaller one, while the division is by 1024. So 1000 bytes
    // give 1000 / 1024 = 0.98 KB, and 1023999 bytes are still just under 1000 KB and round to
    // 1000.00 KB.
    const struct
    {
        qint64 bytes;
        const char* text;
    } cases[] = {
        {0, "0 B"},
        {999, "999 B"},
        {1000, "0.98 KB"},
        {1023999, "1000.00 KB"},
        {1024000, "0.98 MB"},
        {1048575999, "1000.00 MB"},
        {1048576000, "0.98 GB"},
        {1073741824000LL, "0.98 TB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::formatBytes(c.bytes), QLatin1String(c.text)) << c.bytes;
}

TEST(Utils, PinyinInitials)
{
    // A Chinese character gives one lower case letter, while printable ASCII, space included,
    // passes through with its case kept. DEL (0x7f) is the first code past that range and is
    // dropped.
    const struct
    {
        const char* text;
        const char* initials;
    } cases[] = {
        {"中文ab", "zwab"},
        {"一中人大汉", "yzrdh"},
        {"\xe4\xb8\x80", "y"},                 // U+4E00, first of the table
        {"\xe9\xbe\xa5", "y"},                 // U+9FA5, last of the table (龥 yù)
        {"caf\xc3\xa9 \xe3\x82\xab\xe3\x83\x8a", "caf "}, // é and katakana are dropped
        {"A~\x7f", "A~"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::pinyinInitials(QString::fromUtf8(c.text)), QLatin1String(c.initials)) << c.text;
}

TEST(Utils, PinyinTableUsesOnlyInitialLetters)
{
    QString all;
    for (char16_t unit = 0x4E00; unit <= 0x9FA5; ++unit)
        all += QChar(unit);
    const QString initials = Utils::pinyinInitials(all);
    // 0x9FA5 - 0x4E00 + 1 = 20902. As characters without an entry are dropped, the equal length
    // shows that the table has no gaps.
    ASSERT_EQ(initials.size(), 20902);
    // No pinyin syllable starts with i, u or v, so one of these letters would mean a wrong table
    // entry.
    for (const QChar c : initials)
        ASSERT_TRUE(c >= QLatin1Char('a') && c <= QLatin1Char('z') && c != QLatin1Char('i') && c != QLatin1Char('u')
                    && c != QLatin1Char('v'))
            << c.unicode();
}

TEST(Utils, ShortFunctionName)
{
    // Compilers spell signatures differently, so the cases cover a return type, __cdecl, an
    // argument list and two forms of lambda. A lambda is reported under the function that encloses
    // it.
    const struct
    {
        const char* signature;
        const char* name;
    } cases[] = {
        {"void __cdecl Utils::addToStartup(class QString,class QString)", "Utils::addToStartup"},
        {"void __cdecl Utils::delFromStartup(class QString)", "Utils::delFromStartup"},
        {"static bool QmlUtils::invokeMethod(QObject*, int, const QVariantList&, bool, bool)", "QmlUtils::invokeMethod"},
        {"QmlUtils::invokeMethod(QObject*, int)::<lambda()>", "QmlUtils::invokeMethod"},
        {"auto __cdecl QmlUtils::invokeMethod::<lambda_1>::operator ()(void) const", "QmlUtils::invokeMethod"},
        {"plainName", "plainName"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortFunctionName(c.signature), c.name) << c.signature;
    // GoogleTest builds a class from the suite and test names and puts this body in its TestBody
    // method, so renaming the test changes the expected text.
    EXPECT_EQ(QString(VG_LOG_PREFIX), QStringLiteral("[Utils_ShortFunctionName_Test::TestBody] - "));
}

TEST(Utils, DigestsAndBase64)
{
    // The digest is in upper case hex, and empty input still has one.
    EXPECT_EQ(Utils::md5Hex(""), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_EQ(Utils::md5Hex("abc"), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    // The text is encoded as UTF-8 first: three bytes for the Chinese character and one for the
    // letter, and four bytes need the == padding.
    EXPECT_EQ(Utils::stringToBase64(QString::fromUtf8("中a")), QStringLiteral("5LitYQ=="));
    EXPECT_EQ(Utils::base64ToString(QStringLiteral("5LitYQ==")), QString::fromUtf8("中a"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.bin"));
    const QByteArray content(10000, 'x'); // more than two read blocks
    utilsTestWrite(path, content);
    EXPECT_EQ(Utils::fileMd5(path), Utils::md5Hex(content));
    // An empty string marks a file that cannot be read; an empty file would give the digest of
    // empty input instead.
    EXPECT_EQ(Utils::fileMd5(dir.filePath(QStringLiteral("missing"))), QString());
}

TEST(Utils, Identifiers)
{
    const QString uuid = Utils::generateUuid();
    EXPECT_EQ(uuid.size(), 32);
    EXPECT_EQ(uuid, uuid.toUpper());
    EXPECT_FALSE(uuid.contains(QLatin1Char('-')));
    EXPECT_EQ(Utils::uuidSuffix().size(), 20);
    const QString shortId = Utils::shortUuid();
    EXPECT_EQ(shortId.size(), 8);
    EXPECT_EQ(shortId, shortId.toLower());

    // Earlier calls in the same process may have moved the counter, so the loop runs it to its
    // last value from wherever it stands. After 999999 it starts again at 1, not 0.
    int number = Utils::nextSequenceNumber();
    while (number != 999999)
        number = Utils::nextSequenceNumber();
    EXPECT_EQ(Utils::nextSequenceNumber(), 1);
    EXPECT_EQ(Utils::nextSequenceNumber(), 2);
}

TEST(Utils, DataUrls)
{
    EXPECT_EQ(Utils::toDataUrl("abc", QStringLiteral("png")), QByteArray("data:image/png;base64,YWJj"));
    EXPECT_TRUE(Utils::imageToDataUrl(QImage()).isEmpty());

    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QByteArray url = Utils::imageToDataUrl(image);
    ASSERT_TRUE(url.startsWith("data:image/jpeg;base64,"));
    const QImage back = Utils::base64ToImage(url);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), image.size());
    // JPEG is lossy, so the red comes back only roughly and a lower bound is tested instead of
    // 255.
    EXPECT_GT(qRed(back.pixel(3, 3)), 200);
    // Without a comma the whole text is the Base64 part.
    EXPECT_FALSE(Utils::base64ToImage(url.mid(url.indexOf(',') + 1)).isNull());
    // A well-formed data URL whose bytes are not an image gives a null image.
    EXPECT_TRUE(Utils::base64ToImage("data:image/png;base64,bm90IGFuIGltYWdl").isNull());
}

TEST(Utils, JsonText)
{
    EXPECT_TRUE(Utils::stringToJson("[1,2]").isArray());
    const QJsonValue empty = Utils::stringToJson("{}");
    EXPECT_TRUE(empty.isObject() && empty.toObject().isEmpty());
    // A bare number gives null just like broken text: only arrays and objects are accepted.
    EXPECT_TRUE(Utils::stringToJson("5").isNull());
    EXPECT_TRUE(Utils::stringToJson("no json").isNull());
    // The flag says that the input is Base64 and has to be decoded before parsing; in jsonToString
    // below it encodes the output.
    EXPECT_TRUE(Utils::stringToJson(QByteArray("{\"a\":1}").toBase64(), true).isObject());

    EXPECT_TRUE(Utils::jsonToString(QJsonValue(QStringLiteral("text"))).isEmpty());
    const QJsonObject object{{QStringLiteral("a"), 1}};
    const QByteArray indented = QJsonDocument(object).toJson(QJsonDocument::Indented);
    EXPECT_EQ(Utils::jsonToString(object), indented);
    EXPECT_EQ(Utils::jsonToString(object, true), indented.toBase64());
    EXPECT_EQ(Utils::variantMapToJson({{QStringLiteral("a"), 1}}), indented);

    // Text that holds a number is converted, while other text and booleans fall back to 0.
    EXPECT_EQ(Utils::jsonValueToDouble(QJsonValue(QStringLiteral("2.5"))), 2.5);
    EXPECT_EQ(Utils::jsonValueToDouble(QJsonValue(QStringLiteral("x"))), 0.0);
    EXPECT_EQ(Utils::jsonValueToDouble(QJsonValue(true)), 0.0);
    EXPECT_EQ(Utils::jsonValueText(QJsonValue(1.0 / 3.0)), QStringLiteral("0.333333"));
    EXPECT_EQ(Utils::jsonValueText(QJsonValue(true)), QStringLiteral("0"));
    // An element that is not a string becomes an empty one, so the positions and length of the
    // array are kept.
    EXPECT_EQ(Utils::arrayToStringList(QJsonArray{QStringLiteral("a"), 1}), (QStringList{QStringLiteral("a"), QString()}));
}

TEST(Utils, JsonFiles)
{
    QTemporaryDir dir;
    const QString objectPath = dir.filePath(QStringLiteral("o.json"));
    const QJsonObject object{{QStringLiteral("name"), QStringLiteral("中")}, {QStringLiteral("n"), 3}};
    // Zero means success here, whereas writeJsonArrayToFile returns true for it; mixing the two up
    // inverts the check.
    EXPECT_EQ(Utils::writeJsonToFile(objectPath, object), 0);
    EXPECT_EQ(Utils::readJsonFromFile(objectPath), object);
    // The missing parent folders are not created, so the write fails.
    EXPECT_NE(Utils::writeJsonToFile(dir.filePath(QStringLiteral("no/such/dir/x.json")), object), 0);
    EXPECT_TRUE(Utils::readJsonFromFile(dir.filePath(QStringLiteral("missing.json"))).isEmpty());

    const QString arrayPath = dir.filePath(QStringLiteral("a.json"));
    EXPECT_TRUE(Utils::writeJsonArrayToFile(arrayPath, {1, QStringLiteral("x")}));
    EXPECT_EQ(Utils::readFromFileToJsonArray(arrayPath), (QJsonArray{1, QStringLiteral("x")}));
    EXPECT_TRUE(Utils::readFromFileToJsonArray(objectPath).isEmpty()); // an object gives an empty array
    // Cut off in the middle of an array. Both readers answer with an empty value, so a caller
    // cannot tell broken from missing content.
    utilsTestWrite(arrayPath, "[1,");
    EXPECT_TRUE(Utils::readFromFileToJsonArray(arrayPath).isEmpty());
    EXPECT_TRUE(Utils::readJsonFromFile(arrayPath).isEmpty());
    EXPECT_TRUE(Utils::readFromFile(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

TEST(Utils, FoldersAndTemporaryCopies)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("root"));
    utilsTestWrite(root + QStringLiteral("/a.log"), "a");
    utilsTestWrite(root + QStringLiteral("/b.txt"), "b");
    utilsTestWrite(root + QStringLiteral("/sub/c.log"), "c");
    // The pattern applies to the folder itself and not to subfolders, which is why sub/c.log
    // survives.
    Utils::removeFiles(root, {QStringLiteral("*.log")});
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/a.log")));
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/b.txt")));
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/sub/c.log")));

    auto copy = Utils::copyToTemporaryFile(root + QStringLiteral("/b.txt"));
    ASSERT_TRUE(copy);
    // Read without opening or seeking, so the copy must be handed over open and positioned at its
    // start.
    EXPECT_EQ(copy->readAll(), QByteArray("b"));
    EXPECT_FALSE(Utils::copyToTemporaryFile(root + QStringLiteral("/missing")));

    // Clearing removes the content, subfolders included, but keeps the folder; removeDirectory
    // further down takes the folder too.
    EXPECT_TRUE(Utils::clearDirectory(root));
    EXPECT_TRUE(QDir(root).exists());
    EXPECT_TRUE(QDir(root).isEmpty());
    EXPECT_TRUE(Utils::clearDirectory(root)); // empty folder
    EXPECT_TRUE(Utils::removeDirectory(root));
    EXPECT_FALSE(QDir(root).exists());
}

TEST(Utils, ExecuteTakesAProgramAndArguments)
{
    bool ok = false;
    // The arguments reach the program without a shell: the space does not split the first one, and
    // $HOME and the semicolon are printed as they stand. echo itself adds the space between the
    // two and the newline.
    EXPECT_EQ(Utils::execute(QStringLiteral("/bin/echo"), {QStringLiteral("a b"), QStringLiteral("$HOME;x")}, &ok),
              QByteArray("a b $HOME;x\n"));
    EXPECT_TRUE(ok);
    // ok is still true from the call before, so the check below shows that a failed start resets
    // it.
    EXPECT_TRUE(Utils::execute(QStringLiteral("/nonexistent/program"), {}, &ok).isEmpty());
    EXPECT_FALSE(ok);
}

TEST(Utils, StartupEntryIsAnAutostartDesktopFile)
{
    QTemporaryDir dir;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // Redirects the autostart folder, so the test does not add an entry to the user's own session.
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    Utils::addToStartup(QStringLiteral("Scorvane"), QStringLiteral("/opt/My App/scor\"vane$%"));
    const QString path = dir.filePath(QStringLiteral("autostart/Scorvane.desktop"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
    // Two layers of escaping apply. Quoting in Exec puts a backslash before the quote and the
    // dollar sign, and the string rules of desktop files double that backslash. A percent sign
    // starts a field code, so a literal one is written twice.
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"/opt/My App/scor\\\\\"vane\\\\$%%\"\n"))) << text.toStdString();
    Utils::delFromStartup(QStringLiteral("Scorvane"));
    EXPECT_FALSE(QFile::exists(path));
    qputenv("XDG_CONFIG_HOME", saved);
}

TEST(Utils, ProgramAndMachineFacts)
{
    EXPECT_EQ(Utils::applicationDir(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(Utils::applicationName(), QStringLiteral("test_shell"));
    const QString id = Utils::machineId();
    // Only systems that have this file promise an id of 32 characters; elsewhere nothing is
    // checked.
    if (QFile::exists(QStringLiteral("/etc/machine-id"))) {
        EXPECT_EQ(id.size(), 32);
        EXPECT_EQ(Utils::machineId(), id);
    }
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(Utils::buildDateTime())
                    .hasMatch());
    EXPECT_TRUE(Utils::isFileLocation(QStringLiteral("C:/a/b.png")));
    // %2E is an encoded dot and counts as one, so this address has a file extension; the page
    // address below has none and is refused.
    EXPECT_TRUE(Utils::isFileLocation(QStringLiteral("https://host/x/photo%2Ejpg")));
    EXPECT_FALSE(Utils::isFileLocation(QStringLiteral("http://host/x/page")));
    // A file URL is refused even though it ends in an image extension.
    EXPECT_FALSE(Utils::isFileLocation(QStringLiteral("file:///tmp/a.png")));
}
