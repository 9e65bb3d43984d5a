#include "gcode/GcodeProgram.h"

#include <QIODevice>
#include <QTextCodec>

#include <algorithm>
#include <memory>
#include <utility>

namespace gcodeProgramDetail {

// Before any program crosses a queued connection or reaches a script.
const int kMetaType = qRegisterMetaType<GcodeProgram>();

constexpr int kUtf8Mib = 106;
// Another encoding takes the text in pieces of about this size, cut after a line end.
constexpr size_t kConvertedPiece = size_t(1) << 20;

bool writeAll(QIODevice& device, std::string_view bytes)
{
    return device.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

} // namespace gcodeProgramDetail

GcodeProgram::GcodeProgram(GcodeLines lines)
{
    if (!lines.isEmpty())
        m_lines = std::make_shared<const GcodeLines>(std::move(lines));
}

GcodeProgram GcodeProgram::fromLines(const QStringList& lines)
{
    GcodeLines buffer;
    buffer.append(lines);
    return GcodeProgram(std::move(buffer));
}

const GcodeLines& GcodeProgram::lines() const
{
    // Never destroyed: a pool thread may still read it while the program exits.
    static const GcodeLines& none = *new GcodeLines;
    return m_lines ? *m_lines : none;
}

qint64 GcodeProgram::textSize() const
{
    return static_cast<qint64>(lines().byteSize()) - lineCount();
}

bool GcodeProgram::writeTo(QIODevice& device) const
{
    return writeText(device, lines().joined());
}

bool GcodeProgram::writeText(QIODevice& device, std::string_view text)
{
    using namespace gcodeProgramDetail;
    QTextCodec* codec = QTextCodec::codecForLocale();
    if (codec->mibEnum() == kUtf8Mib)
        return writeAll(device, text);
    // The lines are UTF-8: converted a piece at a time, never the whole program at once.
    const std::unique_ptr<QTextEncoder> encoder(codec->makeEncoder(QTextCodec::IgnoreHeader));
    size_t start = 0;
    while (start < text.size()) {
        size_t end = std::min(text.size(), start + kConvertedPiece);
        const size_t lineEnd = text.find('\n', end);
        end = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
        const QString piece = QString::fromUtf8(text.data() + start, static_cast<int>(end - start));
        const QByteArray local = encoder->fromUnicode(piece);
        if (!writeAll(device, std::string_view(local.constData(), static_cast<size_t>(local.size()))))
            return false;
        start = end;
    }
    return true;
}
