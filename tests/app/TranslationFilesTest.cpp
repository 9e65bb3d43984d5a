// The interface's translation files: a text without a translation shows in English in every
// language, and a finished translation that loses or invents a placeholder shows a wrong or empty
// value, or "%1" itself, wherever the text is used.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace translationFilesTest {

// Gives the distinct placeholders of a text. Being a set, it ignores order and repeats: "%2 of %1"
// equals "%1 of %2", and "%1 %1" equals "%1".
QSet<QString> placeholdersOf(const QString& text)
{
    // Takes a number of one or two digits without a leading zero, so "%10" is read whole and not
    // as "%1" before a 0. The L is part of what is captured, which makes "%L1" and "%1" different
    // placeholders.
    static const QRegularExpression placeholder(QStringLiteral("%(L?[1-9][0-9]?|n)"));
    QSet<QString> found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found.insert(match.next().captured(0));
    return found;
}

QString sorted(const QSet<QString>& placeholders)
{
    // A QSet has no fixed order, so the list is sorted to give the same fault line on each run.
    // The order is that of text: "%10" comes before "%2".
    QStringList list(placeholders.begin(), placeholders.end());
    list.sort();
    return list.join(QLatin1Char(' '));
}

// One line for each finished translation (or plural form) whose placeholders differ from its
// source's; unfinished ones are left out of the program and so out of the check.
QStringList placeholderFaults(const QString& path)
{
    QFile file(path);
    // An unreadable file counts as a fault, since an empty list would pass for a file in order.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + path};
    QStringList faults;
    QXmlStreamReader xml(&file);
    // Stays in force for the messages that follow, until the next name element replaces it.
    QString context;
    QString source;
    bool finished = false;
    bool plural = false;
    QStringList forms;
    while (!xml.atEnd()) {
        xml.readNext();
        // The check waits for the closing tag, when the source and all plural forms have been
        // read.
        if (xml.isEndElement() && xml.name() == QLatin1String("message") && finished) {
            for (const QString& form : forms) {
                // Plural forms are compared one by one, so a single bad form is reported by
                // itself. The arg() call with all five texts fills them in one pass; chained calls
                // would take a "%1" inside the source text for a marker still to be filled.
                if (placeholdersOf(form) != placeholdersOf(source))
                    faults << QStringLiteral("%1 \"%2\" -> \"%3\": has [%4], needs [%5]")
                                  .arg(context, source, form, sorted(placeholdersOf(form)), sorted(placeholdersOf(source)));
            }
        }
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            // readElementText() also moves the reader to the element's end tag, so the loop goes
            // on behind it.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Without this reset a message would be checked against the forms of the one before
            // it, and one without a translation element would inherit its finished state.
            source.clear();
            forms.clear();
            finished = false;
            // Must be known before the translation element is reached: readElementText() raises an
            // error on child elements, and a plural translation has them.
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // "unfinished", "vanished" and "obsolete" translations are not released.
            finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            // A plural translation holds one form per number class, each read below.
            if (!plural)
                forms << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            // Reached because a plural translation's start tag was passed without reading its
            // text, which leaves its children to this loop.
            forms << xml.readElementText();
        }
    }
    // A parse error also makes atEnd() true and so ends the loop. Faults found before it stay in
    // the list, with the error as the last line.
    if (xml.hasError())
        faults << QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return faults;
}

std::string joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

TEST(TranslationFiles, EveryFinishedTranslationKeepsExactlyItsSourcesPlaceholders)
{
    const QDir translations(QStringLiteral(SCORVANE_TEST_DATA_DIR "/../../translations"));
    const QStringList files = translations.entryList({QStringLiteral("*.ts")}, QDir::Files);
    // With a wrong path the list would be empty and the loop below would pass without checking
    // anything.
    ASSERT_GE(files.size(), 9) << "one file for each language the settings offer, in " << translations.path().toStdString();
    for (const QString& file : files) {
        const QStringList faults = placeholderFaults(translations.filePath(file));
        EXPECT_TRUE(faults.isEmpty()) << file.toStdString() << ":\n" << joined(faults);
    }
}

// The texts of a translation file, "context|source", and those of them translated and finished.
struct FileTexts
{
    // Both sets use the same key, so one can be subtracted from the other. Messages with equal
    // context and source count as one text, for which a single finished translation is enough.
    QSet<QString> all;
    QSet<QString> finished;
};
// Reports no errors: an unreadable file gives empty sets, a malformed one the texts before the
// error. Callers notice through what is then missing.
FileTexts textsOf(const QString& path)
{
    FileTexts texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            texts.all.insert(context + QLatin1Char('|') + source);
        } else if (xml.name() == QLatin1String("translation")) {
            // Read before the text, because readElementText() moves the reader off the start tag
            // and its attributes.
            const bool done = xml.attributes().value(QLatin1String("type")).isEmpty();
            // Including child elements joins the forms of a plural, so it counts as translated
            // once any form has text.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (done && !translation.trimmed().isEmpty())
                texts.finished.insert(context + QLatin1Char('|') + source);
        }
    }
    return texts;
}

// Every text of the sources, as the translation tool gathers it now, has a finished translation
// in each language but the sources' own.
TEST(TranslationFiles, EveryTextOfTheSourcesIsTranslatedInEveryLanguage)
{
    const QString root = QStringLiteral(SCORVANE_TEST_DATA_DIR "/../..");
    // The texts are gathered into a temporary folder, which leaves the project's own translation
    // files unchanged.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString gathered = scratch.filePath(QStringLiteral("gathered.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(root);
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                          QStringLiteral("none"), QStringLiteral("-extensions"), QStringLiteral("cpp,h,qml,js")};
    // The folders are relative to the working directory set above. A source folder absent from
    // this list has its texts left unchecked.
    for (const char* folder : {"app", "autofill", "camera", "canvas", "cloud", "device", "document", "firmware", "focus",
                               "gcode", "geometry", "imageedit", "import", "net", "qml", "source", "vg_av"})
        arguments << QLatin1String(folder);
    arguments << QStringLiteral("-ts") << gathered;
    lupdate.start(QStringLiteral("lupdate"), arguments);
    // Also false when lupdate could not be started, for example because it is not on the path.
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << "lupdate did not finish";
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const QSet<QString> wanted = textsOf(gathered).all;
    // An empty or cut-off gathering would leave little or nothing to miss, and the test would pass
    // for the wrong reason.
    ASSERT_GT(wanted.size(), 500);
    const QDir translations(root + QStringLiteral("/translations"));
    for (const QString& file : translations.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        if (file == QLatin1String("en.ts"))
            continue;
        // The difference goes one way: a text that a language file still holds but the sources
        // have dropped is no fault.
        QStringList missing = QStringList((wanted - textsOf(translations.filePath(file)).finished).values());
        missing.sort();
        EXPECT_TRUE(missing.isEmpty()) << file.toStdString() << " lacks " << missing.size() << ":\n" << joined(missing);
    }
}

TEST(TranslationFiles, TheCheckFindsEachKindOfPlaceholderFault)
{
    // The fixture holds one message of each kind; only the faulty finished ones are reported.
    const QStringList faults = placeholderFaults(QStringLiteral(SCORVANE_TEST_DATA_DIR "/app/translations/faults.ts"));
    // Listed in the order the fixture's messages are read. In the second, "%1 sur %1" collapses to
    // the set [%1], so the lost %2 shows although the number of placeholders is the same.
    const QStringList expected{
        QStringLiteral("Panel \"Speed %1 mm/min\" -> \"Vitesse mm/min\": has [], needs [%1]"),
        QStringLiteral("Panel \"Layer %1 of %2\" -> \"Calque %1 sur %1\": has [%1], needs [%1 %2]"),
        QStringLiteral("Panel \"%L1 mm\" -> \"%1 mm\": has [%1], needs [%L1]"),
        QStringLiteral("Panel \"Power %1\" -> \"Puissance %1 %2\": has [%1 %2], needs [%1]"),
        QStringLiteral("Panel \"%n layer(s)\" -> \"calques\": has [], needs [%n]"),
    };
    EXPECT_EQ(joined(faults), joined(expected));
}

TEST(TranslationFiles, AFileThatIsNotWellFormedIsAFault)
{
    const QStringList faults = placeholderFaults(QStringLiteral(SCORVANE_TEST_DATA_DIR "/app/translations/broken.ts"));
    // Stops here on an empty list, on which first() may not be called.
    ASSERT_EQ(faults.size(), 1);
    // The colon tells a parse error, "path:line: text", from "cannot read" with the path, where
    // nothing follows the name.
    EXPECT_TRUE(faults.first().contains(QLatin1String("broken.ts:"))) << joined(faults);
}

} // namespace translationFilesTest
