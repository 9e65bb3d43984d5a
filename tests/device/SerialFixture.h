#pragma once
// A Device (or serial connection) on one end of a pseudo-terminal and the fake engraver on the other.
#include "ConnectAndWait.h"
#include "FakeSerialEngraver.h"
#include "device/Device.h"
#include "device/profiles/DeviceConfig.h"
#include "device/IDeviceBase.h"

#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

// Generous: the suite runs on a loaded two-core machine.
constexpr int serialWaitMs = 10000;

// The reply text of one exchange, its lines joined with "<br>"; empty when none came.
inline QString exchanged(Device& device, const QString& command, int timeoutMs = 1000)
{
    std::optional<QString> text;
    QObject context;
    device.exchange(command, timeoutMs, &context, [&text](const vg::device::ExchangeReply& reply) { text = reply.text(); });
    QTest::qWaitFor([&text] { return text.has_value(); }, serialWaitMs);
    return text.value_or(QString());
}

class SerialFixture : public ::testing::Test
{
protected:
    // Starts the fake; the Device is made by connectDevice so that each test can shape both first.
    void startFake(fakes::FakeSerialOptions options = {})
    {
        fake = std::make_unique<fakes::FakeSerialEngraver>(options);
        ASSERT_TRUE(fake->start());
    }

    QString port() const { return QString::fromStdString(fake->portPath()); }

    // The bytes the fake received since the last call.
    std::string takeReceived()
    {
        const std::string all = fake->receivedBytes();
        std::string fresh = all.substr(std::min(all.size(), m_seen));
        m_seen = all.size();
        return fresh;
    }

    // Waits until the fake received bytes ending with tail; returns what came since the last take.
    std::string receivedUntil(const std::string& tail)
    {
        const std::size_t from = m_seen;
        QTest::qWaitFor([&] {
            const std::string all = fake->receivedBytes();
            return all.size() >= from + tail.size() && all.compare(all.size() - tail.size(), tail.size(), tail) == 0;
        }, serialWaitMs);
        return takeReceived();
    }

    // As receivedUntil, without the status polls: a "?" goes out alone whenever the poll falls due,
    // between or even inside the lines of a command.
    std::string commandsUntil(const std::string& tail)
    {
        std::string commands;
        // What came is returned either way; the caller compares it.
        static_cast<void>(QTest::qWaitFor([&] {
            for (const char c : takeReceived())
                if (c != '?')
                    commands += c;
            return commands.size() >= tail.size()
                   && commands.compare(commands.size() - tail.size(), tail.size(), tail) == 0;
        }, serialWaitMs));
        return commands;
    }

    // Waits until the bytes received since the last take hold needle; returns them.
    std::string receivedContaining(const std::string& needle)
    {
        const std::size_t from = m_seen;
        QTest::qWaitFor([&] { return fake->receivedBytes().find(needle, from) != std::string::npos; }, serialWaitMs);
        return takeReceived();
    }

    static bool waitForStatus(const Device& device, int status)
    {
        return QTest::qWaitFor([&] { return device.status() == status; }, serialWaitMs);
    }

    void TearDown() override
    {
        if (fake)
            fake->stop();
    }

    std::unique_ptr<fakes::FakeSerialEngraver> fake;

private:
    std::size_t m_seen = 0;
};

// A Device with a machine profile of its own, connected to the fake by connectDevice.
class DeviceFixture : public SerialFixture
{
protected:
    void connectDevice(const QString& profile = QStringLiteral("Brimlode Vektan Q7"))
    {
        config.setDisplayName(profile);
        device.setConfig(&config);
        ASSERT_TRUE(greet(device, port()));
        takeReceived();
    }

    // A fake whose motion lines take lineUs each, and a Device streaming a job of slow moves to it.
    void startSlowJob(int lineUs, const QStringList& job)
    {
        fakes::FakeSerialOptions options;
        options.lineExecutionUs = lineUs;
        startFake(options);
        connectDevice();
        device.setGCodes(GcodeProgram::fromLines(job));
        device.start();
    }

    DeviceConfig config;
    Device device;
};
