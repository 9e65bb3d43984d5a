// The factory station's files and tables: the focus parameter test, the calibration items per
// model, the device record's map, the timing labels, the barcode scanner's ids and the archive.
#include "firmware/CalibrationItems.h"
#include "firmware/FirmwareFlasher.h"
#include "firmware/FlasherDeviceInfo.h"
#include "firmware/FlasherTimingLabel.h"
#include "firmware/FocusConfigCheck.h"
#include "firmware/FocusFileArchive.h"
#include "firmware/UsbInstanceScan.h"

#include "../QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

// Gives a file with all eleven parameters inside their ranges, in mixed notations (3.5e0, 7.0,
// -2). A test spoils one of them by naming the exact text to replace: focusFile("k: 0.55", "k:
// 0.5") changes k alone, and an empty second text removes the entry. Text that does not occur
// leaves the file as it was, so a change to the literal must be carried over to the callers.
QByteArray focusFile(const QByteArray& replaced = {}, const QByteArray& by = {})
{
    QByteArray text = "%YAML:1.0\n---\nk: 0.55\nb: -0.1\ninitialX: 1500\ninitialY: 1400.5\nscale: 0.166\n"
                      "dist: 260\ninitZ: -37\nfocusD: 7.0\nRoI: [ 1200, 1300, 300, 250 ]\noffsetX: 3.5e0\n"
                      "offsetY: -2\n";
    if (!replaced.isEmpty())
        text.replace(replaced, by);
    return text;
}

// The member names of a zip archive in their order.
QStringList zipMembers(const QString& path)
{
    QStringList names;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    // An archive that cannot be opened gives an empty list, so the caller's comparison fails
    // instead of the test crashing.
    if (!archive)
        return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        names << QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
    zip_close(archive);
    return names;
}

// Returns the unpacked content, or no bytes when the archive or the member cannot be opened.
QByteArray zipMember(const QString& path, const char* name)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    zip_file_t* file = archive ? zip_fopen(archive, name, 0) : nullptr;
    QByteArray bytes;
    char buffer[4096];
    // zip_fread returns 0 at the end and -1 on an error, and both stop the loop. A member larger
    // than the buffer, such as the 5020-byte camera text below, takes more than one turn.
    for (zip_int64_t n; file && (n = zip_fread(file, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, int(n));
    // The member is closed before the archive it was opened from.
    if (file)
        zip_fclose(file);
    if (archive)
        zip_close(archive);
    return bytes;
}

} // namespace

TEST(FocusConfigCheck, AcceptsACalibratedFileWhateverItsLayout)
{
    // The marker text shows that a successful check leaves error alone instead of clearing it.
    QString error = QStringLiteral("untouched");
    EXPECT_TRUE(FocusConfigCheck::check(focusFile(), error));
    EXPECT_EQ(error, QStringLiteral("untouched"));
    // The same parameters in reverse order, on one line, without the YAML header and partly
    // without blanks. Several values lie just inside an end: k is 0.599 where 0.6 is refused, and
    // initialX is 1001.
    EXPECT_TRUE(FocusConfigCheck::check("offsetY: 1 offsetX: 1 RoI:[1001,1999,271,299] focusD:7 initZ:-36 dist:260.9 "
                                        "scale:0.1669 initialY:1999 initialX:1001 b:0.29 k:0.599",
                                        error));
}

// The ends themselves are outside: k is refused at 0.5 as well as at 0.6. Each case changes one
// parameter and leaves the other ten good, so the refusal can only come from that one.
TEST(FocusConfigCheck, RefusesValuesOnOrOutsideTheEnds)
{
    const struct
    {
        QByteArray from, to;
    } cases[] = {
        {"k: 0.55", "k: 0.5"},
        {"k: 0.55", "k: 0.6"},
        {"b: -0.1", "b: -0.3"},
        {"initZ: -37", "initZ: -35.5"},
        {"focusD: 7.0", "focusD: 7.2"},
        {"RoI: [ 1200, 1300, 300, 250 ]", "RoI: [0, 0, 0, 0]"},
        {"RoI: [ 1200, 1300, 300, 250 ]", "RoI: [1200, 1300, 370, 250]"},
        {"offsetY: -2", "offsetY: -20"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(FocusConfigCheck::check(focusFile(c.from, c.to), error)) << c.to.constData();
        // The message begins with k whichever parameter failed, because it lists all the values
        // and does not single out the bad one.
        EXPECT_TRUE(error.startsWith(QStringLiteral("Parameter check failed: k="))) << error.toStdString();
    }
    QString error;
    FocusConfigCheck::check(focusFile("k: 0.55", "k: 0.5"), error);
    // The values are printed as parsed numbers, not as the file's text: 7.0 becomes 7, 3.5e0
    // becomes 3.5 and the RoI loses its blanks. The order is fixed and starts with k.
    EXPECT_EQ(error, QStringLiteral("Parameter check failed: k=0.5, b=-0.1, initialX=1500, initialY=1400.5, scale=0.166, "
                                    "dist=260, initZ=-37, focusD=7, RoI=[1200,1300,300,250], offsetX=3.5, offsetY=-2"));
}

TEST(FocusConfigCheck, AMissingParameterIsAFormatError)
{
    // The line end is part of each removed text, so no blank line stays behind and the rest of the
    // file is unchanged.
    for (const QByteArray& gone : {QByteArray("offsetY: -2\n"), QByteArray("RoI: [ 1200, 1300, 300, 250 ]\n"),
                                   QByteArray("k: 0.55\n")}) {
        QString error;
        EXPECT_FALSE(FocusConfigCheck::check(focusFile(gone, ""), error)) << gone.constData();
        EXPECT_EQ(error, QStringLiteral("The YAML file is malformed; not every required parameter could be read"));
    }
    QString error;
    // An RoI of three numbers counts as unreadable and gives the format error, whereas four zeros
    // can be read and fail the range check above.
    EXPECT_FALSE(FocusConfigCheck::check(focusFile("RoI: [ 1200, 1300, 300, 250 ]", "RoI: [1200, 1300, 300]"), error));
    EXPECT_EQ(error, QStringLiteral("The YAML file is malformed; not every required parameter could be read"));
}

TEST(CalibrationItems, EachModelGetsItsTasksInOrder)
{
    // The camera and QM44 fields are filled differently, flashed against not flashed and with
    // distinct texts, so each item shows which part of the record it was built from.
    FlasherDeviceInfo record;
    record.cameraConfigFlashed = true;
    record.cameraConfigDownloadDuration = QStringLiteral("camera down");
    record.qm44FocusConfigDownloadDuration = QStringLiteral("qm44 down");

    const QVariantList qm44 = CalibrationItems::of(8, record);
    QStringList actions;
    for (const QVariant& item : qm44)
        actions << item.toMap().value(QStringLiteral("action")).toString();
    // The order matters as well as the set, since the checks below pick items by index: 0 is the
    // laser head and 1 the focus.
    EXPECT_EQ(actions, (QStringList{"LaserHead", "QM44Focus", "Camera", "Fieldlens", "Cameraalignment",
                                    "Surfacecalibration"}));
    const QVariantMap focus = qm44.at(1).toMap();
    EXPECT_EQ(focus.value(QStringLiteral("calibrationType")).toInt(), int(FirmwareFlasher::QM44Focus));
    // qm44FocusConfigFlashed was left unset, so the focus item must not borrow the camera's flag.
    EXPECT_FALSE(focus.value(QStringLiteral("isCalibrated")).toBool());
    EXPECT_EQ(focus.value(QStringLiteral("downloadDuration")).toString(), QStringLiteral("qm44 down"));
    // The laser head shows the camera configuration's state.
    EXPECT_TRUE(qm44.at(0).toMap().value(QStringLiteral("isCalibrated")).toBool());
    EXPECT_EQ(qm44.at(0).toMap().value(QStringLiteral("downloadDuration")).toString(), QStringLiteral("camera down"));
    for (const QVariant& item : qm44) {
        EXPECT_TRUE(item.toMap().value(QStringLiteral("enabled")).toBool());
        EXPECT_EQ(item.toMap().value(QStringLiteral("dependsOn")), QVariant(QVariantList()));
    }

    const QVariantList q7 = CalibrationItems::of(2, record);
    // Asserted rather than expected, because at(0) on an empty list would abort the whole program.
    ASSERT_EQ(q7.size(), 1);
    // QVariantMap keeps its keys sorted, so the expected list is alphabetical. It has no "enabled"
    // and no "dependsOn", which the items of model 8 do carry.
    EXPECT_EQ(q7.at(0).toMap().keys(), (QStringList{"action", "buttonName", "calibrationType", "downloadDuration",
                                                    "isCalibrated", "name", "uploadDuration"}));
    EXPECT_EQ(q7.at(0).toMap().value(QStringLiteral("action")).toString(), QStringLiteral("camera"));

    const QVariantList q7Pro = CalibrationItems::of(3, record);
    ASSERT_EQ(q7Pro.size(), 2);
    EXPECT_EQ(q7Pro.at(1).toMap().value(QStringLiteral("calibrationType")).toInt(), int(FirmwareFlasher::QM22PROFocus));

    // Models without calibration tasks get an empty list.
    for (int other : {0, 1, 4, 7})
        EXPECT_TRUE(CalibrationItems::of(other, record).isEmpty()) << other;
}

TEST(FlasherDeviceInfo, TheMapHasTheTwentyOneKeys)
{
    FlasherDeviceInfo record;
    // These two fields must stay out of the map. If they got in, the loop below would meet a true
    // flag or a text that is not empty.
    record.qm44FocusConfigFlashed = true;
    record.qm44FocusConfigDownloadDuration = QStringLiteral("hidden");
    const QVariantMap map = record.toVariantMap();
    EXPECT_EQ(map.size(), 21);
    int flags = 0;
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it.value().type() == QVariant::Bool) {
            ++flags;
            EXPECT_FALSE(it.value().toBool()) << it.key().toStdString();
        } else {
            EXPECT_EQ(it.value().type(), QVariant::String) << it.key().toStdString();
            EXPECT_TRUE(it.value().toString().isEmpty()) << it.key().toStdString();
        }
    }
    // With 21 keys in all, four flags leave 17 texts.
    EXPECT_EQ(flags, 4);
}

TEST(FlasherTimingLabel, TheFormsAndTheirClosingTags)
{
    // Whole strings are compared, so the colour, the arrow (up for an upload, down for a download)
    // and the "ms" right after the number are all fixed.
    EXPECT_EQ(FlasherTimingLabel::success(FlasherTimingLabel::Upload, 12),
              QStringLiteral("<span style=\"color: green\">↑ 12ms</span>"));
    EXPECT_EQ(FlasherTimingLabel::stored(FlasherTimingLabel::Download, 7),
              QStringLiteral("<span style=\"color: green\">↓ 7ms</p>"));
    // A server's text cannot bring markup of its own into the dialog.
    EXPECT_EQ(FlasherTimingLabel::failure(FlasherTimingLabel::Download, 3, QStringLiteral("no <b>record</b>")),
              QStringLiteral("<span style=\"color: red\">↓ 3ms no &lt;b&gt;record&lt;/b&gt;</p>"));
}

TEST(UsbInstanceScan, TheScannerIsKnownByItsUpperCaseIds)
{
    // The entry without ids is dropped, so three inputs give two devices. Each is stored under its
    // full instance id with the vendor and product ids in the case they came in.
    const auto devices = UsbInstanceScan::vendorProductIds(
        {QStringLiteral("USB\\VID_1A86&PID_7523\\5&1"), QStringLiteral("no ids here"),
         QStringLiteral("USB\\VID_0461&PID_4d86\\SCAN01")});
    EXPECT_EQ(devices.size(), 2);
    EXPECT_EQ(devices.value(QStringLiteral("USB\\VID_0461&PID_4d86\\SCAN01")),
              qMakePair(QStringLiteral("0461"), QStringLiteral("4d86")));
    // The product id is "4d86" here and "4D86" in the next check; the comparison respects case, so
    // only the second one counts as the scanner.
    EXPECT_FALSE(UsbInstanceScan::hasBarcodeScanner(devices));
    EXPECT_TRUE(UsbInstanceScan::hasBarcodeScanner(
        UsbInstanceScan::vendorProductIds({QStringLiteral("USB\\VID_0461&PID_4D86\\SCAN01")})));
}

TEST(UsbInstanceScan, PresentDevicesComeInTheWindowsForm)
{
    // The devices depend on the machine, so only the form is checked: each id on its own must give
    // one vendor and product pair.
    for (const QString& id : UsbInstanceScan::presentInstanceIds())
        EXPECT_EQ(UsbInstanceScan::vendorProductIds({id}).size(), 1) << id.toStdString();
}

TEST(FocusFileArchive, WritesTheEntriesInOrderAndReadsBack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("focus_files.zip"));
    const QByteArray camera = QByteArray("{\"CameraConfig\":[]}\n") + QByteArray(5000, 'c');
    // Both rounds write to the same path, so the second also shows that an existing archive is
    // replaced and its members are not added twice.
    for (int level : {0, 9}) {
        ASSERT_TRUE(FocusFileArchive::write({{QStringLiteral("cameraConfig.txt"), camera},
                                             {QStringLiteral("param_line.yml"), focusFile()}},
                                            path, level, FocusFileArchive::CompleteArchive));
        EXPECT_EQ(zipMembers(path), (QStringList{"cameraConfig.txt", "param_line.yml"}));
        EXPECT_EQ(zipMember(path, "cameraConfig.txt"), camera);
        EXPECT_EQ(zipMember(path, "param_line.yml"), focusFile());
        // The camera text is 20 bytes of JSON and 5000 equal letters. Stored unpacked, the archive
        // would be larger than it; at both levels it has to be smaller.
        EXPECT_LT(QFile(path).size(), camera.size()) << "deflated";
    }
}

TEST(FocusFileArchive, AFailedEntryCompletesOrDiscardsTheArchive)
{
    QTemporaryDir folder;
    // The second "a.txt" clashes with the first and fails. "b.txt" follows it to show that writing
    // stops at the failure.
    const QList<FocusFileArchive::Entry> clash{{QStringLiteral("a.txt"), "first"}, {QStringLiteral("a.txt"), "again"},
                                               {QStringLiteral("b.txt"), "never"}};
    const QString completed = folder.filePath(QStringLiteral("completed.zip"));
    // The result is false although a readable archive remains, so a caller cannot take false to
    // mean that there is no file.
    EXPECT_FALSE(FocusFileArchive::write(clash, completed, 0, FocusFileArchive::CompleteArchive));
    EXPECT_EQ(zipMembers(completed), QStringList{"a.txt"});

    const QString discarded = folder.filePath(QStringLiteral("discarded.zip"));
    EXPECT_FALSE(FocusFileArchive::write(clash, discarded, 9, FocusFileArchive::DiscardArchive));
    // In this mode the first entry, which had gone in well, is given up too and no file is left.
    EXPECT_FALSE(QFile::exists(discarded));

    // Here the archive itself cannot be created, because its folder does not exist.
    EXPECT_FALSE(FocusFileArchive::write(clash, folder.filePath(QStringLiteral("no/such/folder.zip")), 0,
                                         FocusFileArchive::CompleteArchive));
}
