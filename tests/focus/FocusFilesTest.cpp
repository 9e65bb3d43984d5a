/*
 * Checks the files that keep the focus settings and the texts shown for controller error codes.
 * Tests that touch the disk work in temporary folders of their own: the folder goes to the load,
 * write, ensure and validate functions, and the path helpers tell the test where to plant or
 * reread the raw bytes. The offline focus tests start from one fitted text that passes validation
 * and change a single entry, so a different outcome can be put down to that entry. One test also
 * sends the file through the calibration library, which holds the parser to the form that library
 * writes.
 */
#include "FocusTestFiles.h"
#include "focus/FocusCameraSettings.h"
#include "focus/FocusErrorText.h"
#include "focus/OfflineFocusFile.h"
#include "source/qm22proAlgorithm/Calibration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using focustest::readFile;
using focustest::writeFile;

using namespace vg::focus;

namespace {

// A file as the calibration library writes it after a good fit.
QString fittedText(const QString& replace = {}, const QString& with = {})
{
    // The unchanged text has to pass validation, so a value altered here must stay inside the
    // bounds tested further down. The bare trailing points (260.) and the exponents are number
    // forms the parser has to accept.
    QString text = QStringLiteral("%YAML:1.0\n---\n"
                                  "k: 5.2999999999999998e-01\n"
                                  "b: -1.0000000000000001e-01\n"
                                  "initialX: 1640.\n"
                                  "initialY: 1230.\n"
                                  "scale: 1.6600000000000001e-01\n"
                                  "dist: 260.\n"
                                  "initZ: -37.\n"
                                  "focusD: 7.\n"
                                  "RoI: [ 1500, 1100, 300, 250 ]\n"
                                  "offsetX: 2.5000000000000000e+00\n"
                                  "offsetY: -1.\n");
    // The search text must match the lines above to the character: one that does not occur changes
    // nothing and gives no error, and the case would then test the fitted file itself.
    if (!replace.isEmpty())
        text.replace(replace, with);
    return text;
}

TEST(FocusCameraSettings, MissingFileIsWrittenWithTheDefaults)
{
    QTemporaryDir dir;
    // The folder is still empty, so this one call both returns the defaults and writes the file
    // read below.
    const FocusCameraSettings settings = loadFocusCameraSettings(dir.path());
    EXPECT_EQ(settings.cameraType, QStringLiteral("800W"));
    EXPECT_EQ(settings.boardThickness, (QList<double>{0, 3, 6, 9, 12, 15}));
    EXPECT_EQ(settings.exposure, 300);
    const QByteArray written = readFile(focusCameraSettingsPath(dir.path()));
    EXPECT_EQ(written, defaultFocusCameraSettingsText());
    // The comparison above would still hold if the default text and the written file changed
    // together, so the line count and both ends are pinned as literals too.
    EXPECT_EQ(written.count('\n'), 12);
    EXPECT_TRUE(written.startsWith("; CameraConfig\n; Type: CameraType (e.g.,800W,1300W)\nType=800W\n"));
    EXPECT_TRUE(written.endsWith("BoardThickness6=15\n; Exposure:5(1-1000)\nExposure=300\n"));
    // Read back, the default file gives the same values.
    const FocusCameraSettings again = loadFocusCameraSettings(dir.path());
    EXPECT_EQ(again.boardThickness, settings.boardThickness);
    EXPECT_EQ(again.exposure, 300);
}

TEST(FocusCameraSettings, EntriesOverrideTheirDefaultsOneByOne)
{
    struct Case
    {
        QByteArray text;
        QString type;
        QList<double> thickness;
        int exposure;
    };
    const QList<double> defaults{0, 3, 6, 9, 12, 15};
    // The entries are numbered from 1, so BoardThickness3 is the third value of the list. A key
    // that is absent keeps its default, while one that is present but unreadable or empty becomes
    // 0: "abc" turns the default 6 into 0, and "Exposure=" gives 0 rather than 300. An exposure of
    // 5000 is kept as it stands, without clamping to the range named in the default file. Keys in
    // a comment or under a section heading do not count.
    const Case cases[] = {
        {"Type=1300W\n", QStringLiteral("1300W"), defaults, 300},
        {"BoardThickness3=abc\nBoardThickness6=2.5\n", QStringLiteral("800W"), {0, 3, 0, 9, 12, 2.5}, 300},
        {"Exposure=5000\n", QStringLiteral("800W"), defaults, 5000},
        {"Exposure=\n", QStringLiteral("800W"), defaults, 0},
        {"; Type=1300W\n[camera]\nType=1300W\nExposure=10\n", QStringLiteral("800W"), defaults, 300},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        writeFile(focusCameraSettingsPath(dir.path()), c.text);
        const FocusCameraSettings settings = loadFocusCameraSettings(dir.path());
        EXPECT_EQ(settings.cameraType, c.type) << c.text.constData();
        EXPECT_EQ(settings.boardThickness, c.thickness) << c.text.constData();
        EXPECT_EQ(settings.exposure, c.exposure) << c.text.constData();
        // Missing entries are filled in only in the returned settings; they are not added to the
        // file.
        EXPECT_EQ(readFile(focusCameraSettingsPath(dir.path())), c.text) << "an existing file is left as it is";
    }
}

TEST(OfflineFocusFile, DefaultTextIsWrittenWithItsFolderAndNeverPasses)
{
    QTemporaryDir dir;
    // Nothing has been made in the temporary folder yet, so the write has to create whatever
    // folder the path needs.
    ASSERT_TRUE(writeDefaultOfflineFocusFile(dir.path()));
    const QByteArray text = readFile(offlineFocusFilePath(dir.path()));
    EXPECT_EQ(text, defaultOfflineFocusText());
    EXPECT_EQ(text.count('\n'), 13);
    EXPECT_TRUE(text.startsWith("%YAML:1.0\n---\nk: 0.5\n"));
    // Form and bounds are judged separately. The default text is well formed, so it parses, but
    // its values fail the bounds, which keeps a file that was never fitted from passing as a
    // calibration.
    EXPECT_TRUE(parseOfflineFocus(QString::fromUtf8(text)).has_value());
    EXPECT_FALSE(validateOfflineFocusFile(dir.path()));
}

TEST(OfflineFocusFile, EnsureKeepsAFittedFile)
{
    QTemporaryDir dir;
    writeFile(offlineFocusFilePath(dir.path()), fittedText().toUtf8());
    ASSERT_TRUE(ensureOfflineFocusFile(dir.path()));
    EXPECT_EQ(readFile(offlineFocusFilePath(dir.path())), fittedText().toUtf8());
    EXPECT_TRUE(validateOfflineFocusFile(dir.path()));
    // With the file gone, the same call writes the default text. A true result from ensure
    // therefore says that a file is there, not that it would validate.
    QFile::remove(offlineFocusFilePath(dir.path()));
    ASSERT_TRUE(ensureOfflineFocusFile(dir.path()));
    EXPECT_EQ(readFile(offlineFocusFilePath(dir.path())), defaultOfflineFocusText());
}

TEST(OfflineFocusFile, ReadsOpenCvNumberForms)
{
    const std::optional<OfflineFocusParams> p = parseOfflineFocus(fittedText());
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->k, 0.53);
    EXPECT_DOUBLE_EQ(p->initialX, 1640.0);
    EXPECT_DOUBLE_EQ(p->offsetY, -1.0);
    EXPECT_EQ(p->RoI, cv::Rect(1500, 1100, 300, 250));
    // The first occurrence of a key decides.
    const auto twice = parseOfflineFocus(fittedText(QStringLiteral("offsetY: -1.\n"), QStringLiteral("offsetY: -1.\nk: 9.\n")));
    ASSERT_TRUE(twice);
    EXPECT_DOUBLE_EQ(twice->k, 0.53);
}

TEST(OfflineFocusFile, ReadsWhatTheVisionLibraryWrites)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeDefaultOfflineFocusFile(dir.path()));
    const QString path = offlineFocusFilePath(dir.path());
    // A quarter is exact in binary, so the comparison afterwards is sharp and would show a
    // coordinate cut to a whole number on the way through the library.
    const QString text = fittedText(QStringLiteral("initialY: 1230."), QStringLiteral("initialY: 1230.25"));
    writeFile(path, text.toUtf8());
    const std::optional<OfflineFocusParams> before = parseOfflineFocus(text);
    ASSERT_TRUE(before);
    // The library reads the file into its record and writes the record back, Z corrected.
    ASSERT_EQ(correctYml(10.0, 10.5, path.toStdString()), 0);
    const std::optional<OfflineFocusParams> after = parseOfflineFocus(QString::fromUtf8(readFile(path)));
    ASSERT_TRUE(after);
    // Two entries are left out: initZ, which the correction moves, and RoI, which is not a double.
    // Both are compared on their own below.
    const double OfflineFocusParams::*const unchanged[] = {
        &OfflineFocusParams::k,     &OfflineFocusParams::b,      &OfflineFocusParams::initialX,
        &OfflineFocusParams::initialY, &OfflineFocusParams::scale, &OfflineFocusParams::dist,
        &OfflineFocusParams::focusD, &OfflineFocusParams::offsetX, &OfflineFocusParams::offsetY};
    for (const auto field : unchanged)
        EXPECT_DOUBLE_EQ((*after).*field, (*before).*field);
    // The correction is the second argument less the first, 10.5 - 10.0 = 0.5, so -37 becomes
    // -36.5.
    EXPECT_DOUBLE_EQ(after->initZ, before->initZ + 0.5);
    EXPECT_EQ(after->RoI, before->RoI);
}

TEST(OfflineFocusFile, BoundsAreExcludedAndMissingValuesAreFormatErrors)
{
    struct Case
    {
        const char* line;
        const char* replacement;
        bool parses;
        // False wherever parses is false, since there are then no values to judge.
        bool valid;
    };
    // A value on a bound is refused and one just inside passes: initZ -35.5 fails, while -35.5001
    // and -38.4999 pass. The last three rows fail earlier, in the parser: a missing key, a value
    // that is not a number, and a rectangle with three numbers instead of four.
    const Case cases[] = {
        {"k: 5.2999999999999998e-01", "k: 0.6", true, false},
        {"k: 5.2999999999999998e-01", "k: 0.5999", true, true},
        {"dist: 260.", "dist: 261.", true, false},
        {"dist: 260.", "dist: 260.999", true, true},
        {"initZ: -37.", "initZ: -35.5", true, false},
        {"initZ: -37.", "initZ: -35.5001", true, true},
        {"initZ: -37.", "initZ: -38.4999", true, true},
        {"RoI: [ 1500, 1100, 300, 250 ]", "RoI: [ 1500, 1100, 370, 250 ]", true, false},
        {"RoI: [ 1500, 1100, 300, 250 ]", "RoI: [ 1001, 1999, 369, 201 ]", true, true},
        {"b: -1.0000000000000001e-01", "b: -0.3", true, false},
        {"scale: 1.6600000000000001e-01", "scale: 0.1669", true, true},
        {"focusD: 7.", "focusD: 7.1", true, false},
        {"offsetX: 2.5000000000000000e+00", "offsetX: 20.", true, false},
        {"offsetY: -1.\n", "", false, false},
        {"initialX: 1640.", "initialX: .nan", false, false},
        {"RoI: [ 1500, 1100, 300, 250 ]", "RoI: [ 1500, 1100, 300 ]", false, false},
    };
    for (const Case& c : cases) {
        const auto params = parseOfflineFocus(fittedText(QString::fromUtf8(c.line), QString::fromUtf8(c.replacement)));
        EXPECT_EQ(params.has_value(), c.parses) << c.replacement;
        // The optional is tested first, so it is dereferenced only when the text parsed.
        EXPECT_EQ(params && isValidOfflineFocus(*params), c.valid) << c.replacement;
    }
}

TEST(OfflineFocusFile, MissingFileFailsValidation)
{
    QTemporaryDir dir;
    EXPECT_FALSE(validateOfflineFocusFile(dir.path()));
    // The default text does parse, so the empty result also shows that the validation before it
    // did not write a default file.
    EXPECT_FALSE(readOfflineFocusFile(dir.path()).has_value());
}

TEST(FocusErrorText, KnownCodesAndFallback)
{
    EXPECT_EQ(mcuErrorText(1003307), QStringLiteral("The focus indicator spot was not detected."));
    EXPECT_EQ(mcuErrorText(1001603), QStringLiteral("Reset during a move. The machine may have lost its position in the sudden stop; "
                                                    "homing again is strongly recommended."));
    // 1001602 lies right beside a known code and still gets the fallback: codes are matched
    // exactly, not by range, and 0 has no text of its own.
    for (int code : {0, 1001602, -1})
        EXPECT_EQ(mcuErrorText(code), QStringLiteral("Unknown error code: %1").arg(code));
}

} // namespace
