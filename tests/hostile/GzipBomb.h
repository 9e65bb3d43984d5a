#pragma once
// A gzip body of about a mebibyte that inflates to a gibibyte of zeros, as a hostile peer sends
// it whatever the request asked for.
#include <QByteArray>
#include <zlib.h>

namespace hostile {

constexpr qint64 gzipBombInflatedBytes = qint64(1) << 30;

inline QByteArray gzipBomb()
{
    // Each piece ends in a full flush, so it never refers back: the second one can follow itself
    // again and again, and the stream stays valid without compressing the whole gibibyte here.
    constexpr int pieceBytes = 16 * 1024 * 1024;
    const QByteArray zeros(pieceBytes, '\0');
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    const auto compress = [&] {
        QByteArray out(int(deflateBound(&stream, pieceBytes)), '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = pieceBytes;
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        deflate(&stream, Z_FULL_FLUSH);
        out.truncate(out.size() - int(stream.avail_out));
        return out;
    };
    QByteArray body = compress();
    const QByteArray repeated = compress();
    deflateEnd(&stream);
    for (qint64 inflated = 2 * pieceBytes; inflated < gzipBombInflatedBytes; inflated += pieceBytes)
        body += repeated;
    return body;
}

} // namespace hostile
