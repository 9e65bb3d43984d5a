#include "BackgroundRemoval.h"

#include "PictureHeader.h"
#include "ServiceAddress.h"
#include "source/configuration/Configuration.h"
#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"
#include "source/tools/ImageCodecs.h"

#include <httplib.h>
#include <opencv2/imgcodecs.hpp>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <random>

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

// The answer is the picture without its background, as large as the one sent: one that says it is
// larger is refused before decoding, as is a body larger than such a picture can take stored
// uncompressed at 16 bits in four channels.
uint64_t largestAnswerBytes(const cv::Mat& in)
{
    return uint64_t(in.total()) * 8 + 1024 * 1024;
}

int decodePicture(const std::string& bytes, const cv::Mat& in, cv::Mat& picture)
{
    PictureSize size;
    if (!readPictureSize(bytes, size))
        return VXLOG_STATUS(STATUS_MAT_READ_ERROR, "the answer is neither a PNG nor a JPEG picture");
    if (uint64_t(size.width) * uint64_t(size.height) > uint64_t(in.total()))
        return VXLOG_STATUS(STATUS_SERVER_ERROR, "the answer's picture is larger than the one sent: " +
                                                     std::to_string(size.width) + "x" + std::to_string(size.height));
    try {
        picture = codecs::decodeImage(std::vector<uchar>(bytes.begin(), bytes.end()), cv::IMREAD_UNCHANGED);
    } catch (const cv::Exception& error) {
        return VXLOG_STATUS(STATUS_MAT_READ_ERROR, error.what());
    }
    return picture.empty() ? VXLOG_STATUS(STATUS_MAT_READ_ERROR) : STATUS_OK;
}
// One part, "file", as the service takes it; the body is built here so that the answer can be
// read into a bounded buffer, which the library's own multipart call does not offer.
httplib::Request multipartRequest(const std::string& route, const std::string& png)
{
    static const char digits[] = "0123456789abcdef";
    std::random_device entropy;
    std::string boundary = "--scorvane-";
    for (int i = 0; i < 24; ++i)
        boundary += digits[entropy() % 16];
    httplib::Request request;
    request.method = "POST";
    request.path = route;
    request.set_header("Content-Type", "multipart/form-data; boundary=" + boundary);
    request.body = "--" + boundary + "\r\n"
                   "Content-Disposition: form-data; name=\"file\"; filename=\"image.png\"\r\n"
                   "Content-Type: image/png\r\n\r\n" + png + "\r\n--" + boundary + "--\r\n";
    return request;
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
    std::string body;
    const uint64_t largest = largestAnswerBytes(in);
    bool tooLarge = false;
    httplib::Request request = multipartRequest(route, png);
    request.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
        tooLarge = body.size() + length > largest;
        if (tooLarge)
            return false;
        body.append(data, length);
        return true;
    };
    httplib::Response reply;
    httplib::Error error = httplib::Error::Success;
    const bool answered = client.send(request, reply, error);
    if (tooLarge)
        return VXLOG_STATUS(STATUS_SERVER_ERROR, "answer larger than " + std::to_string(largest) + " bytes");
    if (!answered)
        return VXLOG_STATUS(STATUS_SERVER_ERROR, httplib::to_string(error));
    if (reply.status != 200)
        return VXLOG_STATUS(STATUS_SERVER_ERROR, "status " + std::to_string(reply.status));
    cv::Mat picture;
    if (const int code = decodePicture(body, in, picture))
        return VXLOG_STATUS(code);
    out = picture;
    return STATUS_OK;
}

} // namespace modelInference
