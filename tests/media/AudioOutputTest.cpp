/*
 * Exercises the audio output without sound hardware. A fake backend, installed through a static
 * factory, shares a state struct with the test, so the device list and free space can be set and
 * the writes and open index read back. Frames enter through sendFrameA(), wait as bytes in a queue
 * and leave on update(). The fake has to exist before the output that is to use it; the last test
 * makes none on purpose.
 */
#include "FFmpegPointers.h"
#include "PlayerTestSupport.h"

#include "vg_av/QmlAudioOutput.h"
#include "vg_av/QmlMediaPlayer.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Outputs made while it lives write to a fake device.
class FakeDevice
{
public:
    explicit FakeDevice(QStringList devices = {QStringLiteral("default")})
    {
        state.devices = std::move(devices);
        // The lambda keeps a pointer to this object and hands each backend a pointer to its state.
        // Declare the fake before the outputs, so that it is destroyed after them; this is also
        // why copying is ruled out.
        QmlAudioOutput::setBackendFactory(
            [this](QObject*) { return std::make_unique<mediatest::FakeAudioBackend>(&state); });
    }
    ~FakeDevice() { QmlAudioOutput::setBackendFactory(nullptr); }
    FakeDevice(const FakeDevice&) = delete;
    FakeDevice& operator=(const FakeDevice&) = delete;

    mediatest::FakeAudioBackend::State state;
};

// Silence in 16-bit stereo takes 4 bytes a sample, which is the factor 4 in the byte counts below.
mediatest::FramePtr stereoFrame(int samples)
{
    mediatest::FramePtr frame = mediatest::audioFrame(samples, AV_SAMPLE_FMT_S16, 44100, 2);
    av_samples_set_silence(frame->data, 0, samples, 2, AV_SAMPLE_FMT_S16);
    return frame;
}

} // namespace

TEST(QmlAudioOutput, catchUpTempoGrowsWithTheBacklog)
{
    // The backlog counts samples, and each limit still belongs to the slower step: 8820 samples
    // (0.2 s) give 0.0 and 8821 give 1.2; 88200 give 1.2 and 88201 give 1.5.
    const struct
    {
        double backlog;
        double tempo;
    } cases[] = {{0.2 * 44100, 0.0},  {0.2 * 44100 + 1, 1.2}, {2 * 44100, 1.2},  {2 * 44100 + 1, 1.5},
                 {5 * 44100 + 1, 2.0}, {10 * 44100, 2.0},      {10 * 44100 + 1, 10.0}};
    for (const auto& row : cases)
        EXPECT_EQ(QmlAudioOutput::catchUpTempo(row.backlog, 44100), row.tempo) << row.backlog;
}

TEST(QmlAudioOutput, backlogPlaysFasterAndMoreThanTenSecondsIsDropped)
{
    FakeDevice device;
    device.state.bytesFree = 0; // a device that takes nothing: the queue only grows
    QmlAudioOutput output;
    const mediatest::FramePtr block = stereoFrame(1024);
    ASSERT_TRUE(output.sendFrameA(0, stereoFrame(8820 + 1024).get()));
    ASSERT_TRUE(output.sendFrameA(0, block.get())); // a backlog of exactly 0.2 s: queued as it is
    EXPECT_EQ(output.queuedBytes(), (8820 + 2048) * 4);
    ASSERT_TRUE(output.sendFrameA(0, block.get())); // one sample more: through the tempo changer
    // Unchanged, the block would bring the queue to 11892 samples, or 47568 bytes. How much the
    // tempo changer hands back at once is its own affair, so only the upper bound is tested.
    EXPECT_LT(output.queuedBytes(), (8820 + 3072) * 4);

    ASSERT_TRUE(output.sendFrameA(0, stereoFrame(10 * 44100).get()));
    ASSERT_TRUE(output.sendFrameA(0, block.get())); // above ten seconds: everything waiting goes
    // The block that found the queue too long goes with it: sendFrameA() returned true, yet not
    // even its own 4096 bytes are left.
    EXPECT_EQ(output.queuedBytes(), 0);
    ASSERT_TRUE(output.sendFrameA(0, block.get()));
    EXPECT_EQ(output.queuedBytes(), 1024 * 4) << "the next frame starts from an empty queue";

    output.resetAudio();
    EXPECT_EQ(output.queuedBytes(), 0);
    // Unlike the dropped block above, input that cannot be played is reported with false.
    EXPECT_FALSE(output.sendFrameA(0, nullptr));
    EXPECT_FALSE(output.sendFrameA(0, stereoFrame(0).get()));
    output.setEnabled(false);
    EXPECT_FALSE(output.sendFrameA(0, block.get()));
    EXPECT_EQ(output.queuedBytes(), 0);
}

TEST(QmlAudioOutput, pumpWritesWholePeriodsAndAtLastTheRest)
{
    FakeDevice device;
    QmlAudioOutput output;
    ASSERT_TRUE(output.sendFrameA(0, stereoFrame(1000).get())); // 4000 bytes: two periods and 472 bytes
    // A period is 1764 bytes, that is 441 samples or 10 ms. One update() writes both whole periods
    // and holds back the remaining 4000 - 2 * 1764 = 472 bytes.
    output.update();
    EXPECT_EQ(device.state.writes, (QList<int>{1764, 1764}));
    // The first update() without new sound only waits; the next one in a row writes the short
    // rest.
    output.update();
    EXPECT_EQ(device.state.writes.size(), 2) << "more sound may still come";
    output.update();
    EXPECT_EQ(device.state.writes, (QList<int>{1764, 1764, 472})) << "no sound came: the end is played";
    EXPECT_EQ(output.queuedBytes(), 0);
}

TEST(QmlAudioOutput, devicesIndexVolumeAndFormatAnnouncement)
{
    FakeDevice device({QStringLiteral("default"), QStringLiteral("speakers"), QStringLiteral("headphones")});
    QmlAudioOutput output;
    EXPECT_TRUE(output.isAvailable());
    // The first entry is left out of this list but keeps index 0, so index 2 below means the
    // headphones, the second name listed.
    EXPECT_EQ(output.audioOutputDevices(), (QStringList{"speakers", "headphones"}));
    EXPECT_EQ(device.state.openIndex, 0);

    QSignalSpy indexChanged(&output, &QmlAudioOutput::deviceIndexChanged);
    QSignalSpy volumeChanged(&output, &QmlAudioOutput::volumeChanged);
    output.setDeviceIndex(2);
    EXPECT_EQ(device.state.openIndex, 2);
    EXPECT_EQ(volumeChanged.count(), 1);
    output.setVolume(0.5);
    EXPECT_DOUBLE_EQ(output.volume(), 0.5);
    output.setDeviceIndex(7); // out of range: no device, no message
    EXPECT_EQ(indexChanged.count(), 2);
    EXPECT_EQ(device.state.openIndex, -1);
    EXPECT_EQ(output.volume(), 0.0);
    output.setVolume(0.8);
    EXPECT_EQ(volumeChanged.count(), 2) << "no device: the volume is not written";

    QmlMediaPlayer player;
    // The player first gets values unlike the output's own, so the checks below show that
    // setSource() overwrites them.
    player.setAudioSampleRate(48000);
    player.setAudioChannelCount(6);
    output.setSource(&player);
    EXPECT_EQ(player.audioSampleRate(), 44100);
    EXPECT_EQ(player.audioChannelCount(), 2);
}

TEST(QmlAudioOutput, machineWithoutASoundDevice)
{
    QmlAudioOutput output; // Qt Multimedia's own device layer: these machines have no sound
    EXPECT_FALSE(output.isAvailable());
    EXPECT_FALSE(output.sendFrameA(0, stereoFrame(1024).get()));
    EXPECT_EQ(output.volume(), 0.0);
}
