/*
 * Reads and writes the linear height parameters, checking the text before OpenCV's parser sees it.
 * Reading goes through readSmallFile, then hasStorageForm, which tests each line with small
 * scanners, and only then cv::FileStorage. The scanners share a position that moves past what they
 * accept and never beyond the line's end; after a failure it has no further use. The writer must
 * keep to the form that the checker accepts, or the file could not be read back.
 */
#include "LinearHeightParams.h"

#include <opencv2/core.hpp>

#include <cctype>
#include <fstream>
#include <vector>

namespace {

// Eleven short lines; anything far larger is not this file.
constexpr std::streamsize largestFile = 64 * 1024;

// The character functions are undefined for negative values, which a plain char above 127 can
// have, hence the cast.
bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

void skipBlanks(const std::string& line, std::size_t& at)
{
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
        ++at;
}

// True only if at least one digit was passed.
bool skipDigits(const std::string& line, std::size_t& at)
{
    const std::size_t start = at;
    while (at < line.size() && isDigit(line[at]))
        ++at;
    return at > start;
}

// A real as the storage writes one: decimal with an optional exponent, or an infinity or NaN.
bool readReal(const std::string& line, std::size_t& at)
{
    if (at < line.size() && (line[at] == '+' || line[at] == '-'))
        ++at;
    for (const char* special : {".inf", ".Inf", ".INF", ".nan", ".NaN", ".NAN"}) {
        // A line with fewer than four characters left simply compares unequal.
        if (line.compare(at, 4, special) == 0) {
            at += 4;
            return true;
        }
    }
    bool digits = skipDigits(line, at);
    if (at < line.size() && line[at] == '.') {
        ++at;
        // skipDigits must stand first: with digits already true, the other order would skip the
        // call and leave the fraction unread. "5." and ".5" pass, a lone "." does not.
        digits = skipDigits(line, at) || digits;
    }
    if (!digits)
        return false;
    if (at < line.size() && (line[at] == 'e' || line[at] == 'E')) {
        ++at;
        if (at < line.size() && (line[at] == '+' || line[at] == '-'))
            ++at;
        // An exponent needs digits of its own, so "1e" and "1e+" are refused.
        return skipDigits(line, at);
    }
    return true;
}

// "[ a, b, ... ]" of reals on one line.
bool readSequence(const std::string& line, std::size_t& at)
{
    // Steps over the '[' that isValueLine has already seen.
    ++at;
    skipBlanks(line, at);
    if (at < line.size() && line[at] == ']') {
        ++at;
        return true;
    }
    for (;;) {
        skipBlanks(line, at);
        if (!readReal(line, at))
            return false;
        skipBlanks(line, at);
        if (at < line.size() && line[at] == ']') {
            ++at;
            return true;
        }
        // After a comma the loop demands another real, so "[ 1, 2, ]" is refused.
        if (at >= line.size() || line[at] != ',')
            return false;
        ++at;
    }
}

bool isNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// "name: real" or "name: [ reals ]" from the line's start, or nothing but blanks.
bool isValueLine(const std::string& line)
{
    std::size_t at = 0;
    skipBlanks(line, at);
    if (at == line.size())
        return true;
    // Refuses indented keys and names that begin with a digit. The empty line has already
    // returned, so line[0] exists.
    if (at != 0 || isDigit(line[0]))
        return false;
    while (at < line.size() && isNameCharacter(line[at]))
        ++at;
    if (at == 0)
        return false;
    if (at >= line.size() || line[at] != ':')
        return false;
    ++at;
    const std::size_t beforeBlanks = at;
    skipBlanks(line, at);
    // At least one blank must follow the colon and a value must follow the blank: "k:1" and "k: "
    // both fail.
    if (at == beforeBlanks || at >= line.size())
        return false;
    if (!(line[at] == '[' ? readSequence(line, at) : readReal(line, at)))
        return false;
    skipBlanks(line, at);
    // Anything left after the value, such as a trailing comment, refuses the line.
    return at == line.size();
}

// The storage's YAML parser can loop for ever on text it did not write (a stray "---" was enough),
// so only the form it writes reaches it: "%YAML:1.0", "---", then one key a line.
bool hasStorageForm(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // The file is read as binary, so line ends written as CR LF still carry their CR here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        // A final newline adds no empty line, and a last line without one is still collected.
        start = end + 1;
    }
    if (lines.size() < 2 || lines[0] != "%YAML:1.0" || lines[1] != "---")
        return false;
    for (std::size_t i = 2; i < lines.size(); ++i)
        if (!isValueLine(lines[i]))
            return false;
    return true;
}

// At most one byte past the largest file, so that a larger one shows.
bool readSmallFile(const std::string& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    // The buffer is 65537 bytes, and gcount then cuts the text to what was really read. A file
    // that fills it is longer than 65536 bytes and is refused by the caller.
    text.resize(static_cast<std::size_t>(largestFile) + 1);
    file.read(&text[0], largestFile + 1);
    text.resize(static_cast<std::size_t>(file.gcount()));
    return true;
}

} // namespace

namespace calib {

bool readLinearHeightParams(const std::string& path, LinearHeightParams& params)
{
    std::string text;
    if (!readSmallFile(path, text))
        return false;
    // A file in the wrong form raises an exception, while one that does not open returns false, so
    // callers can tell the two apart.
    if (static_cast<std::streamsize>(text.size()) > largestFile || !hasStorageForm(text))
        CV_Error(cv::Error::StsParseError, "the linear height parameter file is not in cv::FileStorage's form");
    // Parses the very text that was checked, from memory, so a file changed in the meantime cannot
    // slip in unchecked.
    cv::FileStorage storage(text, cv::FileStorage::READ | cv::FileStorage::MEMORY | cv::FileStorage::FORMAT_YAML);
    if (!storage.isOpened())
        return false;
    const auto real = [&storage](const char* key, double& value) { cv::read(storage[key], value, 0.0); };
    real("k", params.k);
    real("b", params.b);
    real("initialX", params.initialX);
    real("initialY", params.initialY);
    real("scale", params.scale);
    real("dist", params.dist);
    real("initZ", params.initZ);
    real("focusD", params.focusD);
    real("offsetX", params.offsetX);
    real("offsetY", params.offsetY);
    std::vector<int> roi;
    const cv::FileNode node = storage["RoI"];
    if (node.isSeq())
        node >> roi;
    // A missing RoI leaves the vector empty and so ends as the empty rectangle too.
    params.RoI = roi.size() == 4 ? cv::Rect(roi[0], roi[1], roi[2], roi[3]) : cv::Rect();
    return true;
}

bool writeLinearHeightParams(const std::string& path, const LinearHeightParams& params)
{
    // FileStorage picks the format by the file extension. A path ending in .xml or .json would be
    // written in a form that readLinearHeightParams refuses.
    cv::FileStorage storage(path, cv::FileStorage::WRITE);
    if (!storage.isOpened())
        return false;
    storage << "k" << params.k << "b" << params.b << "initialX" << params.initialX << "initialY" << params.initialY
            << "scale" << params.scale << "dist" << params.dist << "initZ" << params.initZ << "focusD" << params.focusD;
    // "[:" asks for the flow style, all numbers on one line. The block style would put each on its
    // own "- " line, which isValueLine does not accept.
    storage << "RoI" << "[:" << params.RoI.x << params.RoI.y << params.RoI.width << params.RoI.height << "]";
    storage << "offsetX" << params.offsetX << "offsetY" << params.offsetY;
    storage.release();
    return true;
}

} // namespace calib
