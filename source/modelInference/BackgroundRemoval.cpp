#include "BackgroundRemoval.h"

#include "HttpsPost.h"
#include "PictureHeader.h"
#include "ServiceAddress.h"
#include "source/configuration/Configuration.h"
#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"
#include "source/tools/ImageCodecs.h"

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
void setMultipartBody(HttpsPost& post, const std::string& png)
{
    static const char digits[] = "0123456789abcdef";
    std::random_device entropy;
    std::string boundary = "--scorvane-";
    for (int i = 0; i < 24; ++i)
        boundary += digits[entropy() % 16];
    post.contentType = "multipart/form-data; boundary=" + boundary;
    post.body = "--" + boundary + "\r\n"
                "Content-Disposition: form-data; name=\"file\"; filename=\"image.png\"\r\n"
                "Content-Type: image/png\r\n\r\n" + png + "\r\n--" + boundary + "--\r\n";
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
    HttpsPost post;
    post.host = address.host;
    post.port = address.port;
    post.caFile = caCertificateFile();
    post.path = route;
    post.largestAnswer = largestAnswerBytes(in);
    setMultipartBody(post, png);
    HttpsAnswer answer;
    postOverHttps(post, answer);
    if (answer.tooLarge)
        return VXLOG_STATUS(STATUS_SERVER_ERROR, "answer larger than " + std::to_string(post.largestAnswer) + " bytes");
    if (!answer.answered)
        return VXLOG_STATUS(STATUS_SERVER_ERROR, answer.error);
    if (answer.status != 200)
        return VXLOG_STATUS(STATUS_SERVER_ERROR, "status " + std::to_string(answer.status));
    cv::Mat picture;
    if (const int code = decodePicture(answer.body, in, picture))
        return VXLOG_STATUS(code);
    out = picture;
    return STATUS_OK;
}

} // namespace modelInference
