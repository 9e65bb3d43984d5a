// The zip module: the calibration files' archive written with libzip, which brings OpenSSL's crypto
// library with it; loaded the first time an archive is written (FocusFileArchive.cpp).
#include "firmware/FocusFileArchive.h"

#include <QDebug>
#include <QFile>
#include <zip.h>

extern "C" __attribute__((visibility("default"))) bool scorvaneWriteFocusArchive(
    const QList<FocusFileArchive::Entry>& entries, const QString& path, int level,
    FocusFileArchive::OnFailedEntry onFailure)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        qWarning() << "focus file archive: cannot create" << path << "error" << error;
        return false;
    }
    bool complete = true;
    for (const FocusFileArchive::Entry& entry : entries) {
        // The bytes stay with the caller's list until zip_close has read them.
        zip_source_t* source = zip_source_buffer(archive, entry.second.constData(), zip_uint64_t(entry.second.size()), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, entry.first.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            qWarning() << "focus file archive: cannot add" << entry.first << zip_strerror(archive);
            complete = false;
            break;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, zip_uint32_t(level));
    }
    if (!complete && onFailure == FocusFileArchive::DiscardArchive) {
        zip_discard(archive);
        return false;
    }
    if (zip_close(archive) != 0) {
        qWarning() << "focus file archive: cannot write" << path << zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    return complete;
}
