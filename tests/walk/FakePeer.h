#pragma once
// A fake peer as a newcomer starts it by hand, ended with the test.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

namespace programwalk {

class FakePeer
{
public:
    explicit FakePeer(const QString& program, const QStringList& arguments = {})
    {
        process.setProgram(QStringLiteral(SCORVANE_BINARY_DIR "/tests/fakes/") + program);
        process.setArguments(arguments);
        process.start();
    }
    ~FakePeer()
    {
        process.kill();
        process.waitForFinished(5000);
    }
    // Its first line, which says where it listens; empty when it could not listen.
    QString firstLine(int waitMs)
    {
        if (!QTest::qWaitFor([this] { return process.canReadLine() || process.state() == QProcess::NotRunning; }, waitMs))
            return {};
        return QString::fromUtf8(process.readLine()).trimmed();
    }
    // A line typed into its terminal.
    void type(const QByteArray& line) { process.write(line + '\n'); }

private:
    QProcess process;
};

} // namespace programwalk
