/*
 * Builds local paths and file names from an application folder and from text given by the service.
 * Such text passes through plainName before it becomes a path part, so it cannot add folder
 * levels.
 */
#include "cloud/CloudPaths.h"

#include <QUrl>

namespace vg::util {

QString plainName(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String(".."))
        return QStringLiteral("_");
    QString name = text;
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('_');
    return name;
}

QString personalFolder(const QString& appDir, const QString& email)
{
    return appDir + QStringLiteral("/offline-data/personal data/") + plainName(email);
}

QString urlFileSuffix(const QString& url)
{
    const QString path = QUrl(url).path(QUrl::FullyDecoded);
    // Without a "/" lastIndexOf gives -1, so mid starts at 0 and takes the whole path.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString myImageFileName(const QString& imageName, const QString& imageUrl)
{
    // Cleaning follows the joining, so separators in the suffix are replaced too: "a/b" with a
    // path ending in "y.png" gives "a_b.png".
    return plainName(imageName + QLatin1Char('.') + urlFileSuffix(imageUrl));
}

QString svgLibraryFolder(const QString& appDir)
{
    return appDir + QStringLiteral("/offline-data/svgimage");
}

bool isWebAddress(const QString& url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace vg::util
