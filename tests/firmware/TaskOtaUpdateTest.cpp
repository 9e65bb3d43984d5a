// The serial firmware transfer: its frames, and the transfer driven by scripted engraver replies.
#include "firmware/OtaFrames.h"
#include "firmware/TaskOtaUpdate.h"

#include "../QtPrinters.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vg::firmware;

namespace {

// A reply is one code byte closed by a newline: 0x06 accepts a frame, 0x15 asks for it again, 0x04
// reports the end.
const QByteArray ack("\x06\n", 2);
const QByteArray nak("\x15\n", 2);
const QByteArray eot("\x04\n", 2);

// Long enough for a loaded machine; a passing test never waits this long.
constexpr int waitMs = 5000;

} // namespace

// Tests that need one transfer use task and its spies through start(); those that need several
// make their own TaskOtaUpdate and drive it through upload(). The spies take the address of task
// when they are built, so task has to stay declared before them.
class Transfer : public ::testing::Test
{
protected:
    QString writeFile(int bytes, const QString& name = QStringLiteral("fw_1.0.6.bin"))
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        // Byte i is i * 7 + 3 modulo 256, which repeats only after 256 bytes. Byte 0 is 3 and byte
        // 61, the first of the second packet, is 430 - 256 = 174, so a repeated, skipped or
        // swapped packet shows in the comparisons.
        QByteArray data(bytes, '\0');
        for (int i = 0; i < bytes; ++i)
            data[i] = static_cast<char>(i * 7 + 3);
        if (file.open(QIODevice::WriteOnly))
            file.write(data);
        content = data;
        return path;
    }

    // Starts the transfer of a new file of this size with its verified digest.
    void upload(TaskOtaUpdate& transfer, int bytes, const QString& name = QStringLiteral("fw_1.0.6.bin"))
    {
        // Writing comes first because the digest is taken from content, which writeFile() sets.
        // The digest must be known before startUpload(), which refuses a file without one.
        const QString path = writeFile(bytes, name);
        transfer.setExpectedDigest(QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex()));
        transfer.startUpload(path, QStringLiteral("1A2B"));
    }

    // Starts a transfer of a file of this size and takes the start frame.
    void start(int bytes, const QString& version = QString())
    {
        // With the default empty version no file name is sent, so the first acknowledgement
        // releases the first packet.
        task.setDeviceVersion(version);
        upload(task, bytes);
        ASSERT_EQ(sent.count(), 1);
        EXPECT_EQ(takeSent(), QList<QByteArray>{startFrame(QStringLiteral("1A2B"), bytes)});
    }

    QList<QByteArray> takeSent()
    {
        QList<QByteArray> frames;
        for (const QList<QVariant>& call : sent)
            frames << call.at(0).toByteArray();
        sent.clear();
        return frames;
    }

    // The sum over four signals that end a transfer; 1 means that it ended exactly once.
    // sigPackageRefused is not counted here.
    int outcomes() const { return finished.count() + failed.count() + cancelled.count() + errors.count(); }

    QTemporaryDir dir;
    QByteArray content;
    TaskOtaUpdate task;
    QSignalSpy sent{&task, &TaskOtaUpdate::sigSendMsg};
    QSignalSpy progress{&task, &TaskOtaUpdate::sigSendProgress};
    QSignalSpy finished{&task, &TaskOtaUpdate::sigUpdateFinished};
    QSignalSpy failed{&task, &TaskOtaUpdate::sigUpdateFailed};
    QSignalSpy cancelled{&task, &TaskOtaUpdate::sigUpdateCancel};
    QSignalSpy errors{&task, &TaskOtaUpdate::sigUploadError};
};

TEST(OtaFrames, StartFrameAndPacketBytes)
{
    const QByteArray frame = startFrame(QStringLiteral("1A2B"), 102400);
    EXPECT_EQ(frame, QByteArray("ONLINE_OTA:1A2B:102400"));
    EXPECT_EQ(frame.size(), 22);
    EXPECT_EQ(startFrame(QString(), 0), QByteArray("ONLINE_OTA::0"));
    // A packet is a 0x01 byte, the data and a 16-bit sum of the data with its low byte first: 0x61
    // + 0x62 + 0x63 = 0x126, sent as 26 01. The leading byte is not part of the sum.
    EXPECT_EQ(dataPacket("abc").toHex(' '), QByteArray("01 61 62 63 26 01"));
    // 61 bytes of 0xFF sum to 15555: both bytes of the sum are used.
    const QByteArray full = dataPacket(QByteArray(packetDataBytes, '\xff'));
    EXPECT_EQ(full.size(), 64);
    EXPECT_EQ(full.right(2).toHex(), QByteArray("c33c"));
}

TEST_F(Transfer, SendsTheFileInAcknowledgedPacketsAndFinishesOnTheEndCode)
{
    struct Case
    {
        int bytes;
        QList<int> packetSizes;
    };
    // 122 is exactly two packets of 61 and must not be followed by an empty third one; 123 leaves
    // one byte, which makes a packet of 1 + 1 + 2 = 4. An empty file has a start frame and no
    // packets.
    const Case cases[] = {{122, {64, 64}}, {123, {64, 64, 4}}, {0, {}}};
    for (const Case& c : cases) {
        TaskOtaUpdate one;
        QSignalSpy frames(&one, &TaskOtaUpdate::sigSendMsg);
        QSignalSpy done(&one, &TaskOtaUpdate::sigUpdateFinished);
        QSignalSpy percent(&one, &TaskOtaUpdate::sigSendProgress);
        upload(one, c.bytes);
        // One more acknowledgement than there are packets: the first answers the start frame and
        // releases packet 1, the last answers the final packet. For 122 bytes that is three
        // acknowledgements for two packets.
        for (int i = 0; i <= c.packetSizes.size(); ++i)
            one.machineReply(ack);
        ASSERT_EQ(frames.count(), 1 + c.packetSizes.size()) << c.bytes;
        QByteArray image;
        for (int i = 0; i < c.packetSizes.size(); ++i) {
            const QByteArray packet = frames.at(i + 1).at(0).toByteArray();
            EXPECT_EQ(packet.size(), c.packetSizes.at(i)) << c.bytes;
            image += packet.mid(1, packet.size() - 3);
        }
        EXPECT_EQ(image, content) << c.bytes;
        if (!c.packetSizes.isEmpty())
            EXPECT_FLOAT_EQ(percent.last().at(0).toFloat(), 100.0f) << c.bytes;
        EXPECT_EQ(done.count(), 0) << "not before the engraver's end code";
        one.machineReply(eot);
        EXPECT_EQ(done.count(), 1) << c.bytes;
        // Ended: what still comes is ignored.
        one.machineReply(ack + eot);
        EXPECT_EQ(frames.count(), 1 + c.packetSizes.size());
        EXPECT_EQ(done.count(), 1);
    }
}

TEST_F(Transfer, NewerEngraversTakeTheFileNameFirst)
{
    const struct
    {
        // Version parts compare as numbers: as text, V1.0.10 would sort before V1.0.3 and lose the
        // name. The border lies between V1.0.3 and V1.0.4, and an unknown version counts as old.
        const char* version;
        bool nameFirst;
    } cases[] = {{"V1.0.4", true}, {"V1.0.10", true}, {"V1.1", true}, {"V1.0.3", false}, {"V1.0.2", false}, {"", false}};
    for (const auto& c : cases) {
        TaskOtaUpdate one;
        QSignalSpy frames(&one, &TaskOtaUpdate::sigSendMsg);
        one.setDeviceVersion(QString::fromLatin1(c.version));
        upload(one, 10, QStringLiteral("QM22_V1.0.6.bin"));
        one.machineReply(ack);
        ASSERT_EQ(frames.count(), 2) << c.version;
        const QByteArray second = frames.at(1).at(0).toByteArray();
        if (c.nameFirst) {
            EXPECT_EQ(second, QByteArray("QM22_V1.0.6.bin")) << c.version;
            one.machineReply(ack);
            EXPECT_EQ(frames.last().at(0).toByteArray(), dataPacket(content)) << c.version;
        } else {
            EXPECT_EQ(second, dataPacket(content)) << c.version;
        }
    }
}

TEST_F(Transfer, RepliesAreReadAsWholeLinesWhateverTheReadsCarry)
{
    start(200);
    // Two acknowledgements in one read release two packets, one after the other.
    task.machineReply(ack + ack);
    EXPECT_EQ(takeSent(), (QList<QByteArray>{dataPacket(content.mid(0, 61)), dataPacket(content.mid(61, 61))}));
    // A line split across reads counts once it is whole; carriage returns and noise lines are ignored.
    task.machineReply(QByteArray("\x06", 1));
    EXPECT_TRUE(takeSent().isEmpty());
    // The first newline completes the acknowledgement begun in the read before and releases the
    // third packet. The noise line and the empty line after it must not release the fourth.
    task.machineReply(QByteArray("\r\n[MSG:boot]\r\n\n", 15));
    EXPECT_EQ(takeSent(), QList<QByteArray>{dataPacket(content.mid(122, 61))});
    // The acknowledgement releases the last packet, while the lone 0x04 waits for its newline.
    // When that arrives, the last packet is still unacknowledged, so the end code means failure.
    task.machineReply(ack + QByteArray("\x04", 1));
    EXPECT_EQ(takeSent().size(), 1);
    EXPECT_EQ(finished.count(), 0);
    task.machineReply("\n");
    EXPECT_EQ(failed.count(), 1) << "an end code before the last packet was acknowledged";
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(Transfer, RejectedFramesAreSentAgainABoundedNumberOfTimes)
{
    // 70 bytes make packets of 61 and 9, and this version also gets the file name: four frames in
    // total, each of which is rejected at least once below.
    start(70, QStringLiteral("V1.0.4"));
    // Before the first packet: the start frame again, then the name again.
    task.machineReply(nak);
    EXPECT_EQ(takeSent(), QList<QByteArray>{startFrame(QStringLiteral("1A2B"), 70)});
    task.machineReply(ack);
    EXPECT_EQ(takeSent(), QList<QByteArray>{QByteArray("fw_1.0.6.bin")});
    task.machineReply(nak);
    EXPECT_EQ(takeSent(), QList<QByteArray>{QByteArray("fw_1.0.6.bin")});
    task.machineReply(ack);
    const QByteArray first = dataPacket(content.left(61));
    EXPECT_EQ(takeSent(), QList<QByteArray>{first});
    // A rejected packet goes again without counting as progress.
    task.machineReply(nak);
    EXPECT_EQ(takeSent(), QList<QByteArray>{first});
    EXPECT_EQ(progress.count(), 1);
    task.machineReply(ack);
    const QByteArray last = dataPacket(content.mid(61));
    EXPECT_EQ(takeSent(), QList<QByteArray>{last});
    // Even the last packet rejected after its acknowledgement is sent again.
    task.machineReply(ack + nak);
    EXPECT_EQ(takeSent(), QList<QByteArray>{last});
    // The rejection just above already used one resend. Of these maxRejections further ones, all
    // but the last are answered with the packet; the last goes over the limit and fails the
    // transfer.
    for (int i = 0; i < TaskOtaUpdate::maxRejections; ++i)
        task.machineReply(nak);
    EXPECT_EQ(takeSent().size(), TaskOtaUpdate::maxRejections - 1);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(outcomes(), 1);
}

TEST_F(Transfer, SilenceFailsTheTransferAndTheWaitForTheEndIsBounded)
{
    // Both deadlines are cut to milliseconds before the transfer starts. No reply comes to the
    // start frame, so the first one runs out while wait() turns the event loop.
    task.setReplyTimeout(50);
    task.setEndWaitTimeout(100);
    start(10);
    ASSERT_TRUE(failed.wait(waitMs));
    EXPECT_EQ(outcomes(), 1);

    TaskOtaUpdate ending;
    ending.setReplyTimeout(50);
    ending.setEndWaitTimeout(100);
    QSignalSpy endFailed(&ending, &TaskOtaUpdate::sigUpdateFailed);
    upload(ending, 10);
    ending.machineReply(ack);
    // Noise does not count as a reply: the deadline keeps running.
    ending.machineReply("ok\n");
    // This acknowledges the only packet, so what is left is the wait for the end code, which never
    // comes. That wait has its own limit, here 100 ms.
    ending.machineReply(ack);
    ASSERT_TRUE(endFailed.wait(waitMs));
}

TEST_F(Transfer, CancelEndsTheTransferWithoutAFailure)
{
    task.setReplyTimeout(50);
    start(200);
    task.machineReply(ack);
    task.cancelUpdate();
    EXPECT_EQ(cancelled.count(), 1);
    // Three times the reply timeout: a deadline left running after the cancel would report its
    // failure here.
    QTest::qWait(150);
    task.machineReply(ack);
    task.notifyIOStatus();
    task.terminateUpdate();
    task.cancelUpdate();
    EXPECT_EQ(outcomes(), 1);
    EXPECT_EQ(takeSent().size(), 1);
}

TEST_F(Transfer, FileErrorsAndAClosedLineEndTheTransfer)
{
    // Replies and a closed line before a transfer started are ignored.
    task.machineReply(ack);
    task.notifyIOStatus();
    task.startUpload(dir.filePath(QStringLiteral("missing.bin")), QStringLiteral("1A2B"));
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.last().at(0).toString(), QStringLiteral("Firmware not exist"));
    EXPECT_EQ(sent.count(), 0);

    // A file that is not the verified one, or one verified against nothing, is not sent at all.
    for (const QString& digest : {QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), QString()}) {
        TaskOtaUpdate other;
        QSignalSpy refused(&other, &TaskOtaUpdate::sigPackageRefused);
        QSignalSpy otherSent(&other, &TaskOtaUpdate::sigSendMsg);
        other.setExpectedDigest(digest);
        other.startUpload(writeFile(200), QStringLiteral("1A2B"));
        EXPECT_EQ(refused.count(), 1) << digest.toStdString();
        EXPECT_EQ(otherSent.count(), 0) << digest.toStdString();
        other.machineReply(ack);
        EXPECT_EQ(otherSent.count(), 0) << "a refused transfer has ended";
    }

    // A file changed once the transfer started changes nothing of it: what goes is what was checked.
    TaskOtaUpdate changing;
    QSignalSpy changingSent(&changing, &TaskOtaUpdate::sigSendMsg);
    upload(changing, 100);
    // writeFile() sets content again, so the bytes that were checked are kept first. The rewrite
    // gives the same bytes for the same size; the cut to 30 is what makes the file on disk differ.
    const QByteArray checked = content;
    writeFile(100);
    QFile::resize(dir.filePath(QStringLiteral("fw_1.0.6.bin")), 30);
    for (int i = 0; i < 3; ++i)
        changing.machineReply(ack);
    QByteArray image;
    for (int i = 1; i < changingSent.count(); ++i) {
        const QByteArray packet = changingSent.at(i).at(0).toByteArray();
        image += packet.mid(1, packet.size() - 3);
    }
    EXPECT_EQ(image, checked);

    TaskOtaUpdate closed;
    QSignalSpy closedFailed(&closed, &TaskOtaUpdate::sigUpdateFailed);
    upload(closed, 10);
    // The second notice finds the transfer already ended and must not fail it again.
    closed.notifyIOStatus();
    closed.notifyIOStatus();
    EXPECT_EQ(closedFailed.count(), 1);
}
