/*
 * Gives the G-code tests a machine made of parts they can swap. useDevice, useConnection and
 * setKit change what the fixture holds, and machine() combines these with the rotary diameter read
 * statically from WkGCode. followMachine makes a writer ask for that result again later instead of
 * keeping one copy. The diameter outlives the fixture, so SetUp and TearDown both zero it. The
 * free functions at the end measure a finished program and build a small fill path.
 */
#include "GcodeTestSupport.h"

#include "device/Device.h"
#include "device/IDeviceBase.h"
#include "device/MachineReading.h"
#include "device/SerialPortDevice.h"
#include "document/VgJobItem.h"
#include "gcode/WkGCode.h"

#include <QRegularExpression>

namespace gcodeTestSupport {

class FakeConnection : public vg::device::SerialPortDevice
{
public:
    FakeConnection(int kind, int deviceType)
        : SerialPortDevice(nullptr, deviceType, vg::device::DeviceInfo()), m_kind(kind)
    {
    }
    vg::device::ConnectionKind connectionKind() const override { return static_cast<vg::device::ConnectionKind>(m_kind); }

private:
    int m_kind;
};

// A serial connection without a state object: what each test starts from.
vg::device::IDeviceBase* plainConnection()
{
    // One instance serves all tests and is not theirs to delete, which is why machine() passes it
    // on without storing it in m_connection.
    static FakeConnection connection(2, 0);
    return &connection;
}

} // namespace gcodeTestSupport

void GcodeGlobalsTest::SetUp()
{
    setKit(0);
    WkGCode().setRotateD(0.0);
}

void GcodeGlobalsTest::TearDown()
{
    // The connection goes first because it was handed m_device in useConnection.
    delete m_connection;
    m_connection = nullptr;
    delete m_device;
    m_device = nullptr;
    setKit(0);
    WkGCode().setRotateD(0.0);
}

Device* GcodeGlobalsTest::useDevice(int deviceType)
{
    // useConnection hands over whichever device is current when it runs, so a test that wants a
    // particular model calls this before it.
    delete m_device;
    m_device = new Device;
    m_device->setDeviceType(deviceType);
    return m_device;
}

void GcodeGlobalsTest::setKit(int kit)
{
    m_kit = kit;
}

vg::device::IDeviceBase* GcodeGlobalsTest::useConnection(int connectionKind, int deviceType)
{
    if (!m_device)
        useDevice(deviceType);
    auto* connection = new gcodeTestSupport::FakeConnection(connectionKind, deviceType);
    connection->setDevice(m_device);
    delete m_connection;
    m_connection = connection;
    return connection;
}

MachineSetup GcodeGlobalsTest::machine() const
{
    const vg::device::IDeviceBase* connection = m_connection ? m_connection : gcodeTestSupport::plainConnection();
    return vg::device::machineFor(m_device, connection, m_kit, WkGCode::getRotateD());
}

void GcodeGlobalsTest::followMachine(WkGCode& gcode) const
{
    gcode.setMachineSource([this] { return machine(); });
}

qint64 relativeSum(const QStringList& program, QChar axis)
{
    static const QRegularExpression word(QStringLiteral("([A-Z])(-?)(\\d*)(?:\\.(\\d*))?"));
    qint64 sum = 0;
    bool relative = false;
    for (const QString& line : program) {
        if (line.startsWith(QLatin1Char(';')))
            continue;
        auto words = word.globalMatch(QString(line).remove(QLatin1Char(' ')));
        while (words.hasNext()) {
            const QRegularExpressionMatch m = words.next();
            const QChar letter = m.captured(1).at(0);
            if (letter == QLatin1Char('G') && m.captured(3) == QLatin1String("91"))
                relative = true;
            else if (letter == QLatin1Char('G') && m.captured(3) == QLatin1String("90"))
                relative = false;
            // The mode carries over from line to line, and words met before the first G91 do not
            // count.
            if (!relative || letter != axis)
                continue;
            // Decimal digits to whole units, without a binary fraction on the way.
            const qint64 units = m.captured(3).toLongLong() * 100000 + m.captured(4).leftJustified(5, QLatin1Char('0')).toLongLong();
            // The sign is captured apart from the digits, so X-0.5 keeps its minus: 0 and 50000
            // give -50000. X1.25 gives 100000 + 25000 = 125000. Words may have five decimals at
            // most, as the padding does not cut longer ones.
            sum += m.captured(2).isEmpty() ? units : -units;
        }
    }
    return sum;
}

VgJobItem hatchRows(VgLayer* layer)
{
    VgJobItem hatch;
    hatch.layer = layer;
    hatch.path.moveTo(0, 0);
    hatch.path.lineTo(10, 0);
    // With both control points at x = 11 the turn swings out to x = 10.75 halfway.
    hatch.path.cubicTo(QPointF(11, 0), QPointF(11, 0.1), QPointF(10, 0.1));
    hatch.path.lineTo(0, 0.1);
    return hatch;
}
