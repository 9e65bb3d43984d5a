/*
 * Calls modelInference::requestRMBGServer against a fake service owned by the fixture and compares
 * the return code, the output picture and the uploads the service recorded. A test sets the reply
 * and, where it matters, rewrites the configuration file first, then makes the call, then reads
 * back uploads() or the log. A return of 0 means that a picture was decoded into the output; the
 * negative codes tell a refused or failed exchange from an undecodable body, an empty input and an
 * unreadable configuration.
 */
#include "ServiceTest.h"

#include "source/configuration/Configuration.h"
#include "source/logger/Logger.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

using ::testing::HasSubstr;

namespace {

using BackgroundRemovalTest = ServiceTest;

// cv::Mat takes rows first, so this is 16 wide and 12 high. The tests share it, even across
// threads, so it has to stay unmodified.
const cv::Mat picture(12, 16, CV_8UC3, cv::Scalar(10, 200, 30));

TEST_F(BackgroundRemovalTest, UploadsOnePngAndKeepsTheReplysChannelsAndDepth)
{
    // Alpha 0 over the colour 1, 2, 3: a decoder that dropped the fourth channel, or cleared the
    // colour of transparent pixels, would fail here.
    const cv::Mat matted(12, 16, CV_8UC4, cv::Scalar(1, 2, 3, 0));
    service.reply(200, png(matted));
    cv::Mat out;
    ASSERT_EQ(modelInference::requestRMBGServer(picture, out), 0);
    // Has to stop the test on a mismatch, because cv::norm throws when the two types differ.
    ASSERT_EQ(out.type(), CV_8UC4);
    EXPECT_EQ(cv::norm(out, matted, cv::NORM_INF), 0);

    const std::vector<fakes::FakeRmbgService::Upload> uploads = service.uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].path, "/ai/intelligentFilling/");
    EXPECT_EQ(uploads[0].partName, "file");
    EXPECT_EQ(uploads[0].fileName, "image.png");
    EXPECT_EQ(uploads[0].contentType, "image/png");
    const cv::Mat sent = cv::imdecode(std::vector<uchar>(uploads[0].content.begin(), uploads[0].content.end()), cv::IMREAD_UNCHANGED);
    EXPECT_EQ(cv::norm(sent, picture, cv::NORM_INF), 0) << "the full picture, losslessly";

    // 40000 does not fit in 8 bits, so reducing the reply to the usual depth would show. The
    // output still holds the four-channel picture of the first call and must be replaced.
    const cv::Mat deep(5, 7, CV_16UC1, cv::Scalar(40000));
    service.reply(200, png(deep));
    ASSERT_EQ(modelInference::requestRMBGServer(picture, out), 0);
    EXPECT_EQ(out.type(), CV_16UC1);
    EXPECT_EQ(out.at<ushort>(2, 3), 40000);
}

TEST_F(BackgroundRemovalTest, AnyReplyButOkIsAServerError)
{
    // Copying a cv::Mat shares its buffer, so an equal data pointer after the call shows that the
    // output was not given another picture.
    const cv::Mat earlier(2, 2, CV_8UC1, cv::Scalar(7));
    for (const int status : {201, 204, 302, 500}) {
        // 201, 302 and 500 carry a valid picture, so it is the status that decides; 204 allows no
        // body.
        service.reply(status, status == 204 ? std::string() : png(picture));
        cv::Mat out = earlier;
        EXPECT_EQ(modelInference::requestRMBGServer(picture, out), -402) << status;
        EXPECT_EQ(out.data, earlier.data) << "left as it was";
    }
    EXPECT_EQ(service.uploads().size(), 4u) << "redirects are not followed";

    // A 200 whose body cannot be decoded has its own code, -501, apart from the -402 of a refused
    // reply.
    service.reply(200, "no picture", "text/plain");
    cv::Mat out;
    EXPECT_EQ(modelInference::requestRMBGServer(picture, out), -501);
    EXPECT_TRUE(out.empty());
}

// A hostile service: a picture whose header claims more than was sent, or a body larger than any
// answer to it, is refused before it is decoded or held.
TEST_F(BackgroundRemovalTest, AnAnswerLargerThanThePictureSentIsRefused)
{
    // In a PNG the width is the four big-endian bytes at offset 16 and the height those at 20. The
    // length 4 is passed along because the bytes start with zeros, which would end a C string.
    std::string claimsHuge = png(picture);
    const char huge[] = {0, 0, 0x4e, 0x20}; // 20000
    claimsHuge.replace(16, 4, huge, 4);
    claimsHuge.replace(20, 4, huge, 4);
    const std::string endless(4 * 1024 * 1024, 'x');
    for (const std::string& body : {claimsHuge, endless}) {
        service.reply(200, body);
        cv::Mat out;
        // The code is -402, not the -501 of a failed decode.
        EXPECT_EQ(modelInference::requestRMBGServer(picture, out), -402);
        EXPECT_TRUE(out.empty());
    }
    EXPECT_THAT(readFile("logAutoFocusing.log"), HasSubstr("larger than"));
}

TEST_F(BackgroundRemovalTest, SendsNothingForAnEmptyPictureOrAnUnreadableConfiguration)
{
    cv::Mat out;
    // The broken file is in place for both calls, so -502 for the empty picture shows that this
    // error takes precedence over the configuration's -302.
    writeFile("configComputerVision.json", "{ broken");
    EXPECT_EQ(modelInference::requestRMBGServer(cv::Mat(), out), -502);
    EXPECT_EQ(modelInference::requestRMBGServer(picture, out), -302);
    EXPECT_TRUE(service.uploads().empty());
    EXPECT_THAT(readFile("logAutoFocusing.log"), HasSubstr("in requestRMBGServer: STATUS_DATA_READ_ERROR"));
}

TEST_F(BackgroundRemovalTest, FollowsTheConfigurationAtEveryCall)
{
    service.reply(200, png(picture));
    cv::Mat out;
    // The file is rewritten between two calls in one process, so settings kept from the first call
    // would send the second upload to /first/.
    configureService(service.host(), "/first/");
    ASSERT_EQ(modelInference::requestRMBGServer(picture, out), 0);
    configureService(service.host(), "/second/");
    ASSERT_EQ(modelInference::requestRMBGServer(picture, out), 0);
    const std::vector<fakes::FakeRmbgService::Upload> uploads = service.uploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].path, "/first/");
    EXPECT_EQ(uploads[1].path, "/second/");
}

TEST_F(BackgroundRemovalTest, ReadsTheConfigurationOfTheSettingsFolderNotTheWorkingDirectory)
{
    // The good configuration has to be copied before the next line overwrites it in the working
    // directory.
    writeFile("settings/configComputerVision.json", readFile("configComputerVision.json"));
    configureService("127.0.0.1:1"); // planted in the working directory
    // The settings folder is given to the logger, so it is restarted with the new one, and the
    // existing Configuration instance is dropped so that the call starts from a fresh one.
    logger::terminate();
    logger::initialize("settings", ".");
    Configuration::destroyInstance();
    service.reply(200, png(picture));
    cv::Mat out;
    EXPECT_EQ(modelInference::requestRMBGServer(picture, out), 0);
    EXPECT_EQ(service.uploads().size(), 1u);
    Configuration::destroyInstance();
}

TEST_F(BackgroundRemovalTest, CallsFromSeveralThreadsTakeTurns)
{
    service.reply(200, png(picture));
    // Holding each reply for 60 ms makes unserialised calls overlap, which mostAtOnce() would
    // report as more than 1.
    service.delay(std::chrono::milliseconds(60));
    std::vector<std::thread> callers;
    std::atomic<int> succeeded{0};
    for (int i = 0; i < 3; ++i)
        callers.emplace_back([&succeeded] {
            cv::Mat out;
            // The comparison binds tighter than +=, so a success adds 1 and a failure 0. The total
            // is read after the joins.
            succeeded += modelInference::requestRMBGServer(picture, out) == 0;
        });
    for (std::thread& caller : callers)
        caller.join();
    EXPECT_EQ(succeeded, 3);
    EXPECT_EQ(service.mostAtOnce(), 1);
}

TEST_F(BackgroundRemovalTest, RefusesAServiceItCannotVerify)
{
    fakes::FakeRmbgService wrongName("DNS:rmbg.other.test");
    wrongName.reply(200, png(picture));
    // This service's own authority is accepted for the first call, which leaves the host name as
    // the reason for the refusal.
    ASSERT_TRUE(wrongName.writeAuthority("other.pem"));
    modelInference::setCaCertificateFile((folder() / "other.pem").string());
    configureService(wrongName.host());
    cv::Mat out;
    EXPECT_EQ(modelInference::requestRMBGServer(picture, out), -402) << "certificate for another name";

    modelInference::setCaCertificateFile((folder() / "authority.pem").string());
    EXPECT_EQ(modelInference::requestRMBGServer(picture, out), -402) << "certificate from an untrusted authority";
    // Both connections were given up before the picture was sent.
    EXPECT_TRUE(wrongName.uploads().empty());

    configureService("127.0.0.1:1");
    EXPECT_EQ(modelInference::requestRMBGServer(picture, out), -402) << "nobody listening";
}

} // namespace
