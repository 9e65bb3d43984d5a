/*
 * Checks how values are packed into fixed 32-character device records and read back through text
 * commands. The store gets a function that sends a command and returns the reply; the tests pass
 * lambdas that note the command and answer with prepared text. Every read or write uses the
 * two-digit key it is given and moves it to the next one, so consecutive calls walk through
 * consecutive records.
 */
#include "camera/DeviceRecordStore.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

TEST(DeviceRecordStore, KeysCountInDecimal)
{
    // The cases sit on carries: 09 must become 10, not a hexadecimal 0A, and the leading zero
    // stays below 10.
    const std::pair<const char*, const char*> cases[] = {{"01", "02"}, {"09", "10"}, {"19", "20"}, {"89", "90"}, {"98", "99"}};
    for (const auto& [key, next] : cases)
        EXPECT_EQ(DeviceRecordStore::nextDeviceKey(key), next) << key;
}

TEST(DeviceRecordStore, PaddingAndUnpadding)
{
    // Values are filled with zeros on the right to 32 characters, and longer ones are cut to 32.
    EXPECT_EQ(DeviceRecordStore::padDeviceValue("abc"), "abc" + QString(29, '0'));
    EXPECT_EQ(DeviceRecordStore::padDeviceValue(QString(40, 'x')), QString(32, 'x'));
    EXPECT_EQ(DeviceRecordStore::unpadDeviceValue("5." + QString(30, '0')), "5.");
    // Unpadding strips zeros from the right, but a text made only of zeros keeps one so that it
    // still reads as a number.
    EXPECT_EQ(DeviceRecordStore::unpadDeviceValue("0000"), "0");
    EXPECT_EQ(DeviceRecordStore::unpadDeviceValue("#1.7.9#12#" + QString(22, '0')), "#1.7.9#12#");
    EXPECT_EQ(DeviceRecordStore::unpadDeviceValue(""), "");
    EXPECT_EQ(DeviceRecordStore::makeWriteCommand("05", "abc"), "WRITE05:abc" + QString(29, '0') + ":END");
}

TEST(DeviceRecordStore, NumbersSurviveThePadding)
{
    // The closing dot stops unpadding from eating digits that belong to the value: "1e+10" without
    // it would come back as "1e+1". Texts such as "0.5" need none, as they end in a non-zero
    // decimal.
    const std::pair<double, const char*> cases[] = {
        {5, "5."}, {0.5, "0.5"}, {-3, "-3."}, {1234567, "1.23457e+06."}, {0.0001, "0.0001"}, {0.00001, "1e-05."}, {1e10, "1e+10."}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(DeviceRecordStore::formatDeviceNumber(value), text) << value;
        const QString stored = DeviceRecordStore::padDeviceValue(DeviceRecordStore::formatDeviceNumber(value));
        // Six significant digits are kept, so the tolerance is relative: 1234567 returns as
        // 1234570, off by 3 where about 12 is allowed.
        EXPECT_NEAR(DeviceRecordStore::parseDeviceNumber(DeviceRecordStore::unpadDeviceValue(stored)), value,
                    std::abs(value) * 1e-5)
            << value;
    }
    EXPECT_EQ(DeviceRecordStore::parseDeviceNumber("7abc"), 7);
    EXPECT_EQ(DeviceRecordStore::parseDeviceNumber("abc"), 0);
    // Half values are 16 characters wide, so two of them fill one record.
    EXPECT_EQ(DeviceRecordStore::halfValueNumber(0.25), "0.25" + QString(12, '0'));
    EXPECT_EQ(DeviceRecordStore::halfValueNumber(-12.5), "-12.5" + QString(11, '0'));
}

TEST(DeviceRecordStore, WritesFailOnErrorAndSilence)
{
    const std::pair<const char*, int> cases[] = {{"ok", 0}, {"ERROR", 1}, {"", 1}, {"ok<br>[MSG:stored]", 0}};
    for (const auto& [reply, result] : cases) {
        QStringList sent;
        DeviceRecordStore store([&](const QString& command) {
            sent.append(command);
            return QString(reply);
        });
        QString key = "07";
        EXPECT_EQ(store.writeDeviceNumber(2.5, key), result) << reply;
        // Moving on after a failure as well keeps later values in their own records.
        EXPECT_EQ(key, "08") << "the key moves on whatever the reply";
        EXPECT_EQ(sent, QStringList{"WRITE07:2.5" + QString(29, '0') + ":END"});
    }
}

TEST(DeviceRecordStore, ReadsCheckTheValue)
{
    const QString value = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    // What counts is the text between the first colon and the next one or the end: it must be
    // exactly 32 characters. A missing ":END" is therefore accepted, but "<br>ok" directly after
    // the value makes it 38 and fails.
    const std::pair<QString, bool> cases[] = {
        {"READ05:" + value + ":END<br>ok", true},
        {"READ05:" + value, true},
        {"READ05:Default:END<br>ok", false},
        {"READ05:" + value.left(31) + ":END<br>ok", false},
        {"ERROR", false},
        {"", false},
        {"no delimiter", false},
        {"READ05:" + value + "<br>ok", false},
    };
    for (const auto& [reply, ok] : cases) {
        QString asked;
        DeviceRecordStore store([&](const QString& command) {
            asked = command;
            return reply;
        });
        QString key = "05";
        QString text = "untouched";
        EXPECT_EQ(store.readDeviceValue(key, text), ok ? 0 : 1) << reply.toStdString();
        EXPECT_EQ(asked, "READ05:");
        EXPECT_EQ(key, "06");
        // On failure the output argument keeps its earlier content, so callers must look at the
        // return value.
        EXPECT_EQ(text, ok ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345" : "untouched");
    }
}

TEST(DeviceRecordStore, FieldsOfPairOffsetAndTimeRecords)
{
    QString reply;
    DeviceRecordStore store([&](const QString&) { return reply; });
    QString key = "10";
    reply = "R:" + DeviceRecordStore::halfValueNumber(0.25) + DeviceRecordStore::halfValueNumber(-12.5) + ":";
    double first = 0, second = 0;
    ASSERT_EQ(store.readDevicePair(key, first, second), 0);
    EXPECT_EQ(first, 0.25);
    EXPECT_EQ(second, -12.5);

    // The five fields have fixed widths of 16, 3, 3, 5 and 5, together 32, with no separators
    // between them.
    reply = "R:" + DeviceRecordStore::padDeviceValue("0.01", 16) + "2.0" + "6.0" + "1.500" + "-2.50:";
    double values[5] = {};
    ASSERT_EQ(store.readDeviceOffsetRecord(key, values), 0);
    EXPECT_EQ(values[0], 0.01);
    EXPECT_EQ(values[1], 2.0);
    EXPECT_EQ(values[2], 6.0);
    EXPECT_EQ(values[3], 1.5);
    EXPECT_EQ(values[4], -2.5);

    // Twelve characters of time and four zeros fill the first half; the number takes the second
    // half.
    reply = "R:202612170930" "0000" + DeviceRecordStore::padDeviceValue("1.", 16) + ":";
    QString time;
    double plate = 0;
    ASSERT_EQ(store.readDeviceTimeRecord(key, time, plate), 0);
    EXPECT_EQ(time, "202612170930");
    EXPECT_EQ(plate, 1.0);
    // Three reads moved the key from 10 to 13: one step per record, however many fields it holds.
    EXPECT_EQ(key, "13");
}
