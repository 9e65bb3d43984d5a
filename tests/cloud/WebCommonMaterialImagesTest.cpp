/*
 * Handles pictures of materials: uploading them, copying them into the local picture folder,
 * storing data URLs there, and deleting them locally or in the cloud. Uploads and cloud deletes
 * run in the background and are watched through signals or the server's requests, while the local
 * calls return their result at once. The local calls take and give file URLs, and an empty string
 * stands for a refusal.
 */
#include "tests/cloud/CloudTestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QUrl>

using namespace cloudtest;

namespace cloudtest {

const QByteArray uploadPath = "/file-api/operation/upload";

class WebCommonMaterialImages : public CloudFixture
{
protected:
    // The content is the same few bytes whatever the suffix, so the client can judge these
    // pictures by name alone.
    QString picture(const QString& name) const { return writeFile(appDir.path() + "/" + name, "PNGDATA"); }
    QString folder() const { return appDir.path() + "/conf/materialImage"; }
};

} // namespace cloudtest

TEST_F(WebCommonMaterialImages, uploadSendsModuleUserAndFile)
{
    logIn("S");
    server.answer(uploadPath, fakes::cloudReply(1, QJsonObject{{"fileUrl", "https://files.test/p.png"}}));
    QSignalSpy finished(&client, &WebCommon::materialImageUploadFinished);
    // A file URL is accepted here; the failure test passes plain paths to the same call.
    client.uploadMaterialImage(QUrl::fromLocalFile(picture("oak.png")).toString());
    ASSERT_TRUE(finished.wait(nettest::eventuallyMs));
    EXPECT_EQ(finished.at(0), QVariantList({true, QString("https://files.test/p.png")}));
    const fakes::HttpRequest request = server.requests(uploadPath).first();
    // The session id travels in the form as userId, so the header must be absent.
    EXPECT_EQ(request.headerCount("sessionId"), 0);
    const QList<fakes::MultipartPart> parts = fakes::parseMultipart(request);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].name, "module");
    EXPECT_EQ(parts[0].body, "material");
    EXPECT_EQ(parts[1].name, "userId");
    EXPECT_EQ(parts[1].body, "S");
    EXPECT_EQ(parts[2].name, "file");
    EXPECT_EQ(parts[2].fileName, "oak.png");
    EXPECT_EQ(parts[2].contentType, "application/octet-stream");
    EXPECT_EQ(parts[2].body, "PNGDATA");
}

TEST_F(WebCommonMaterialImages, uploadFailuresCarryTheirTexts)
{
    QSignalSpy failed(&client, &WebCommon::materialImageUploadFailed);
    const QString missing = appDir.path() + "/none.png";
    // Nobody is logged in yet, and still the missing file is what gets reported: the file is
    // checked before the login.
    client.uploadMaterialImage(missing);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.takeFirst().at(0).toString(), "The file does not exist: " + missing);
    client.uploadMaterialImage(picture("a.png"));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.takeFirst().at(0).toString(), "User is not logged in");
    EXPECT_EQ(server.requestCount(), 0);

    logIn();
    // The service's text is appended without a separator. "[]" is valid JSON, but it is not an
    // object and therefore counts as unreadable.
    const std::pair<fakes::HttpReply, QString> cases[] = {
        {fakes::cloudReply(0, QJsonValue(), "too big"), "Uploading the material picture to the cloud failedtoo big"},
        {fakes::rawReply("[]"), "The server's answer could not be read"},
    };
    for (const auto& [reply, text] : cases) {
        server.answer(uploadPath, reply);
        client.uploadMaterialImage(picture("a.png"));
        ASSERT_TRUE(failed.wait(nettest::eventuallyMs));
        EXPECT_EQ(failed.takeFirst().at(0).toString(), text);
    }
}

// A picked picture is copied under a new name in the material picture folder, and uploaded when
// an account is logged in; only such pictures can be deleted again.
TEST_F(WebCommonMaterialImages, copiedPicturesStayInTheirFolder)
{
    // The suffix is in capitals here to show that it is accepted and stored in lower case, as
    // ".png".
    const QString source = QUrl::fromLocalFile(picture("Oak.PNG")).toString();
    const QString first = client.copyMaterialImage(source);
    const QString second = client.copyMaterialImage(source);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    const QString stored = QUrl(first).toLocalFile();
    EXPECT_EQ(QFileInfo(stored).absolutePath(), folder());
    // 36 characters of hex digits and dashes, the length of a UUID without braces; nothing of the
    // source's name remains.
    EXPECT_TRUE(QFileInfo(stored).fileName().contains(QRegularExpression("^[0-9a-f-]{36}\\.png$")));
    // Copying works without a login, and then no upload is attempted.
    EXPECT_EQ(server.requestCount(), 0);
    // WebP is not among the accepted types. The next call has a good suffix but passes a plain
    // path where a file URL is expected.
    EXPECT_EQ(client.copyMaterialImage(picture("a.webp")), "");
    EXPECT_EQ(client.copyMaterialImage(picture("plain.png")), "");

    const QString outside = picture("keep.png");
    EXPECT_FALSE(client.deleteLocalMaterialImage(QUrl::fromLocalFile(outside).toString()));
    // This address begins with the picture folder, yet its two ".." lead back to the same
    // keep.png. Comparing the text of the path would let it through, so the path has to be
    // resolved first.
    EXPECT_FALSE(client.deleteLocalMaterialImage(QUrl::fromLocalFile(folder() + "/../../keep.png").toString()));
    EXPECT_TRUE(QFile::exists(outside));
    // An empty or a web address has no local file behind it, so there is nothing to delete and the
    // call counts as done.
    EXPECT_TRUE(client.deleteLocalMaterialImage(""));
    EXPECT_TRUE(client.deleteLocalMaterialImage("https://files.test/p.png"));
    EXPECT_TRUE(client.deleteLocalMaterialImage(first));
    EXPECT_FALSE(QFile::exists(stored));
}

TEST_F(WebCommonMaterialImages, dataUrlsOfPictureTypesAreStored)
{
    const QString stored = client.saveImageDataToLocalFile("data:image/png;base64," + QByteArray("PNG!").toBase64());
    ASSERT_TRUE(stored.endsWith(".png"));
    EXPECT_EQ(readFile(QUrl(stored).toLocalFile()), "PNG!");
    // A picture type that is not accepted, a type that is no picture, and a PNG without the base64
    // marker.
    for (const char* url : {"data:image/webp;base64,AAAA", "data:text/plain;base64,AAAA", "data:image/png,AAAA"})
        EXPECT_EQ(client.saveImageDataToLocalFile(url), "") << url;
}

TEST_F(WebCommonMaterialImages, uploadedPicturesAreDeletedByAddress)
{
    server.answer("/file-api/operation/del", fakes::cloudReply(1));
    // An empty list sends nothing, which the count of one below relies on.
    client.deleteUploadedImages({});
    client.deleteUploadedImages({"https://f.test/a.png", "https://f.test/b.png"});
    ASSERT_TRUE(eventually([&] { return server.requestCount() == 1; }));
    const fakes::HttpRequest request = server.requests().first();
    EXPECT_EQ(request.method, "DELETE");
    const QList<fakes::MultipartPart> parts = fakes::parseMultipart(request);
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0].name, "fileUrls");
    // Both addresses travel in a single field, each in quotes and joined by a comma, without the
    // brackets of a JSON array.
    EXPECT_EQ(parts[0].body, R"("https://f.test/a.png","https://f.test/b.png")");
}
