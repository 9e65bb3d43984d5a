#pragma once
// The serial line to one engraver, served on a thread of its own so that the controller's small
// receive buffer stays fed whatever the GUI thread is doing. It owns the port, splits the
// incoming bytes into lines, keeps every line it writes counted in a StreamWindow until the
// controller acknowledges it, and streams a program (job or framing pass) through that window.
// All public slots are meant to be called through queued invocations from the owner's thread.
#include "device/serial/PortWriter.h"
#include "device/serial/ProgramCursor.h"
#include "device/serial/SerialPortEnumerator.h"
#include "device/serial/StatusReport.h"
#include "device/serial/StreamWindow.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QVector>
#include <deque>
#include <optional>

class QSerialPort;

namespace vg::device {

class SerialLink : public QObject
{
    Q_OBJECT
public:
    explicit SerialLink(QObject* parent = nullptr);
    ~SerialLink() override;

public slots:
    // Opens the port at 115200 8N1 without flow control; closes it first when open.
    bool open(const QString& portName, bool raiseDtr);
    void close();
    // Request text: every "\n"-ended piece is a line queued under the window; the real-time bytes
    // in it (? ! ~ 0x18) go out at once. bypassHold lets it out while the line is held.
    void writeText(const QByteArray& text, bool bypassHold);
    // A program streamed through the window from its buffers, its parts one after another and
    // counted as one; the mode says how the window is sized, and limitCap (bytes, 0: none)
    // narrows it for this program.
    void startProgram(const QVector<GcodeProgram>& parts, int windowMode, int limitCap = 0);
    // Sends no further program lines; those in flight are still counted until acknowledged.
    void stopProgram();
    // Held (lid open): neither program lines nor queued requests go out, except bypassing ones.
    void setHeld(bool held);
    // Raw (a firmware transfer owns the line): what arrives goes out whole as rawReceived once it
    // holds a line end, queued requests wait, and nothing is counted.
    void setRaw(bool raw);
    // Bytes written as they are, outside the window.
    void writeRaw(const QByteArray& bytes);

signals:
    // Each reaches the owner's thread by a queued connection, released on the link just before
    // (app/shell/ThreadHandOver.h) for the receiver to acquire.

    // Lines for the owner (trimmed, "<" and ">" read as "[" and "]"), each with its status report
    // read here (empty for another line), and the program's count of acknowledged lines.
    // Acknowledgements of program lines are counted here, not forwarded.
    void received(const QStringList& lines, const QVector<vg::device::StatusReport>& reports, int programDone);
    // What arrived while raw.
    void rawReceived(const QByteArray& bytes);
    // The port reported an error; a lost device (unplugged, hung up) is reported once, as
    // ResourceError or DeviceNotFoundError, and the port closes. Read errors the line recovers
    // from are only logged.
    void portError(int error);

private:
    struct Pending
    {
        QByteArray bytes;
        int cost = 0;
        bool bypassHold = false;
    };

    void onReadyRead();
    void onPortError(int error);
    // Drops what waits of a line longer than any reply, and says so now and then.
    void dropEndlessLine();
    void pump();
    // Queued for the port; true when something was. flushOut sends what is queued.
    bool queueOut(const char* bytes, qint64 size);
    void flushOut();
    void writeNow(const QByteArray& bytes);
    void afterSoftReset();
    // A plain "ok" that acknowledges a program line, counted without making a string of it.
    bool countProgramOk(const char* line, qint64 length);
    // Takes the oldest line in flight off the window and counts it when it was the program's.
    std::optional<StreamWindow::Entry> acknowledgeOldest();
    bool handleLine(const QString& line, QStringList& forward);

    QSerialPort* m_port = nullptr;
    PortWriter m_writer;
    // Keeps discovery away from the port while it is open here.
    PortClaim m_claim;
    StreamWindow m_window;
    std::deque<Pending> m_queue;
    ProgramCursor m_program;
    int m_programNext = 0;
    int m_programDone = 0;
    // Tells this program's acknowledgements from those of an earlier one still in flight.
    int m_programGeneration = 0;
    bool m_programActive = false;
    bool m_held = false;
    bool m_raw = false;
    bool m_awaitingBanner = false;
    int m_carryCost = 0;
    // Read errors since the last bytes arrived.
    int m_emptyReadErrors = 0;
    // The device was lost; the port closes on the next turn of the loop.
    bool m_lost = false;
    int m_reportedDone = 0;
    QElapsedTimer m_sinceProgress;
    // Bytes without a line end dropped since the last log line about them, which come at most
    // once per interval however fast a peer floods.
    qint64 m_droppedUnlogged = 0;
    QElapsedTimer m_sinceDropLog;
    // One incoming line at a time, read into the same bytes.
    QByteArray m_incoming;
};

} // namespace vg::device
