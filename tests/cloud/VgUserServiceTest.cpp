#include "tests/cloud/CloudTestSupport.h"

#include "cloud/VgUserService.h"
#include "document/VgShape.h"
#include "tests/document/ProjectFixture.h"

#include <QDir>
#include <QPainter>
#include <QSignalSpy>

using namespace cloudtest;

namespace cloudtest {

const QByteArray libraryUpload = "/file-api/operation/upload";

// A stand-in for the SVG cleaner: writes its arguments one a line to args.txt beside itself,
// then does what mode.txt says: "ok" copies its input to its output, "fail" exits with 1,
// "hang" sleeps.
const char* stubCleaner = R"sh(#!/bin/sh
here=$(dirname "$0")
printf '%s\n' "$@" > "$here/args.txt"
case "$(cat "$here/mode.txt")" in
  ok) cp "$1" "$2" ;;
  fail) exit 1 ;;
  hang) exec sleep 30 ;;
esac
)sh";

class VgUserServiceTest : public CloudFixture
{
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        ASSERT_TRUE(tools.isValid());
        // The folders hold blanks: the paths must reach the cleaner as whole arguments.
        appFolder = appDir.path() + "/app data";
        client.setAppDir(appFolder);
        cleaner = writeFile(tools.path() + "/svg cleaner", stubCleaner);
        QFile::setPermissions(cleaner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        project.clear();
        shape = projecttest::rectangle(project.layerList().at(0), 0, 0, 25.4, 12.7);
        project.addShape(shape);
        service.setWebCommon(&client);
        service.setProjectProvider([this] { return &project; });
        service.setShapePainter([](VgShape* s, QPainter& painter) { painter.drawPath(s->getPath()); });
        service.setCleanerPath(cleaner);
        server.answer(libraryUpload, fakes::cloudReply(1, QJsonObject{{"fileUrl", "https://f.test/c.svg"}}));
        server.answer("/pc-api/imageUsers/uploadIamge", fakes::cloudReply(1));
    }
    void setMode(const char* mode) { writeFile(tools.path() + "/mode.txt", mode); }
    QString cleaned() const { return appFolder + "/_tmp_cleaned_col.svg"; }

    QTemporaryDir tools;
    QString appFolder;
    QString cleaner;
    WkProject project;
    VgShape* shape = nullptr;
    VgUserService service;
};

} // namespace cloudtest

TEST_F(VgUserServiceTest, selectionIsDrawnCleanedAndUploaded)
{
    setMode("ok");
    EXPECT_FALSE(service.addSvgToCollect());
    logIn();
    project.setSelectedShapes({shape});
    ASSERT_TRUE(service.addSvgToCollect());
    ASSERT_TRUE(eventually([&] { return server.requestCount(libraryUpload) == 1; }));
    EXPECT_EQ(QString(readFile(tools.path() + "/args.txt")),
              appFolder + "/_tmp_col.svg\n" + cleaned() + "\n");
    const QByteArray drawn = readFile(appFolder + "/_tmp_col.svg");
    // One inch by half an inch, at 72 units an inch.
    EXPECT_TRUE(drawn.contains("width=\"25.4mm\"") || drawn.contains("width=\"72\"")) << drawn.constData();
    EXPECT_TRUE(drawn.contains("viewBox=\"0 0 25.4 12.7\"")) << drawn.constData();
    EXPECT_EQ(fakes::parseMultipart(server.requests(libraryUpload).first()).at(2).body, drawn);
}

// A cleaner that fails, hangs or is missing sends nothing and the upload reports the failure;
// output of an earlier run does not pass for this run's; an empty selection sends nothing either.
TEST_F(VgUserServiceTest, nothingGoesUpWithoutACleanedDrawing)
{
    logIn();
    EXPECT_FALSE(service.addSvgToCollect());
    project.setSelectedShapes({shape});
    QSignalSpy failed(&client, &WebCommon::uploadSVGToImageLibraryFailed);
    // Short enough for the hanging cleaner; the others keep the default, as starting a process
    // on a busy machine can take longer.
    service.setCleanerTimeoutMs(500);
    for (const char* mode : {"fail", "hang"}) {
        setMode(mode);
        writeFile(cleaned(), "<svg>stale</svg>");
        const int failures = failed.count();
        ASSERT_TRUE(service.addSvgToCollect()) << mode;
        // The call came back while the cleaner runs; a second selection waits for it to end.
        if (QByteArray(mode) == "hang")
            EXPECT_FALSE(service.addSvgToCollect());
        ASSERT_TRUE(eventually([&] { return failed.count() == failures + 1; })) << mode;
        EXPECT_TRUE(failed.last().at(0).toString().startsWith("File does not exist")) << mode;
        EXPECT_FALSE(QFile::exists(cleaned())) << mode;
    }
    service.setCleanerPath(tools.path() + "/missing");
    EXPECT_TRUE(service.addSvgToCollect());
    EXPECT_TRUE(eventually([&] { return failed.count() == 3; }));
    EXPECT_EQ(service.cleanSvg(appFolder + "/_tmp_col.svg"), "");
    EXPECT_EQ(server.requestCount(), 0);
}

// The launcher shipped beside the program runs scour.
TEST_F(VgUserServiceTest, shippedLauncherCleansADrawing)
{
    const QString launcher = QStringLiteral(SCORVANE_BINARY_DIR) + "/svgcleaner-cli";
    ASSERT_TRUE(QFileInfo(launcher).isExecutable()) << launcher.toStdString();
    service.setCleanerPath(launcher);
    service.setCleanerTimeoutMs(30000);
    const QString input = writeFile(appFolder + "/_tmp_col.svg",
                                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                    R"(<!-- note --><rect id="r" width="10" height="10"/></svg>)");
    EXPECT_EQ(service.cleanSvg(input), cleaned());
    const QByteArray output = readFile(cleaned());
    EXPECT_TRUE(output.contains("<rect")) << output.constData();
    EXPECT_FALSE(output.contains("note")) << output.constData();
}
