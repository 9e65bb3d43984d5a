#pragma once
// The container of a ".vnx" project file. The current form is two length-prefixed blocks:
//   int32 little-endian N1, N1 bytes of qCompress(head JSON), int32 little-endian N2, N2 bytes
//   of qCompress(data JSON);
// each compressed block starts with the big-endian length of its text. The older form is one
// plain JSON object holding the head and data members together.
// This class knows nothing of layers or shapes: it turns JSON objects into file bytes and back,
// and rejects truncated, oversized or corrupt input with a readable reason.
#include <QByteArray>
#include <QJsonObject>
#include <QString>

class WkProjectFile
{
public:
    enum class Form { Current, Plain };

    struct Content
    {
        Form form = Form::Current;
        // For the plain form both hold the one object of the file.
        QJsonObject head;
        QJsonObject data;
    };

    // Largest file and largest uncompressed block accepted; far above any real project,
    // far below what would exhaust memory.
    static constexpr qint64 maxFileBytes = qint64(1) << 30;
    static constexpr qint64 maxTextBytes = qint64(1) << 30;

    // The file bytes of the current form for the two compact JSON texts.
    static QByteArray encode(const QByteArray& headText, const QByteArray& dataText);
    // Recognises either form. On failure returns false, leaves content alone and sets error.
    static bool decode(const QByteArray& bytes, Content* content, QString* error);

    static bool read(const QString& path, Content* content, QString* error);
    // Who may read a written file: as the user's umask says (a project the user saves), or the
    // owner alone (the program's own copies: the recovery file and cloud drafts).
    enum class Access
    {
        UserDefault,
        OwnerOnly
    };
    // Writes a temporary file beside path and renames it into place, so an interrupted or
    // failed write never leaves a damaged project behind.
    static bool write(const QString& path, const QByteArray& bytes, QString* error,
                      Access access = Access::UserDefault);
};
