/*
 * Prepares what a background-removal request depends on: a certificate file, a configuration
 * naming the host and route, and a running log. Both files are written into the test's own folder,
 * so the base fixture has to be set up first.
 */
#pragma once
// Fixture of the tests that reach the background-removal service: a fake service on 127.0.0.1
// whose authority the library is told to trust, named by the working folder's configuration.
#include "VisionTestSupport.h"

#include "source/modelInference/BackgroundRemoval.h"
#include "tests/fakes/FakeRmbgService.h"

#include <opencv2/imgcodecs.hpp>

class ServiceTest : public VisionTest
{
protected:
    void SetUp() override
    {
        VisionTest::SetUp();
        startLog("WARN");
        ASSERT_TRUE(service.writeAuthority("authority.pem"));
        modelInference::setCaCertificateFile((folder() / "authority.pem").string());
        // This replaces the logger-only configuration that startLog wrote, so it has to come after
        // it.
        configureService(service.host());
    }

    void TearDown() override
    {
        // The certificate setting outlives the fixture object. Left alone, it would name a file
        // that the base TearDown deletes.
        modelInference::setCaCertificateFile("");
        VisionTest::TearDown();
    }

    static void configureService(const std::string& host, const std::string& route = "/ai/intelligentFilling/",
        bool viewImages = false)
    {
        writeFile("configComputerVision.json", R"({"configLogger": {"logPriority": "WARN"}, "configModelInference": {
            "useCUDA": false, "IPv4Address": "127.0.0.1", "port": 8000, "networkDomainName": ")"
                + host + R"(", "route": ")" + route + R"("}, "configTools": {"AF_VERBOSE": false, "AF_VIEW_IMAGE": )"
                + (viewImages ? "true" : "false")
                + R"(, "SAVED_IMAGES_DIR": "saved", "AF_TOLERANCE": 1e-6, "AF_PICS_LIMITED_SIZE": 1073741824, "map0": {}}})");
    }

    static std::string png(const cv::Mat& picture)
    {
        std::vector<uchar> bytes;
        cv::imencode(".png", picture, bytes);
        return std::string(bytes.begin(), bytes.end());
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it spans the whole
    // test.
    fakes::FakeRmbgService service;
};
