/*
 * Reads JSON files into bytes, document and error text, and writes them back whole. After read()
 * the fields tell the outcomes apart: an unopened file has readable false and an error, a blank
 * one is readable without error, and a damaged one is readable with an error and a null document.
 * Both write() overloads end in the one for bytes, which makes the folder before the file is
 * written.
 */
#include "app/shell/JsonFile.h"

#include "app/shell/FileHelpers.h"
#include "app/shell/LogPrefix.h"
#include "app/shell/PrivateFiles.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace {

void moveAside(const QString& path, const QString& reason)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = path + QStringLiteral(".invalid-") + stamp;
    // The stamp counts whole seconds, so a second damaged copy within the same second gets "-1"
    // appended, the next "-2".
    for (int n = 1; QFile::exists(aside); ++n)
        aside = path + QStringLiteral(".invalid-") + stamp + QLatin1Char('-') + QString::number(n);
    if (QFile::rename(path, aside))
        qWarning().noquote() << VG_LOG_PREFIX + QStringLiteral("%1 is not valid JSON (%2); kept as %3").arg(path, reason, aside);
    else
        qWarning().noquote() << VG_LOG_PREFIX + QStringLiteral("%1 is not valid JSON (%2); could not keep it aside").arg(path, reason);
}

} // namespace

JsonFile::Content JsonFile::read(const QString& path, IfDamaged ifDamaged)
{
    Content content;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        content.error = file.errorString();
        return content;
    }
    content.readable = true;
    content.bytes = file.readAll();
    // Closed here because moveAside() may rename the file below.
    file.close();
    // A blank file, such as createEmptyIfMissing() makes, is not damage and stays in place.
    if (content.bytes.trimmed().isEmpty())
        return content;
    QJsonParseError error{};
    content.document = QJsonDocument::fromJson(content.bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        content.document = QJsonDocument();
        content.error = QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset);
        if (ifDamaged == IfDamaged::MoveAside)
            moveAside(path, content.error);
    }
    return content;
}

void JsonFile::createEmptyIfMissing(const QString& path)
{
    if (QFileInfo::exists(path))
        return;
    vg::util::makePrivateFolder(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        vg::util::makeFilePrivate(file);
}

bool JsonFile::write(const QString& path, const QByteArray& bytes, QString* error)
{
    vg::util::makePrivateFolder(QFileInfo(path).absolutePath());
    return writeFileWhole(path, bytes, true, error);
}

bool JsonFile::write(const QString& path, const QJsonDocument& document, QJsonDocument::JsonFormat format,
                     QString* error)
{
    return write(path, document.toJson(format), error);
}
