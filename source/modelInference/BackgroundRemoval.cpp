#include "BackgroundRemoval.h"

#include "ServiceAddress.h"
#include "source/configuration/Configuration.h"
#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"
#include "source/tools/ImageCodecs.h"

#include <httplib.h>
#include <opencv2/imgcodecs.hpp>

#include <filesystem>
#include <mutex>

namespace modelInference {

namespace {
// The configuration object is process-wide and re-read by every call: one call at a time.
std::mutex requestMutex;
std::mutex caFileMutex;
std::string caFile = VXINFER_RMBG_CA_FILE;

std::string caCertificateFile()
{
    const std::lock_guard<std::mutex> lock(caFileMutex);
    return caFile;
}

// The configured host and route, or the built-in ones when there is no configuration file.
int serviceAddress(std::string& host, std::string& route)
{
    host = VXINFER_RMBG_HOST;
    route = "/ai/intelligentFilling/";
    const std::shared_ptr<Configuration> config = Configuration::getInstance();
    const std::string path = config->getJsonPath();
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return STATUS_OK;
    if (const int code = Configuration::deserializeFromFile(config, path))
        return VXLOG_STATUS(code);
    host = config->configModelInference.networkDomainName;
    route = config->configModelInference.route;
    return STATUS_OK;
}

int encodePng(const cv::Mat& picture, std::string& bytes)
{
    std::vector<uchar> buffer;
    try {
        if (!codecs::encodeImage(".png", picture, buffer))
            return VXLOG_STATUS(STATUS_MAT_READ_ERROR);
    } catch (const cv::Exception& error) {
        return VXLOG_STATUS(STATUS_MAT_READ_ERROR, error.what());
    }
    bytes.assign(buffer.begin(), buffer.end());
    return STATUS_OK;
}

int decodePicture(const std::string& bytes, cv::Mat& picture)
{
    try {
        picture = codecs::decodeImage(std::vector<uchar>(bytes.begin(), bytes.end()), cv::IMREAD_UNCHANGED);
    } catch (const cv::Exception& error) {
        return VXLOG_STATUS(STATUS_MAT_READ_ERROR, error.what());
    }
    return picture.empty() ? VXLOG_STATUS(STATUS_MAT_READ_ERROR) : STATUS_OK;
}
} // namespace

void setCaCertificateFile(const std::string& path)
{
    const std::lock_guard<std::mutex> lock(caFileMutex);
    caFile = path;
}

int requestRMBGServer(const cv::Mat& in, cv::Mat& out)
{
    if (in.empty())
        return VXLOG_STATUS(STATUS_MAT_EMPTY_ERROR);
    const std::lock_guard<std::mutex> lock(requestMutex);
    std::string host, route;
    if (const int code = serviceAddress(host, route))
        return VXLOG_STATUS(code);
    std::string png;
    if (const int code = encodePng(in, png))
        return VXLOG_STATUS(code);

    const ServiceAddress address = parseServiceAddress(host);
    httplib::SSLClient client(address.host, address.port);
    client.set_connection_timeout(300);
    client.set_read_timeout(300);
    client.set_write_timeout(5);
    client.enable_server_certificate_verification(true);
    const std::string ca = caCertificateFile();
    if (!ca.empty())
        client.set_ca_cert_path(ca.c_str());
    const httplib::Result reply = client.Post(route, httplib::MultipartFormDataItems{{"file", png, "image.png", "image/png"}});
    if (!reply)
        return VXLOG_STATUS(STATUS_SERVER_ERROR, httplib::to_string(reply.error()));
    if (reply->status != 200)
        return VXLOG_STATUS(STATUS_SERVER_ERROR, "status " + std::to_string(reply->status));
    cv::Mat picture;
    if (const int code = decodePicture(reply->body, picture))
        return VXLOG_STATUS(code);
    out = picture;
    return STATUS_OK;
}

} // namespace modelInference
