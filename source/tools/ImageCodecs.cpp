/*
 * Forwards picture and video calls to a table of functions that a separately loaded module hands
 * out. Each call asks codecTable() for the table, which loads the module the first time and keeps
 * the answer, a null one included. Once loading has failed, callers get the empty or false result
 * for the rest of the process, without a second attempt.
 */
#include "ImageCodecs.h"

#include "CodecTable.h"
#include "ModuleEntry.h"

namespace codecs {

namespace {

const CodecTable* codecTable()
{
    // Never unloaded: pictures the module made may outlive any caller.
    static const CodecTable* const table = moduleTable<CodecTable>(
        VXCODECS_MODULE, VXCODECS_MODULE_NAME, codecTableSymbol, codecTableVersion, "the image and video codecs");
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

// Without a table, frameCount and frame keep the caller's values.
bool readFirstVideoFrame(const std::string& file, double& frameCount, cv::Mat& frame)
{
    const CodecTable* table = codecTable();
    return table && table->readFirstVideoFrame(file, frameCount, frame);
}

} // namespace codecs
