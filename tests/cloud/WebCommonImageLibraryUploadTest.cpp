/*
 * Sends a drawing to the image library in two steps: a uniquely named copy in the tmp folder is
 * uploaded, then the address the server gives back is registered together with the copy's name. A
 * failure in either step ends the chain with one failure signal and its text. The tests answer
 * both routes, wait for the closing signal, and then look at the requests and at the tmp folder,
 * where no copy may be left.
 */
#include "tests/cloud/CloudTestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace cloudtest;

namespace cloudtest {

const QByteArray svgUpload = "/file-api/operation/upload";
// Has to match the client's request letter for letter, or the registration gets no scripted
// answer.
const QByteArray registerImage = "/pc-api/imageUsers/uploadIamge";

class WebCommonImageLibraryUpload : public CloudFixture
{
protected:
    // Writes the file anew for each call and hands back its path, so a test can upload as often as
    // it likes.
    QString drawing() const { return writeFile(appDir.path() + "/clean.svg", "<svg>drawing</svg>"); }
    // The copies made for uploads, which every end of a chain removes.
    QStringList copies() const { return QDir(appDir.path() + "/tmp").entryList({"upload_*"}, QDir::Files); }
};

} // namespace cloudtest

TEST_F(WebCommonImageLibraryUpload, drawingIsUploadedAsACopyAndRegistered)
{
    logIn("S");
    server.answer(svgUpload, fakes::cloudReply(1, QJsonObject{{"fileUrl", "https://f.test/u.svg"}}));
    server.answer(registerImage, fakes::cloudReply(1));
    QSignalSpy success(&client, &WebCommon::uploadSVGToImageLibrarySuccess);
    client.uploadSVGToImageLibrary(drawing());
    ASSERT_TRUE(success.wait(nettest::eventuallyMs));

    const QList<fakes::MultipartPart> parts = fakes::parseMultipart(server.requests(svgUpload).first());
    // Stops the test here when the count is wrong, since the lines below index into the list.
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].body, "images");
    // The upload names the user by the session id in a form field, while the registration further
    // down sends it as a header.
    EXPECT_EQ(parts[1].body, "S");
    // The random name comes from the copy, the suffix from the source, so "clean" appears nowhere.
    EXPECT_TRUE(QString(parts[2].fileName).contains(QRegularExpression("^upload_[0-9a-f]{32}\\.svg$")));
    EXPECT_EQ(parts[2].contentType, "image/svg+xml");
    EXPECT_EQ(parts[2].body, "<svg>drawing</svg>");

    // The text before the first dot, "upload_" and its 32 digits, is both the registered image
    // name and the value the success signal carries.
    const QString imageName = QString(parts[2].fileName).section('.', 0, 0);
    EXPECT_EQ(success.at(0).at(0).toString(), imageName);
    const fakes::HttpRequest registration = server.requests(registerImage).first();
    EXPECT_EQ(registration.header("sessionId"), "S");
    EXPECT_EQ(jsonOf(registration.body),
              (QJsonObject{{"imageName", imageName}, {"imageUrl", "https://f.test/u.svg"}, {"imageUrlResize", "test"}}));
    EXPECT_EQ(copies(), QStringList());
}

// Every failure reaches the panel once, and no copy outlives its chain.
TEST_F(WebCommonImageLibraryUpload, failuresCarryTheirTextsAndLeaveNoCopy)
{
    QSignalSpy failed(&client, &WebCommon::uploadSVGToImageLibraryFailed);
    client.uploadSVGToImageLibrary(drawing());
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.takeFirst().at(0).toString(), "User is not logged in, please log in first and try again");

    logIn();
    // An empty path and a missing file are both refused during the call, so the signal can be
    // taken without waiting.
    client.uploadSVGToImageLibrary("");
    EXPECT_EQ(failed.takeFirst().at(0).toString(), "File does not exist");
    client.uploadSVGToImageLibrary(appDir.path() + "/none.svg");
    // The path follows the text directly, which is why the empty path above leaves the bare text.
    EXPECT_EQ(failed.takeFirst().at(0).toString(), "File does not exist" + appDir.path() + "/none.svg");
    EXPECT_EQ(server.requestCount(), 0);

    const fakes::HttpReply stored = fakes::cloudReply(1, QJsonObject{{"fileUrl", "https://f.test/u.svg"}});
    struct Case
    {
        fakes::HttpReply upload;
        fakes::HttpReply registration;
        QString text;
        // How many registration requests the row should cause: 0 when the upload step already
        // ended the chain, 1 when it got as far as the second step.
        int registrations;
    };
    // Rows that end at the upload leave the registration answer empty, as it is not asked for.
    // "File upload failed: " would be followed by the service's message, and this row has none.
    const Case cases[] = {
        // An address-less answer would register an image nobody can fetch.
        {fakes::cloudReply(1, QJsonObject()), {}, "The file was uploaded but the server gave no address for it", 0},
        {fakes::cloudReply(0), {}, "File upload failed: ", 0},
        {fakes::rawReply("oops"), {}, "The server's answer could not be read", 0},
        {fakes::droppedReply(), {}, "Network error. Please try again later", 0},
        {stored, fakes::cloudReply(0), "The image could not be added to the library: Unknown error", 1},
        {stored, fakes::rawReply("oops"), "The image library's answer could not be read", 1},
    };
    for (const Case& c : cases) {
        // Requests pile up on the server, so without this the registration count would include the
        // earlier rows.
        server.clearRequests();
        server.answer(svgUpload, c.upload);
        server.answer(registerImage, c.registration);
        client.uploadSVGToImageLibrary(drawing());
        ASSERT_TRUE(failed.wait(nettest::eventuallyMs)) << c.text.toStdString();
        EXPECT_EQ(failed.takeFirst().at(0).toString(), c.text);
        EXPECT_EQ(server.requestCount(registerImage), c.registrations) << c.text.toStdString();
        EXPECT_EQ(copies(), QStringList()) << c.text.toStdString();
    }
}
