#include "ImageCodecs.h"

#include "CodecTable.h"
#include "ModuleEntry.h"
#include "source/logger/Logger.h"

namespace codecs {

namespace {

// Never unloaded: pictures the module made may outlive any caller.
const CodecTable* load()
{
    using Entry = const CodecTable* (*)();
    const auto entry = reinterpret_cast<Entry>(
        moduleEntry(VXCODECS_MODULE, VXCODECS_MODULE_NAME, codecTableSymbol, "the image and video codecs"));
    const CodecTable* const table = entry ? entry() : nullptr;
    if (!table || table->version != codecTableVersion) {
        logger::logErrorFile() << "the codec module " << VXCODECS_MODULE_NAME << " belongs to another build";
        return nullptr;
    }
    return table;
}

const CodecTable* codecTable()
{
    static const CodecTable* const table = load();
    return table;
}

} // namespace

cv::Mat readImage(const std::string& file, int flags)
{
    const CodecTable* table = codecTable();
    return table ? table->readImage(file, flags) : cv::Mat();
}

bool writeImage(const std::string& file, const cv::Mat& picture)
{
    const CodecTable* table = codecTable();
    return table && table->writeImage(file, picture);
}

bool encodeImage(const std::string& extension, const cv::Mat& picture, std::vector<uchar>& bytes)
{
    const CodecTable* table = codecTable();
    return table && table->encodeImage(extension, picture, bytes);
}

cv::Mat decodeImage(const std::vector<uchar>& bytes, int flags)
{
    const CodecTable* table = codecTable();
    return table ? table->decodeImage(bytes, flags) : cv::Mat();
}

bool readFirstVideoFrame(const std::string& file, double& frameCount, cv::Mat& frame)
{
    const CodecTable* table = codecTable();
    return table && table->readFirstVideoFrame(file, frameCount, frame);
}

} // namespace codecs
