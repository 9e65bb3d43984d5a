/*
 * Copies a bounded prefix of one device to another; a source that ends early still counts as
 * success, a short write does not.
 */
#include "cloud/LogSnapshot.h"

#include <QByteArray>
#include <QIODevice>

bool copyLogSnapshot(QIODevice& source, qint64 size, QIODevice& target)
{
    constexpr qint64 chunk = 1024 * 1024;
    qint64 copied = 0;
    while (copied < size && !source.atEnd()) {
        const QByteArray piece = source.read(qMin(chunk, size - copied));
        if (piece.isEmpty())
            break;
        if (target.write(piece) != piece.size())
            return false;
        copied += piece.size();
    }
    return true;
}
