/*
 * Exercises the logger through a real file and its text helpers directly. The fixture starts a
 * logger on a temporary folder; a test then sends messages through Qt's macros, or straight
 * through Logger::log, and reads the day's file back as one string. Reading shuts the logger down
 * first, so whatever a test wants in the file has to be logged before that. The LoggerText tests
 * need no file: they pass strings to the layout, drop, lambda and address functions and compare
 * the results.
 */
#include "app/shell/Logger.h"
#include "app/shell/ProgramConfig.h"
#include "tests/FileModes.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <thread>

namespace {

// One logger a process: each test runs in its own process under CTest.
class LoggerFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        logFolder = folder.path() + "/Logs";
        vg::util::applyProgramArguments({}); // the echo decision reads the switches from the registry
        log.init(true, logFolder);
    }

    // Ends logging for this test: the queue is written out only by the shutdown, so messages must
    // be sent, and writer threads joined, before the call.
    QString fileText()
    {
        log.shutdown(); // drains the queue
        QFile file(logFolder + "/vnx_" + QDate::currentDate().toString("yyyy-MM-dd") + ".log");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        return QString::fromUtf8(file.readAll());
    }

    // Declared before the logger because members are destroyed in reverse order: the logger goes
    // first, then the folder that holds its file.
    QTemporaryDir folder;
    QString logFolder;
    Logger log;
};

} // namespace

TEST_F(LoggerFile, dailyFileLayoutAndLevels)
{
    // Expected to be missing from the file: the four lines counted below are the path line from
    // init and the three messages after this one.
    qDebug() << "debug-only";
    qInfo("info line");
    qWarning("warn line");
    qCritical("critical line");
    const QStringList lines = fileText().split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith("[I] ensure path: " + logFolder)) << lines[0].toStdString();
    const QRegularExpression layout(R"(^\[\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\] \[T\d+\] \[([A-Z])\] (.*)$)");
    const QStringList expected[] = {{"I", "info line"}, {"W", "warn line"}, {"C", "critical line"}};
    for (int i = 0; i < 3; ++i) {
        const auto match = layout.match(lines[i + 1]);
        ASSERT_TRUE(match.hasMatch()) << lines[i + 1].toStdString();
        EXPECT_EQ(match.captured(1), expected[i][0]);
        EXPECT_EQ(match.captured(2), expected[i][1]);
    }
}

TEST_F(LoggerFile, noiseIsDroppedAndLambdaNamesStripped)
{
    // The match is on case: "is deprecated" drops its line, while "Deprecated" with a capital
    // stays.
    qWarning("a Binding loop detected");
    qWarning("this is deprecated");
    qWarning("Deprecated with a capital");
    qWarning("QML Settings: gone");
    qWarning("X::<lambda_zq>::operator () failed");
    const QString text = fileText();
    EXPECT_FALSE(text.contains("Binding loop"));
    EXPECT_FALSE(text.contains("is deprecated"));
    EXPECT_FALSE(text.contains("QML Settings"));
    EXPECT_TRUE(text.contains("Deprecated with a capital"));
    EXPECT_TRUE(text.contains("[W] X failed\r\n"));
}

TEST_F(LoggerFile, isItsOwnersAloneAndHoldsNoUrlQuery)
{
    qWarning("fetch https://cloud.example/f.vnx?token=t0k3n&x=1 failed");
    // Enters without a Qt macro, so the hiding must work on this way in too. The query ends at the
    // space, which keeps "done" readable.
    Logger::log(__FILE__, __LINE__, "f", 2, std::string("GET http://h/p?code=c0de done"));
    const QString text = fileText();
    EXPECT_TRUE(text.contains("fetch https://cloud.example/f.vnx?(hidden) failed")) << text.toStdString();
    EXPECT_TRUE(text.contains("GET http://h/p?(hidden) done")) << text.toStdString();
    EXPECT_FALSE(text.contains("t0k3n"));
    EXPECT_FALSE(text.contains("c0de"));
    EXPECT_EQ(fileModeBits(logFolder), 0700);
    EXPECT_EQ(fileModeBits(logFolder + "/vnx_" + QDate::currentDate().toString("yyyy-MM-dd") + ".log"), 0600);
}

TEST_F(LoggerFile, recordsFromTwoThreadsStayWhole)
{
    auto writer = [](char tag) {
        for (int i = 0; i < 200; ++i)
            qWarning("%c-%03d-%s", tag, i, QByteArray(40, tag).constData());
    };
    std::thread a(writer, 'a'), b(writer, 'b');
    a.join();
    b.join();
    const QStringList lines = fileText().split("\r\n", Qt::SkipEmptyParts);
    // Two writers of 200 lines each and the path line from init make 401.
    EXPECT_EQ(lines.size(), 401);
    // The \1 ties the forty filler letters to the tag, so a line mixed from both threads does not
    // match.
    const QRegularExpression whole(R"(\[W\] ([ab])-\d{3}-(\1){40}$)");
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(whole.match(lines[i]).hasMatch()) << lines[i].toStdString();
}

TEST(LoggerText, consoleLineLayout)
{
    // The letter is optional in the pattern, so a missing one shows up as a wrong letter below and
    // not as a broken layout.
    const QRegularExpression layout(R"(^\[\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\] \[T\d+\] \[(.?)\] hello$)");
    const std::pair<QtMsgType, QString> kinds[] = {
        {QtDebugMsg, "D"}, {QtInfoMsg, "I"}, {QtWarningMsg, "W"}, {QtCriticalMsg, "C"}, {QtFatalMsg, "F"}};
    for (const auto& [type, letter] : kinds) {
        const auto match = layout.match(formatConsoleLine(type, "hello"));
        ASSERT_TRUE(match.hasMatch());
        EXPECT_EQ(match.captured(1), letter);
    }
}

TEST(LoggerText, droppedTextsAreCaseSensitiveSubstrings)
{
    EXPECT_TRUE(isDroppedMessage("x Unsupported media type: y"));
    EXPECT_TRUE(isDroppedMessage("The resource https://a failed"));
    EXPECT_FALSE(isDroppedMessage("binding loop"));
    EXPECT_EQ(stripLambdaNames("a::<lambda_1>::operator ()::<lambda_2>::operator () b"), "a b");
}

TEST(LoggerText, urlQueriesAreHidden)
{
    // A question mark counts only inside an address with a scheme; a fragment, a closing quote and
    // the text after the address are kept.
    const std::pair<QString, QString> cases[] = {
        {"no address here ?a=b", "no address here ?a=b"},
        {"https://h/p", "https://h/p"},
        {"QUrl(\"http://h:80/a/b?t=1#frag\") and vektan://login?code=x", "QUrl(\"http://h:80/a/b?(hidden)#frag\") and vektan://login?(hidden)"},
        {"two: ftp://a?x ws://b/c?y=z end", "two: ftp://a?(hidden) ws://b/c?(hidden) end"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(redactUrlQueries(text).toStdString(), expected.toStdString());
}
