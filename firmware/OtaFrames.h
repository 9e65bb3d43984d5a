#pragma once
// The frames of the serial firmware transfer and the engraver's reply codes. Frames go out without
// terminator; each one waits for the engraver's reply before the next.
#include <QByteArray>
#include <QString>

namespace vg::firmware {

// Data bytes a packet carries at most; a packet is 0x01, the bytes and their 16-bit sum (low byte first).
constexpr int packetDataBytes = 61;
constexpr char packetLead = 0x01;

// First byte of a reply line.
constexpr char replyAck = 0x06;
constexpr char replyNak = 0x15;
constexpr char replyEot = 0x04;

// "ONLINE_OTA:<device id>:<size in decimal digits>".
QByteArray startFrame(const QString& deviceId, qint64 fileSize);
// The sum of the bytes, each unsigned, modulo 65536.
quint16 packetSum(const QByteArray& data);
QByteArray dataPacket(const QByteArray& data);

} // namespace vg::firmware
