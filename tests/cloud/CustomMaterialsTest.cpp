/*
 * Exercises the deletion of custom materials against a fake server, plus the conversion of cloud
 * ids. The fixture logs in, adds one local Oak and loads three cloud records, two of them also
 * named Oak, so that each deletion test starts from the same overlap of names. A test sets the
 * server's answer, calls deleteCustomMaterial and then compares three things: the requests that
 * arrived, the signals that were emitted and what is left in the local and cloud lists.
 */
#include "tests/cloud/CloudTestSupport.h"

#include <QSignalSpy>

using namespace cloudtest;

namespace cloudtest {

class CustomMaterialsDelete : public CloudFixture
{
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        logIn();
        materials.addCustomMaterial({{"materialName", "Oak"}});
        // The add returns no id here, so the test reads it back from the only local record.
        localId = materials.localDatabase().value("data").toArray().first().toObject().value("id").toString();
        // The ids come both as numbers and as text; 12 and "13" share the local name Oak, while 14
        // is the record that no deletion here may touch.
        materials.setCloudMaterials({{"data", QJsonArray{QJsonObject{{"id", 12}, {"materialName", "Oak"}},
                                                         QJsonObject{{"id", "13"}, {"materialName", "Oak"}},
                                                         QJsonObject{{"id", 14}, {"materialName", "Ash"}}}}});
        server.answer("/pc-api/materialUsers/pageList", fakes::cloudReply(0));
    }

    QString localId;
};

} // namespace cloudtest

TEST(CustomMaterials, cloudIdsAreReadAsTheNumbersTheServiceUses)
{
    // Digits as text count as a number, and 3000000000 does not fit 32 bits; a fraction, other
    // text, null and a negative value give 0.
    const std::pair<QJsonValue, qint64> cases[] = {
        {12, 12}, {"13", 13}, {3000000000.0, 3000000000}, {1.5, 0}, {"x1", 0}, {QJsonValue(), 0}, {-4, 0},
    };
    for (const auto& [value, id] : cases)
        EXPECT_EQ(CustomMaterials::cloudMaterialId(value), id) << value.toVariant().toString().toStdString();
    EXPECT_EQ(CustomMaterials::idText(12), "12");
    EXPECT_EQ(CustomMaterials::idText("ab-1"), "ab-1");
}

// A cloud id deletes that record only; the success message waits for the service's answer.
TEST_F(CustomMaterialsDelete, aCloudIdDeletesThatRecordAndSuccessWaitsForTheAnswer)
{
    // The 300 ms delay opens a gap in which an early success message would be counted right after
    // the call.
    server.answer("/pc-api/materialUsers/delById", fakes::delayed(fakes::cloudReply(1), 300));
    QSignalSpy toast(&materials, &CustomMaterials::showToast);
    materials.deleteCustomMaterial("12");
    EXPECT_EQ(toast.count(), 0);
    ASSERT_TRUE(toast.wait(nettest::eventuallyMs));
    EXPECT_EQ(toast.at(0), QVariantList({QString("Successful deletion"), 2000}));
    QStringList targets;
    for (const fakes::HttpRequest& request : server.requests("/pc-api/materialUsers/delById"))
        targets.append(QString::fromLatin1(request.query));
    // Only id 12 is asked for, although record "13" has the same name.
    EXPECT_EQ(targets, QStringList({"id=12"}));
    const QJsonArray left = materials.cloudMaterials().value("data").toArray();
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left.first().toObject().value("id").toString(), "13");
    EXPECT_EQ(materials.localDatabase().value("data").toArray().size(), 1);
}

// The login sync links local and cloud materials by name: deleting the local one deletes every
// cloud copy of that name, or the next login would bring it back.
TEST_F(CustomMaterialsDelete, aLocalMaterialTakesItsCloudCopiesOfTheSameName)
{
    server.answer("/pc-api/materialUsers/delById", fakes::cloudReply(1));
    QSignalSpy toast(&materials, &CustomMaterials::showToast);
    materials.deleteCustomMaterial(localId);
    // Checked without waiting: the local record is gone when the call returns, before the cloud
    // has answered.
    EXPECT_TRUE(materials.localDatabase().value("data").toArray().isEmpty());
    ASSERT_TRUE(toast.wait(nettest::eventuallyMs));
    QStringList targets;
    for (const fakes::HttpRequest& request : server.requests("/pc-api/materialUsers/delById"))
        targets.append(QString::fromLatin1(request.query));
    // Sorting keeps the test independent of the order in which the two requests arrive.
    targets.sort();
    EXPECT_EQ(targets, QStringList({"id=12", "id=13"}));
    const QJsonArray left = materials.cloudMaterials().value("data").toArray();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first().toObject().value("materialName").toString(), "Ash");
}

TEST_F(CustomMaterialsDelete, aRefusedCloudDeleteTellsNoSuccess)
{
    server.answer("/pc-api/materialUsers/delById", fakes::cloudReply(0, QJsonValue(), "no"));
    QSignalSpy toast(&materials, &CustomMaterials::showToast);
    QSignalSpy refresh(&materials, &CustomMaterials::customMaterialRefresh);
    QSignalSpy failed(&client, &WebCommon::deleteCloudMaterialFail);
    materials.deleteCustomMaterial("13");
    ASSERT_TRUE(eventually([&] { return failed.count() == 1 && refresh.count() == 2; }));
    // The failure is already in; the extra wait gives a wrongly sent success message time to show
    // up.
    QTest::qWait(100);
    EXPECT_EQ(toast.count(), 0);
    EXPECT_EQ(materials.cloudMaterials().value("data").toArray().size(), 3);
}
