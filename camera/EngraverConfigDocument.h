#pragma once
// The calibration document kept on the engraver: the saved, calibrated records of one machine
// and camera, plates in display order. On the serial record store it travels compressed, as
// Base64 with a "#" end mark cut into 32-character pieces under keys "01".., and a header
// "#<version>#<pieces>#" under key "99".
#include "camera/CameraConfigTree.h"

#include <QJsonDocument>
#include <QString>

class EngraverConfigDocument
{
public:
    // Pieces of 32 characters that the data keys "01" to "98" hold.
    static constexpr int maxPieces = 98;
    static constexpr int pieceWidth = 32;
    // Base64 text that still fits the data keys together with its end mark.
    static constexpr int maxBase64 = maxPieces * pieceWidth - 1;
    // Largest document accepted back from an engraver, compressed or not.
    static constexpr int maxDocumentBytes = 1 << 20;

    static QJsonDocument build(const DeviceConfigMap& tree, const PlateOrderMap& order, const QString& machineId,
                               const QString& camera);
    // The stored text (Base64 of the compressed compact JSON, then "#"); empty when the document
    // is no object or does not fit the data keys.
    static QString encode(const QJsonDocument& document);
    // The Base64 text with its end mark; empty when the two do not fit the data keys.
    static QString storedText(const QByteArray& base64);
    static int pieceCount(const QString& stored);
    static QString header(int pieces);
    // Version and piece count of a header; false when it is malformed or the count is outside 1..98.
    static bool parseHeader(const QString& text, QString& version, int& pieces);
    // The document of a Base64 text (without the end mark): compressed, or plain JSON when it
    // does not uncompress. Null when neither gives an object or array, or the size is past the cap.
    static QJsonDocument decode(const QString& base64);
    // Files the cameras of the document's first machine (in key order) under machineId; false,
    // with the tree untouched, when the document names no machine.
    static bool apply(const QJsonDocument& document, DeviceConfigMap& tree, const QString& machineId);
};
