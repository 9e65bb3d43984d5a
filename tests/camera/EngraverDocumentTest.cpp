/*
 * Checks the JSON document that carries camera records to and from an engraver. Records go from a
 * tree of machine, camera and plate through build() into a document, through encode() into text
 * that is stored in numbered pieces, and back through decode() and apply(). The tests make their
 * own trees and call these functions directly, so no engraver or store takes part. Input that is
 * damaged or too large must give an empty result or a refusal.
 */
#include "camera/EngraverConfigDocument.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Fills the three matrices that make a record count as calibrated; a default VgCameraConfig has
// none. With saved set to false the record is complete but must stay out of the document.
VgCameraConfig documentRecord(double from, bool saved = true)
{
    VgCameraConfig record;
    record.CameraMatrix = (cv::Mat_<double>(3, 3) << 1000, 0, 640, 0, 1000, 480, 0, 0, 1);
    record.DistCoeffs = (cv::Mat_<double>(1, 5) << -0.1, 0.05, 0, 0, 0);
    record.NewCameraMatrix = record.CameraMatrix.clone();
    record.From = from;
    record.To = from + 2;
    record.IsSave = saved;
    return record;
}

const QByteArray docMachine = "M1";
const QByteArray docCamera = "Cam";

} // namespace

TEST(EngraverDocument, EmptyTreeGivesAnEmptyList)
{
    const QJsonDocument document = EngraverConfigDocument::build({}, {}, "M1", "Cam");
    // The text can be compared exactly because QJsonObject keeps its keys sorted.
    EXPECT_EQ(document.toJson(QJsonDocument::Compact), R"({"CameraConfig":[],"version":"1.7.9"})");
}

TEST(EngraverDocument, HoldsSavedRecordsOfTheCurrentCameraInPlateOrder)
{
    DeviceConfigMap tree;
    // Of these three, the first is saved and calibrated, the second unsaved and the third empty,
    // so one remains.
    tree[docMachine][docCamera]["Standard Plate"] = {documentRecord(0), documentRecord(3, false), VgCameraConfig()};
    tree[docMachine][docCamera]["User"] = {documentRecord(5)};
    tree[docMachine]["Other"]["Standard Plate"] = {documentRecord(0)};
    tree["M2"][docCamera]["Standard Plate"] = {documentRecord(0)};
    PlateOrderMap order;
    // User comes first here although a sorted map would put it last. Honeycomb Plate has no entry
    // in the tree and must still appear, with an empty list.
    order[docMachine][docCamera] = QStringList{"User", "Standard Plate", "Honeycomb Plate"};

    const QJsonObject top = EngraverConfigDocument::build(tree, order, "M1", "Cam").object();
    const QJsonArray machines = top.value("CameraConfig").toArray();
    ASSERT_EQ(machines.size(), 1);
    const QJsonArray cameras = machines[0].toObject().value("M1").toArray();
    ASSERT_EQ(cameras.size(), 1);
    const QJsonArray plates = cameras[0].toObject().value("Cam").toArray();
    ASSERT_EQ(plates.size(), 3);
    EXPECT_EQ(plates[0].toObject().keys(), QStringList{"User"});
    EXPECT_EQ(plates[1].toObject().value("Standard Plate").toArray().size(), 1) << "unsaved and uncalibrated left out";
    EXPECT_EQ(plates[2].toObject().value("Honeycomb Plate").toArray().size(), 0);

    // An unknown camera leaves the machine's entry in place with no cameras under it.
    const QJsonObject noCamera = EngraverConfigDocument::build(tree, order, "M1", "Missing").object();
    EXPECT_EQ(noCamera.value("CameraConfig").toArray()[0].toObject().value("M1").toArray().size(), 0);
}

TEST(EngraverDocument, StoredTextMustFitTheDataKeys)
{
    // One end mark is added to the text, and a piece holds 32 characters: 3135 + 1 = 3136 = 98 *
    // 32 just fits. One character more gives an empty text. Likewise 68 + 1 = 69 needs three
    // pieces.
    EXPECT_EQ(EngraverConfigDocument::storedText(QByteArray(3135, 'A')).size(), 3136);
    EXPECT_EQ(EngraverConfigDocument::pieceCount(EngraverConfigDocument::storedText(QByteArray(3135, 'A'))), 98);
    EXPECT_TRUE(EngraverConfigDocument::storedText(QByteArray(3136, 'A')).isEmpty());
    const QString sixtyEight = EngraverConfigDocument::storedText(QByteArray(68, 'A'));
    EXPECT_EQ(EngraverConfigDocument::pieceCount(sixtyEight), 3);
    EXPECT_EQ(EngraverConfigDocument::header(3), "#1.7.9#3#");
}

TEST(EngraverDocument, HeadersOutsideOneToNinetyEightAreRefused)
{
    // -1 marks a header that must be refused. Spaces around the parts are allowed, but the closing
    // # is required.
    const std::pair<const char*, int> cases[] = {
        {"#1.7.9#20#", 20}, {"#1.7.9#98#", 98}, {"#1.7.9#99#", -1}, {"#1.7.9#0#", -1}, {"#1.7.9#20", -1},
        {"#1.7.9#x#", -1}, {"garbage", -1}, {"# 1.7.9 # 3 #", 3}};
    for (const auto& [text, pieces] : cases) {
        QString version;
        int count = 0;
        EXPECT_EQ(EngraverConfigDocument::parseHeader(text, version, count), pieces > 0) << text;
        if (pieces > 0)
            EXPECT_EQ(count, pieces) << text;
    }
}

TEST(EngraverDocument, EncodeDecodeRoundTrip)
{
    DeviceConfigMap tree;
    tree[docMachine][docCamera]["Standard Plate"] = {documentRecord(0), documentRecord(3)};
    PlateOrderMap order;
    order[docMachine][docCamera] = QStringList{"Standard Plate", "Honeycomb Plate"};
    const QJsonDocument document = EngraverConfigDocument::build(tree, order, "M1", "Cam");
    QString stored = EngraverConfigDocument::encode(document);
    ASSERT_TRUE(stored.endsWith('#'));
    // decode() takes the text without its end mark.
    stored.chop(1);
    EXPECT_EQ(EngraverConfigDocument::decode(stored), document);

    // Plain JSON in Base64 is read as it stands.
    EXPECT_EQ(EngraverConfigDocument::decode(QString::fromLatin1(document.toJson().toBase64())), document);
    EXPECT_TRUE(EngraverConfigDocument::decode("not base64 at all").isNull());
}

TEST(EngraverDocument, ForgedLengthIsNotUncompressed)
{
    QByteArray compressed = qCompress(QByteArray(R"({"CameraConfig":[]})"), 9);
    // qCompress() puts the unpacked size into the first four bytes, high byte first. The packed
    // data stays intact, so the refusal can only come from the claimed size of about 2 GB.
    qToBigEndian<quint32>(0x7fffffff, compressed.data());
    EXPECT_TRUE(EngraverConfigDocument::decode(QString::fromLatin1(compressed.toBase64())).isNull());
}

TEST(EngraverDocument, OnlyTheFirstMachineIsFiledUnderTheCurrentId)
{
    DeviceConfigMap source;
    source["B-second"][docCamera]["Standard Plate"] = {documentRecord(5)};
    // Added second but sorted first, so its machine heads the array built below and is the one
    // filed under Current.
    source["A-first"][docCamera]["Honeycomb Plate"] = {documentRecord(0)};
    QJsonArray machines;
    for (auto it = source.begin(); it != source.end(); ++it) {
        QJsonArray plates{QJsonObject{{QString::fromUtf8(it->first().firstKey()),
                                       QJsonArray{it->first().first().first().recordToJson()}}}};
        machines.append(QJsonObject{{QString::fromUtf8(it.key()), QJsonArray{QJsonObject{{"Cam", plates}}}}});
    }
    const QJsonDocument document(QJsonObject{{"CameraConfig", machines}, {"version", "1.7.9"}});

    DeviceConfigMap tree;
    tree["Keep"][docCamera]["Standard Plate"] = {documentRecord(9)};
    ASSERT_TRUE(EngraverConfigDocument::apply(document, tree, "Current"));
    EXPECT_EQ(tree.keys(), (QList<QByteArray>{"Current", "Keep"}));
    EXPECT_EQ(tree["Current"][docCamera].keys(), QList<QByteArray>{"Honeycomb Plate"});
    EXPECT_FALSE(EngraverConfigDocument::apply(QJsonDocument(), tree, "Current"));
    EXPECT_FALSE(EngraverConfigDocument::apply(QJsonDocument(QJsonObject{{"CameraConfig", 5}}), tree, "Current"));
    // The refused documents left the tree as it was, with Current and Keep.
    EXPECT_EQ(tree.size(), 2);
}
