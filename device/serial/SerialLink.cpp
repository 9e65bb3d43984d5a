#include "device/serial/SerialLink.h"

#include "app/shell/ThreadHandOver.h"
#include "device/serial/ExchangeReply.h"

#include <QDebug>
#include <QSerialPort>
#include <QTimer>

#include <algorithm>
#include <string_view>

namespace vg::device {

namespace {

// A controller line longer than this without a line end is garbage, not a reply.
constexpr qint64 maxLineBytes = 64 * 1024;
constexpr int bannerWaitMs = 3000;
constexpr int progressIntervalMs = 20;
// A flooding peer gets one log line about its dropped bytes this often.
constexpr qint64 dropLogIntervalMs = 5000;
constexpr int requestTag = -1;
constexpr int partOfProgramLineTag = -2;
// A line that hung up (cable pulled) reads as end of file on every wake-up, which the port reports
// as a read error each time and only rarely as the lost resource; this many in a row with nothing
// read in between is the lost line.
constexpr int hungUpReadErrors = 3;

bool isRealtimeByte(char c)
{
    return c == '?' || c == '!' || c == '~' || c == 0x18;
}


bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

SerialLink::SerialLink(QObject* parent)
    : QObject(parent), m_writer([this](int error) { onPortError(error); })
{
    qRegisterMetaType<QVector<vg::device::StatusReport>>();
}

SerialLink::~SerialLink()
{
    delete m_port;
}

bool SerialLink::open(const QString& portName, bool raiseDtr)
{
    if (!m_port) {
        m_port = new QSerialPort(this);
        QObject::connect(m_port, &QSerialPort::readyRead, this, &SerialLink::onReadyRead);
    }
    QObject::disconnect(m_port, &QSerialPort::errorOccurred, this, nullptr);
    if (m_port->isOpen())
        m_port->close();
    m_port->setPortName(portName);
    m_port->setBaudRate(QSerialPort::Baud115200);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    m_window = StreamWindow();
    m_queue.clear();
    m_programActive = false;
    m_held = false;
    m_raw = false;
    m_awaitingBanner = false;
    m_carryCost = 0;
    m_emptyReadErrors = 0;
    m_lost = false;
    const bool opened = m_port->open(QIODevice::ReadWrite);
    m_writer.attach(m_port);
    m_claim = opened ? claimSerialPort(portName) : PortClaim();
    // A terminal without modem lines (a USB bridge without DTR, a pseudo-terminal) still works.
    if (opened && raiseDtr && !m_port->setDataTerminalReady(true))
        qDebug() << "DTR not supported on" << portName;
    m_port->clearError();
    QObject::connect(m_port, &QSerialPort::errorOccurred, this,
                     [this](QSerialPort::SerialPortError error) { onPortError(error); });
    return opened;
}

void SerialLink::close()
{
    if (m_port && m_port->isOpen()) {
        m_port->clear();
        m_port->clearError();
        m_port->close();
    }
    m_writer.attach(nullptr);
    m_claim.reset();
    m_window.clear();
    m_queue.clear();
    stopProgram();
    m_awaitingBanner = false;
}

void SerialLink::writeText(const QByteArray& text, bool bypassHold)
{
    QByteArray immediate;
    QByteArray line;
    for (const char c : text) {
        if (isRealtimeByte(c)) {
            immediate.append(c);
            if (c == '?')
                m_window.pollSent();
            if (c == 0x18) {
                writeNow(immediate);
                immediate.clear();
                afterSoftReset();
            }
            continue;
        }
        line.append(c);
        if (c == '\n') {
            m_queue.push_back({line, line.size() + m_carryCost, bypassHold});
            m_carryCost = 0;
            line.clear();
        }
    }
    writeNow(immediate);
    if (!line.isEmpty()) {
        // A piece without a line end gets no reply of its own; its bytes count with the next line.
        m_queue.push_back({line, 0, bypassHold});
        m_carryCost += line.size();
    }
    pump();
}

void SerialLink::startProgram(const QVector<GcodeProgram>& parts, int windowMode, int limitCap)
{
    m_window.setMode(static_cast<WindowMode>(windowMode));
    m_window.setLimitCap(limitCap);
    m_program = ProgramCursor(parts);
    ++m_programGeneration;
    m_programNext = 0;
    m_programDone = 0;
    m_reportedDone = 0;
    m_programActive = true;
    m_sinceProgress.start();
    pump();
}

void SerialLink::stopProgram()
{
    // Lines in flight stay counted; the program's text is no longer needed.
    m_programActive = false;
    m_window.setLimitCap(0);
    m_program = ProgramCursor();
    m_programNext = m_programDone = m_reportedDone = 0;
}

void SerialLink::setHeld(bool held)
{
    m_held = held;
    pump();
}

void SerialLink::setRaw(bool raw)
{
    if (raw == m_raw)
        return;
    m_raw = raw;
    // Acknowledgements of the lines in flight go to the transfer, or were eaten by it.
    m_window.clear();
    if (!raw) {
        if (m_port)
            onReadyRead();
        pump();
    }
}

void SerialLink::writeRaw(const QByteArray& bytes)
{
    writeNow(bytes);
}

void SerialLink::afterSoftReset()
{
    // The controller empties its buffer and ignores what arrives before its banner.
    m_window.clear();
    m_queue.clear();
    m_carryCost = 0;
    stopProgram();
    m_awaitingBanner = true;
    QTimer::singleShot(bannerWaitMs, this, [this] {
        if (!m_awaitingBanner)
            return;
        m_awaitingBanner = false;
        pump();
    });
}

void SerialLink::pump()
{
    if (!m_port || !m_port->isOpen() || m_awaitingBanner || m_raw)
        return;
    bool wrote = false;
    while (!m_queue.empty()) {
        const Pending& next = m_queue.front();
        if (m_held && !next.bypassHold) {
            qInfo() << "request held back while the lid is open:" << next.bytes.trimmed();
            m_queue.pop_front();
            continue;
        }
        if (!m_window.canSend(next.cost))
            break;
        wrote = queueOut(next.bytes.constData(), next.bytes.size()) || wrote;
        if (next.bytes.endsWith('\n'))
            m_window.sent(next.cost, requestTag);
        m_queue.pop_front();
    }
    // Program lines go out from the program's buffer as they lie there.
    while (m_programActive && !m_held && m_queue.empty() && !m_program.atEnd()) {
        const std::string_view bytes = m_program.line();
        const int size = static_cast<int>(bytes.size());
        if (!m_window.canSend(size))
            break;
        // A program line that holds several lines gets one reply for each.
        int start = 0;
        for (size_t end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n', size_t(start))) {
            const bool last = int(end) == size - 1;
            m_window.sent(int(end) + 1 - start, last ? m_programNext : partOfProgramLineTag, m_programGeneration);
            start = int(end) + 1;
        }
        wrote = queueOut(bytes.data(), size) || wrote;
        m_program.next();
        ++m_programNext;
    }
    if (wrote)
        flushOut();
}

bool SerialLink::queueOut(const char* bytes, qint64 size)
{
    if (size == 0 || !m_port || !m_port->isOpen() || !m_writer.isAttached())
        return false;
    m_writer.queue(bytes, size);
    return true;
}

void SerialLink::flushOut()
{
    // Out now rather than on the next turn of the loop: the controller's buffer drains in milliseconds.
    m_writer.flush();
}

void SerialLink::writeNow(const QByteArray& bytes)
{
    if (queueOut(bytes.constData(), bytes.size()))
        flushOut();
}

bool SerialLink::countProgramOk(const char* line, qint64 length)
{
    if (length != 2 || line[0] != 'o' || line[1] != 'k' || m_awaitingBanner)
        return false;
    const StreamWindow::Entry* oldest = m_window.oldest();
    if (!oldest || oldest->tag == requestTag)
        return false;
    acknowledgeOldest();
    return true;
}

std::optional<StreamWindow::Entry> SerialLink::acknowledgeOldest()
{
    StreamWindow::Entry entry;
    if (!m_window.acknowledge(&entry))
        return std::nullopt;
    if (entry.tag >= 0 && entry.owner == m_programGeneration && m_programActive)
        m_programDone = entry.tag + 1;
    return entry;
}

bool SerialLink::handleLine(const QString& line, QStringList& forward)
{
    if (line.contains(QLatin1String("Grbl"))) {
        // The controller restarted: whatever it held is gone.
        m_window.clear();
        m_awaitingBanner = false;
        stopProgram();
        forward.append(line);
        return true;
    }
    if (ExchangeReply::endsReply(line)) {
        if (m_awaitingBanner)
            return false;
        const std::optional<StreamWindow::Entry> entry = acknowledgeOldest();
        const bool programAck = entry && entry->tag != requestTag;
        if (!programAck || !line.startsWith(QLatin1String("ok"), Qt::CaseInsensitive))
            forward.append(line);
        return true;
    }
    forward.append(line);
    return false;
}

void SerialLink::onReadyRead()
{
    m_emptyReadErrors = 0;
    if (m_raw) {
        if (m_port && m_port->canReadLine()) {
            VG_TSAN_RELEASE(this);
            emit rawReceived(m_port->readAll());
        }
        return;
    }
    QStringList forward;
    QVector<StatusReport> reports;
    bool changed = false;
    // Sized once: a longer line comes in pieces, garbage either way.
    if (m_incoming.size() != maxLineBytes + 1)
        m_incoming = QByteArray(int(maxLineBytes) + 1, '\0');
    while (m_port && m_port->canReadLine()) {
        const qint64 read = m_port->readLine(m_incoming.data(), m_incoming.size());
        const char* begin = m_incoming.constData();
        const char* end = begin + std::max<qint64>(read, 0);
        while (begin < end && isBlank(*begin))
            ++begin;
        while (end > begin && isBlank(end[-1]))
            --end;
        if (begin == end)
            continue;
        if (countProgramOk(begin, end - begin)) {
            changed = true;
            continue;
        }
        const QByteArray raw(begin, int(end - begin));
        StatusReport report;
        if (raw.startsWith('<')) {
            report = StatusReport::read(QString::fromLatin1(raw));
            m_window.report(report.freeBytes);
        }
        QString line = QString::fromUtf8(raw);
        line.replace(QLatin1Char('<'), QLatin1Char('[')).replace(QLatin1Char('>'), QLatin1Char(']'));
        const int forwarded = forward.size();
        changed = handleLine(line, forward) || changed;
        if (forward.size() > forwarded)
            reports.append(report);
    }
    if (m_port && !m_port->canReadLine() && m_port->bytesAvailable() > maxLineBytes)
        dropEndlessLine();
    if (changed)
        pump();
    const bool programEnded = m_programDone == m_program.lineCount() && m_programDone != m_reportedDone;
    const bool progressDue = m_programDone != m_reportedDone
                             && (programEnded || m_sinceProgress.elapsed() >= progressIntervalMs);
    if (!forward.isEmpty() || progressDue) {
        m_reportedDone = m_programDone;
        m_sinceProgress.restart();
        VG_TSAN_RELEASE(this);
        emit received(forward, reports, m_programDone);
        // The receiver may be done with the lines already: this thread then frees what it read.
        VG_TSAN_ACQUIRE(this);
    }
}

void SerialLink::dropEndlessLine()
{
    m_droppedUnlogged += m_port->bytesAvailable();
    m_port->readAll();
    if (m_sinceDropLog.isValid() && m_sinceDropLog.elapsed() < dropLogIntervalMs)
        return;
    qWarning() << "serial line: dropped" << m_droppedUnlogged << "bytes without a line end";
    m_droppedUnlogged = 0;
    m_sinceDropLog.start();
}

void SerialLink::onPortError(int error)
{
    // Once the line is lost, the port's further complaints until it closes say nothing new.
    if (error == QSerialPort::NoError || !m_port || m_lost)
        return;
    if (error == QSerialPort::ReadError) {
        // Nothing was lost: the bytes wait in the port. Either the line reads again, or it has hung
        // up and this ends as the lost line, which is what the user is told.
        if (++m_emptyReadErrors < hungUpReadErrors) {
            qDebug() << "serial line: read error" << m_emptyReadErrors << "of" << hungUpReadErrors;
            m_port->clearError();
            return;
        }
        error = QSerialPort::ResourceError;
    }
    if (error == QSerialPort::ResourceError || error == QSerialPort::DeviceNotFoundError) {
        m_lost = true;
        // Closing from inside the port's own signal is left to the next turn of the loop.
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        stopProgram();
    } else {
        m_port->clearError();
    }
    VG_TSAN_RELEASE(this);
    emit portError(error);
}

} // namespace vg::device
