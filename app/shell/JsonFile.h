#pragma once
// The program's own JSON files (settings, material records, the material library's user copy):
// read whole, and written whole and privately. A file of ours that holds text but no JSON can be
// moved aside to "<name>.invalid-<time>" when read, so that the next save cannot write over what
// it held.
#include <QByteArray>
#include <QJsonDocument>
#include <QString>

class JsonFile
{
public:
    enum class IfDamaged { Leave, MoveAside };

    struct Content
    {
        bool readable = false;  // the file exists and could be read
        QByteArray bytes;       // as read
        QJsonDocument document; // null for blank text and for text that is no JSON
        QString error;          // why it could not be read, or why it is no JSON
    };

    static Content read(const QString& path, IfDamaged ifDamaged);
    // Makes the folder (0700) and an empty file (0600) when the file does not exist yet.
    static void createEmptyIfMissing(const QString& path);
    // Written through a file beside the target that replaces it only once complete, 0600 in a
    // folder made first (0700); false with the reason in error (optional), an earlier file untouched.
    static bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);
    static bool write(const QString& path, const QJsonDocument& document, QJsonDocument::JsonFormat format,
                      QString* error = nullptr);
};
