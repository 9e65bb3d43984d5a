/*
 * Builds the byte frames of the serial firmware transfer, with dataPacket taking its two closing
 * bytes from packetSum.
 */
#include "firmware/OtaFrames.h"

namespace vg::firmware {

QByteArray startFrame(const QString& deviceId, qint64 fileSize)
{
    return "ONLINE_OTA:" + deviceId.toUtf8() + ':' + QByteArray::number(fileSize);
}

quint16 packetSum(const QByteArray& data)
{
    quint16 sum = 0;
    for (const char byte : data)
        sum = static_cast<quint16>(sum + static_cast<unsigned char>(byte));
    return sum;
}

QByteArray dataPacket(const QByteArray& data)
{
    const quint16 sum = packetSum(data);
    QByteArray packet;
    packet.reserve(data.size() + 3);
    packet.append(packetLead);
    packet.append(data);
    // Two data bytes 0xFF 0xFF sum to 0x01FE, so the packet ends in 0xFE 0x01.
    packet.append(static_cast<char>(sum & 0xff));
    packet.append(static_cast<char>(sum >> 8));
    return packet;
}

} // namespace vg::firmware
