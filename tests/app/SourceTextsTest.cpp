// Developer texts in Chinese reach the user when a log line's text is passed on to a toast, a
// dialog or a return value. Every text of the program is written in English (a user-visible one
// through the translation tools); the sources are read here for any string literal in Chinese or
// Japanese script outside comments.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace sourceTextsTest {

// The folders whose texts the program shows or logs, as the translation tools read them.
const QStringList kSourceFolders{"app",      "autofill", "camera",  "canvas", "cloud", "device",
                                 "document", "firmware", "focus",   "gcode",  "geometry", "imageedit",
                                 "import",   "net",      "qml",     "shell",  "source", "vg_av"};

// What may stay, and why: each language's own name in the language chooser.
const QStringList kAllowed{QStringLiteral("qml/SettingsDialog.qml: 简体中文"), QStringLiteral("qml/SettingsDialog.qml: 繁體中文"),
                           QStringLiteral("qml/SettingsDialog.qml: 日本語")};

bool inAsianScript(const QString& text)
{
    static const QRegularExpression script(QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{4dbf}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return script.match(text).hasMatch();
}

// The string literals of a C++ or QML/JavaScript text, comments left out: "…" with escapes,
// C++ raw strings, and in QML/JavaScript also '…' and `…`.
QStringList literalsOf(const QString& text, bool script)
{
    QStringList literals;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (text.midRef(i, 2) == QLatin1String("//")) {
            const int end = text.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end;
        } else if (text.midRef(i, 2) == QLatin1String("/*")) {
            const int end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (!script && c == QLatin1Char('R') && i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
            const int open = text.indexOf(QLatin1Char('('), i + 2);
            const QString close = QLatin1Char(')') + text.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const int end = open < 0 ? -1 : text.indexOf(close, open);
            if (end < 0)
                return literals;
            literals << text.mid(open + 1, end - open - 1);
            i = end + close.size();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'') || (script && c == QLatin1Char('`'))) {
            int j = i + 1;
            while (j < n && text.at(j) != c && (c == QLatin1Char('`') || text.at(j) != QLatin1Char('\n')))
                j += text.at(j) == QLatin1Char('\\') ? 2 : 1;
            literals << text.mid(i + 1, j - i - 1);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return literals;
}

TEST(SourceTexts, TheScanFindsLiteralsAndSkipsComments)
{
    const struct
    {
        const char* source;
        bool script;
        QStringList literals;
    } cases[] = {
        {"f(\"a\\\"b\", 'c'); // \"not\"\n/* \"nor\" */ g(\"d\")", false, {"a\\\"b", "c", "d"}},
        {"x = R\"(raw \"quoted\")\" + R\"json({\"k\": 1})json\";", false, {"raw \"quoted\"", "{\"k\": 1}"}},
        {"text: qsTr('one') + `two ${n}` // 'three'", true, {"one", "two ${n}"}},
        {"int a = 'x'; // it's", false, {"x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(literalsOf(QString::fromUtf8(c.source), c.script), c.literals) << c.source;
    EXPECT_TRUE(inAsianScript(QString::fromUtf8("转成cv::Mat失败")));
    EXPECT_TRUE(inAsianScript(QString::fromUtf8("エラー")));
    EXPECT_FALSE(inAsianScript(QString::fromUtf8("Größe · 5 mm – “ok”")));
}

TEST(SourceTexts, NoStringLiteralOfTheProgramIsInChineseOrJapanese)
{
    const QDir root(QStringLiteral(SCORVANE_TEST_DATA_DIR "/../.."));
    QStringList found;
    int files = 0;
    for (const QString& folder : kSourceFolders) {
        QDirIterator it(root.filePath(folder), {"*.cpp", "*.h", "*.qml", "*.js"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            ++files;
            const bool script = !file.fileName().endsWith(QLatin1String(".cpp")) && !file.fileName().endsWith(QLatin1String(".h"));
            for (const QString& literal : literalsOf(QString::fromUtf8(file.readAll()), script)) {
                const QString place = root.relativeFilePath(file.fileName()) + QStringLiteral(": ") + literal;
                if (inAsianScript(literal) && !kAllowed.contains(place))
                    found << place;
            }
        }
    }
    EXPECT_GT(files, 500) << "the sources are under " << root.path().toStdString();
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace sourceTextsTest
