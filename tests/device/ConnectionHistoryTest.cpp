// The connection history: its order, its limit of five and what it accepts from its file.
#include "device/discovery/ConnectionHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vg::device::ConnectionHistory;

namespace {

// Returns the path of a file that is already written: it is closed when the local QFile goes,
// before a history can read it.
QString writeFile(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath(QStringLiteral("conf/NetConnectHistory.json"));
    // Opening a file for writing does not create its folder.
    QDir().mkpath(dir.filePath(QStringLiteral("conf")));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

} // namespace

TEST(ConnectionHistory, KeepsTheFiveMostRecentFirstAndWritesOnlyChanges)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, R"({"ipList":["10.0.0.1","10.0.0.2","10.0.0.3","10.0.0.4","10.0.0.5"]})");
    ConnectionHistory history(path);

    // The entries are already in memory. With the file gone, its mere existence shows whether
    // record() wrote anything.
    QFile::remove(path);
    EXPECT_FALSE(history.record(QStringLiteral("10.0.0.1")));
    EXPECT_FALSE(QFile::exists(path)) << "a connection to the first entry writes nothing";

    // A known address moves to the front and the others keep their order, so nothing is dropped.
    EXPECT_TRUE(history.record(QStringLiteral("10.0.0.3")));
    EXPECT_EQ(history.entries(), QStringList({"10.0.0.3", "10.0.0.1", "10.0.0.2", "10.0.0.4", "10.0.0.5"}));

    EXPECT_TRUE(history.record(QStringLiteral("10.0.0.9")));
    const QStringList expected{"10.0.0.9", "10.0.0.3", "10.0.0.1", "10.0.0.2", "10.0.0.4"};
    EXPECT_EQ(history.entries(), expected);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\n    \"ipList\"")) << "indented form";
    const QJsonObject written = QJsonDocument::fromJson(text).object();
    EXPECT_EQ(written.keys(), QStringList{"ipList"});
    EXPECT_EQ(ConnectionHistory(path).entries(), expected);
    // Only the bits of group and others are masked out and must be 0; the owner's are not checked.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              0)
        << "the addresses are the user's alone";
}

TEST(ConnectionHistory, ReadsOnlyAddressLiteralsAndAtMostFive)
{
    const struct
    {
        QByteArray file;
        QStringList entries;
    } cases[] = {
        {R"({"ipList":["1.1.1.1","1.1.1.2","1.1.1.3","1.1.1.4","1.1.1.5","1.1.1.6","1.1.1.7"]})",
         {"1.1.1.1", "1.1.1.2", "1.1.1.3", "1.1.1.4", "1.1.1.5"}},
        {R"({"ipList":null})", {}},
        {R"({"ipList":42})", {}},
        {R"({"ipList":"127.0.0.2"})", {}},
        {R"({"ipList":["engraver.example","127.0.0.2; reboot","",7,null,{},"::1","127.0.0.2","127.0.0.2"]})",
         {"::1", "127.0.0.2"}},
        {R"({"ipList":[")" + QByteArray(5000, '1') + R"("]})", {}},
        {R"(["127.0.0.2"])", {}},
        {"not json", {}},
        {R"({"other":["127.0.0.2"]})", {}},
        {R"({"ipList":["127.0.0.2"],"padding":")" + QByteArray(70000, ' ') + R"("})", {}},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        // The message shows only the first 80 bytes, as two of the cases are thousands of bytes
        // long.
        EXPECT_EQ(ConnectionHistory(writeFile(dir, c.file)).entries(), c.entries) << c.file.left(80).constData();
    }
    EXPECT_TRUE(ConnectionHistory(QStringLiteral("/nonexistent/NetConnectHistory.json")).entries().isEmpty());
}
