/*
 * Drives a feedback form through its whole submission against a fake server: attachments go up
 * first, then the form is posted, and a finished signal carries the message and a success flag.
 * The fixture supplies helpers that attach a file written on the spot and that commit and return
 * that signal's arguments. Besides the good path, the tests cover refused and unreadable answers,
 * limits on the number and size of attachments, and a reset during a running submission.
 */
#include "tests/cloud/CloudTestSupport.h"

#include "cloud/FeedbackReporter.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QUrl>

using namespace cloudtest;

namespace cloudtest {

const QByteArray attachmentUpload = "/file-api/operation/upload";
const QByteArray problemForm = "/pc-api/vektanPcOpinion/subProblem";
const QByteArray suggestionForm = "/pc-api/vektanPcOpinion/subOpinion";

class FeedbackReporterTest : public CloudFixture
{
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        // The base address ends in a slash and the service paths above begin with one, so the last
        // character is dropped to avoid a double slash.
        reporter.setBaseUrl(server.baseUrl().chopped(1));
    }
    QString attach(const QString& name, const QByteArray& bytes)
    {
        const QString path = writeFile(appDir.path() + "/" + name, bytes);
        reporter.appendAttachment(QUrl::fromLocalFile(path).toString());
        return path;
    }
    // Commits and waits for the one finished signal.
    QVariantList submit(FeedbackReporter::FeedbackType type)
    {
        // The spy must exist before the commit, because a rejected form can finish inside the call
        // itself.
        QSignalSpy finished(&reporter, &FeedbackReporter::finished);
        reporter.commit(type);
        // QSignalSpy::wait waits for a further signal, so calling it after a synchronous finish
        // would only run into the timeout.
        if (finished.isEmpty())
            finished.wait(nettest::eventuallyMs);
        EXPECT_EQ(finished.count(), 1);
        EXPECT_FALSE(reporter.submitting());
        // With no signal an empty list goes back, so the caller's comparison fails instead of
        // reading a missing element.
        return finished.isEmpty() ? QVariantList() : finished.first();
    }

    FeedbackReporter reporter;
};

} // namespace cloudtest

// A problem report uploads its attachments one by one, then sends the form with their addresses.
TEST_F(FeedbackReporterTest, problemReportCarriesAttachmentsAndTheForm)
{
    // Scripted replies are used up in order: the first upload gets address 1 and the second gets
    // address 2, which fixes the order expected in "files".
    server.script(attachmentUpload, {fakes::cloudReply(1, QJsonObject{{"fileUrl", "https://f.test/1"}}),
                                     fakes::cloudReply(1, QJsonObject{{"fileUrl", "https://f.test/2"}})});
    server.answer(problemForm, fakes::cloudReply(1));
    reporter.setEmail("me@x.y");
    reporter.setDescription("It broke");
    reporter.setDeviceType(FeedbackReporter::QM22);
    reporter.setIssueType(FeedbackReporter::LoginFailure);
    attach("clip.mp4", "MOVIE");
    attach("quote\"name.vnx", "VNX");
    EXPECT_EQ(submit(FeedbackReporter::ProblemReport), QVariantList({"Submit successfully", true}));

    const QList<fakes::HttpRequest> uploads = server.requests(attachmentUpload);
    ASSERT_EQ(uploads.size(), 2);
    const QList<fakes::MultipartPart> first = fakes::parseMultipart(uploads[0]);
    // Each upload has two parts: a plain field with the text "opinion", then the file itself.
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].body, "opinion");
    EXPECT_EQ(first[1].fileName, "clip.mp4");
    EXPECT_EQ(first[1].contentType, "video/mp4");
    EXPECT_EQ(first[1].body, "MOVIE");
    // A quote in a name cannot end the header early.
    EXPECT_EQ(fakes::parseMultipart(uploads[1]).at(1).fileName, "quote_name.vnx");

    const fakes::HttpRequest form = server.requests(problemForm).first();
    EXPECT_EQ(form.header("content-type"), "application/json");
    EXPECT_EQ(form.headerCount("sessionId"), 0);
    const QJsonObject body = jsonOf(form.body);
    // QJsonObject returns its keys sorted, so this compares the set of fields, not the order in
    // which they were filled in.
    EXPECT_EQ(body.keys(), QStringList({"deviceType", "email", "files", "opContent", "opType", "osSystem"}));
    EXPECT_EQ(body.value("deviceType"), "Brimlode Vektan Q7");
    EXPECT_EQ(body.value("opType"), "Unable to log in");
    EXPECT_EQ(body.value("files").toArray(), (QJsonArray{"https://f.test/1", "https://f.test/2"}));
    // Indented, keys in order.
    EXPECT_TRUE(form.body.startsWith("{\n    \"deviceType\""));
    // A successful submission leaves the form at its defaults.
    EXPECT_EQ(reporter.email(), "");
    EXPECT_EQ(reporter.attachments(), QVariantList());
    EXPECT_EQ(reporter.issueType(), FeedbackReporter::Other);
}

TEST_F(FeedbackReporterTest, suggestionAndFailures)
{
    reporter.setTitle("More fonts");
    // Code 0 is a refusal, and its message "closed" is appended to the text shown to the user.
    server.answer(suggestionForm, fakes::cloudReply(0, QJsonValue(), "closed"));
    EXPECT_EQ(submit(FeedbackReporter::FeatureRequest), QVariantList({"Submit failed:closed", false}));
    EXPECT_EQ(jsonOf(server.requests(suggestionForm).first().body).keys(),
              QStringList({"email", "files", "opContent", "title"}));
    // A failed submission keeps the form for another try.
    EXPECT_EQ(reporter.title(), "More fonts");
    // An answer that is no JSON object gives its reason rather than an empty one.
    server.answer(suggestionForm, fakes::rawReply("<html>busy</html>"));
    const QVariantList garbled = submit(FeedbackReporter::FeatureRequest);
    ASSERT_EQ(garbled.size(), 2);
    // The exact reason is left open; the text only has to be longer than its fixed prefix.
    EXPECT_GT(garbled[0].toString().size(), QString("Submit failed:").size()) << garbled[0].toString().toStdString();
    EXPECT_EQ(garbled[1], false);

    attach("empty.txt", "");
    EXPECT_EQ(submit(FeedbackReporter::ProblemReport),
              QVariantList({"The file is empty:" + appDir.path() + "/empty.txt", false}));
    // The empty file has to go first, or the next submission would end on it again before reaching
    // the upload.
    reporter.removeAttachmentAt(0);
    attach("a.txt", "A");
    server.answer(attachmentUpload, fakes::cloudReply(0, QJsonValue(), "no room"));
    EXPECT_EQ(submit(FeedbackReporter::ProblemReport), QVariantList({"Upload failed:no room", false}));
}

// Attachments above 50 MiB together end the submission before anything is sent.
TEST_F(FeedbackReporterTest, attachmentLimit)
{
    const QString big = attach("big.bin", "");
    // 52428800 is 50 * 1024 * 1024, exactly the limit, which is still allowed. The file grows
    // after it was attached, so sizes must be read at the time of the check: the next single byte
    // makes 52428801 and ends the submission.
    QFile(big).resize(52428800);
    EXPECT_FALSE(reporter.isAttachmentSizeExceeded());
    attach("one.bin", "1");
    EXPECT_EQ(submit(FeedbackReporter::ProblemReport),
              QVariantList({"The total size of attachments cannot exceed 50MB", false}));
    EXPECT_EQ(server.requestCount(), 0);

    // None of the next five calls may change the list: a file already attached, an address that is
    // not local, a file that does not exist, and indexes 2 and -1 outside the two entries 0 and 1.
    QSignalSpy changed(&reporter, &FeedbackReporter::attachmentsChanged);
    reporter.appendAttachment(QUrl::fromLocalFile(big).toString());
    reporter.appendAttachment("https://f.test/x.png");
    reporter.appendAttachment(QUrl::fromLocalFile(appDir.path() + "/none").toString());
    reporter.removeAttachmentAt(2);
    reporter.removeAttachmentAt(-1);
    EXPECT_EQ(changed.count(), 0);
    // Two files are attached already, so only three of these five fit; the list stops at 5
    // entries.
    for (int i = 0; i < 5; ++i)
        attach(QString("f%1.txt").arg(i), "x");
    EXPECT_EQ(reporter.attachments().size(), 5);
}

// Closing the dialog resets the form; the submission it would have sent ends there.
TEST_F(FeedbackReporterTest, resetStopsARunningSubmission)
{
    server.answer(problemForm, fakes::delayed(fakes::cloudReply(1), 300));
    reporter.setEmail("me@x.y");
    QSignalSpy finished(&reporter, &FeedbackReporter::finished);
    reporter.commit(FeedbackReporter::ProblemReport);
    ASSERT_TRUE(reporter.submitting());
    // A commit during a running submission is ignored: it adds no finished signal to the one
    // counted below.
    reporter.commit(FeedbackReporter::ProblemReport);
    reporter.resetForm();
    // The reset itself emits the finished signal, with false, before it returns.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(1), false);
    EXPECT_FALSE(reporter.submitting());
    // 600 ms outlasts the 300 ms answer, so a late reply that still finished the submission would
    // be counted as a second signal.
    QTest::qWait(600);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(FeedbackReporterTest, progressTextAndNameTables)
{
    EXPECT_EQ(FeedbackReporter::uploadProgressText("clip.mp4", 45, 100), "Uploadingclip.mp4: 45%");
    // 2 of 3 is 66.67 percent; the fraction is cut off, not rounded up to 67.
    EXPECT_EQ(FeedbackReporter::uploadProgressText("a", 2, 3), "Uploadinga: 66%");
    const QVariantList devices = FeedbackReporter::deviceModel();
    ASSERT_EQ(devices.size(), 9);
    EXPECT_EQ(devices[8].toMap().value("name"), "Brimlode Vektan R5");
    // Entry 9 carries the value 9, so position and value agree here.
    EXPECT_EQ(FeedbackReporter::issueModel().at(9).toMap().value("value"), 9);
}
