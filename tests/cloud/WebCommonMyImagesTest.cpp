/*
 * Drives the client's image calls against a scripted local server and checks the signals, the
 * files left in one folder and the list the model reads back. The fixture joins client and model
 * before it logs in, and refresh() runs one list request to its end and returns what was
 * signalled. Tests script an answer for a path first, then call the client, then look at signals,
 * requests and files.
 */
#include "tests/cloud/CloudTestSupport.h"

#include "cloud/ImageDataManager.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QUrl>

using namespace cloudtest;

namespace cloudtest {

const QByteArray myImagesPath = "/pc-api/imageUsers/pageList";

class WebCommonMyImages : public CloudFixture
{
protected:
    // The base set-up has to run first. Client and model are linked in both directions before the
    // login, so whatever the login sets off already finds them joined.
    void SetUp() override
    {
        CloudFixture::SetUp();
        model.setWebCommon(&client);
        client.setImageLibrary(&model);
        logIn("S");
    }
    // Tests read the client's files here and also plant their own, so this must stay the folder
    // the client itself uses.
    QString folder() const { return appDir.path() + "/offline-data/personal data/a@b.c"; }
    // The path is put straight after the base address, which already ends in a slash:
    // "img/cat.png" here is the request the server answers under "/img/cat.png".
    QJsonObject element(const QString& id, const QString& name, const QString& path) const
    {
        return {{"id", id}, {"imageName", name}, {"imageUrl", server.baseUrl() + path}, {"createTime", "2024-01-02 03:04:05"}};
    }
    // Runs a list request to its end; the signals in order, as names.
    QStringList refresh()
    {
        QStringList outcome;
        QMetaObject::Connection ok = QObject::connect(&client, &WebCommon::myImagesSuccess, [&] { outcome << "success"; });
        QMetaObject::Connection failed =
            QObject::connect(&client, &WebCommon::myImagesFailed, [&](const QString& error) { outcome << error; });
        client.requestMyImages();
        // One signal is not the end, as a refresh can give success and then an error, so this also
        // waits until no reply is pending. If the wait runs out, the caller gets what was
        // collected so far.
        eventually([&] { return !outcome.isEmpty() && client.pendingReplyCount() == 0; });
        // Both lambdas write to the local list, and the client outlives this call: left connected,
        // a later refresh would write to a list that is gone.
        QObject::disconnect(ok);
        QObject::disconnect(failed);
        return outcome;
    }

    ImageDataManager model;
};

} // namespace cloudtest

// Each image is kept beside the list under its name and its address's suffix; the model reads
// the list back with local addresses.
TEST_F(WebCommonMyImages, listIsCachedAndTheModelReloaded)
{
    // The third name holds path parts on purpose: it must not lead out of the folder.
    const QJsonArray list{element("12", "cat", "img/cat.png"), element("13", "dog", "img/dog.svg"),
                          element("14", "../../escape", "img/e.svg")};
    server.answer(myImagesPath, fakes::cloudReply(1, list));
    server.answer("/img/cat.png", fakes::rawReply("PNG-BYTES"));
    server.answer("/img/dog.svg", fakes::rawReply("<svg/>"));
    server.answer("/img/e.svg", fakes::rawReply("<svg>e</svg>"));
    EXPECT_EQ(refresh(), QStringList({"success"}));
    EXPECT_EQ(server.requests(myImagesPath).first().header("sessionId"), "S");
    EXPECT_EQ(readFile(folder() + "/cat.png"), "PNG-BYTES");
    EXPECT_EQ(readFile(folder() + "/dog.svg"), "<svg/>");
    // Slashes in a name become underscores and dots stay, so "../../escape" with the suffix of
    // "img/e.svg" is stored as ".._.._escape.svg" inside the folder.
    EXPECT_EQ(readFile(folder() + "/.._.._escape.svg"), "<svg>e</svg>");
    // The stored list still holds the server's addresses, element for element; the local ones
    // appear when the model reads it.
    EXPECT_EQ(jsonOf(readFile(folder() + "/my_images.json")).value("data").toArray(), list);

    const QVariantList mine = model.getMyImagesList();
    ASSERT_EQ(mine.size(), 3);
    EXPECT_EQ(mine[0].toMap().value("id"), 12);
    EXPECT_EQ(mine[0].toMap().value("imageUrl").toString(), QUrl::fromLocalFile(folder() + "/cat.png").toString());
    // Only imageUrl is turned into a local address; the thumbnail keeps the server's.
    EXPECT_EQ(mine[0].toMap().value("thumbnail").toString(), server.baseUrl() + "img/cat.png");

    // Cached images are not fetched again.
    server.clearRequests();
    EXPECT_EQ(refresh(), QStringList({"success"}));
    // The one request is the list itself; fetching the three images again would make it four.
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(WebCommonMyImages, failedImageKeepsTheStoredList)
{
    server.answer(myImagesPath, fakes::cloudReply(1, QJsonArray{element("1", "a", "img/a.svg")}));
    server.answer("/img/a.svg", fakes::rawReply("<svg/>"));
    ASSERT_EQ(refresh(), QStringList({"success"}));
    // Kept as raw bytes, so even a change of formatting would show.
    const QByteArray stored = readFile(folder() + "/my_images.json");

    server.answer(myImagesPath,
                  fakes::cloudReply(1, QJsonArray{element("1", "a", "img/a.svg"), element("2", "b", "img/missing.svg")}));
    // The second image has no scripted answer. Success still comes first, then the error, and the
    // new list is not stored although its first image is cached.
    EXPECT_EQ(refresh(), QStringList({"success", "Some images failed to download"}));
    EXPECT_EQ(readFile(folder() + "/my_images.json"), stored);
    EXPECT_EQ(model.getMyImagesCount(), 1);

    server.answer(myImagesPath, fakes::cloudReply(0, QJsonValue(), "busy"));
    // A refused list gives success as well, so that signal alone does not prove a good answer. The
    // server's message follows the fixed text without a space.
    EXPECT_EQ(refresh(), QStringList({"success", "Failed to obtainbusy"}));
}

TEST_F(WebCommonMyImages, deleteRemovesTheCachedCopy)
{
    const QString cached = writeFile(folder() + "/cat.png", "PNG");
    const QString url = QUrl::fromLocalFile(cached).toString();
    // Code 0 is a refusal; as it brings no message, the error ends in "unknown error".
    server.answer("/pc-api/imageUsers/delById", fakes::cloudReply(0));
    QSignalSpy failed(&client, &WebCommon::deleteMyImageFailed);
    QSignalSpy deleted(&client, &WebCommon::deleteMyImageSuccess);
    client.deleteMyImage("12", url);
    ASSERT_TRUE(failed.wait(nettest::eventuallyMs));
    EXPECT_EQ(failed.at(0), QVariantList({"12", "Failed to deleteunknown error"}));
    // The local copy may go only once the server has agreed to the deletion.
    EXPECT_TRUE(QFile::exists(cached));

    server.answer("/pc-api/imageUsers/delById", fakes::cloudReply(1));
    client.deleteMyImage("12", url);
    ASSERT_TRUE(deleted.wait(nettest::eventuallyMs));
    EXPECT_EQ(server.requests("/pc-api/imageUsers/delById").last().body, R"({"id":"12"})");
    EXPECT_FALSE(QFile::exists(cached));
}

// A picture is imported as a picture: its copy keeps its own suffix. A missing or empty copy is
// fetched from the image's address first.
TEST_F(WebCommonMyImages, importKeepsTheSuffixAndFetchesMissingCopies)
{
    QStringList imported;
    client.setProjectImporter([&](const QString& path) {
        // The copy is read during the call, because both imports use the same base name and only
        // the content tells what was handed over.
        imported << QFileInfo(path).fileName() + "=" + readFile(path);
        return true;
    });
    QSignalSpy done(&client, &WebCommon::customImageImportSuccess);
    const QString cached = writeFile(folder() + "/cat.png", "PNG");
    client.importCustomImageToProject(QUrl::fromLocalFile(cached).toString(), "unused");
    // No event loop has run yet: a filled cached copy is imported within the call, and the second
    // address is not needed.
    EXPECT_EQ(done.count(), 1);

    writeFile(folder() + "/dog.svg", "");
    server.answer("/img/dog.svg", fakes::rawReply("<svg>dog</svg>"));
    client.importCustomImageToProject(QUrl::fromLocalFile(folder() + "/dog.svg").toString(),
                                      server.baseUrl() + "img/dog.svg");
    ASSERT_TRUE(done.wait(nettest::eventuallyMs));
    EXPECT_EQ(imported, QStringList({"_tmp_.png=PNG", "_tmp_.svg=<svg>dog</svg>"}));
    // The fetched bytes also fill the cached copy, which was there but empty.
    EXPECT_EQ(readFile(folder() + "/dog.svg"), "<svg>dog</svg>");
}
