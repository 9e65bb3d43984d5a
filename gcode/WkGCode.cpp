#include "gcode/WkGCode.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>
#include <QUrl>
#include <QtGlobal>
#include <atomic>

namespace wkGCodeDetail {

std::atomic<double>& rotateDiameter()
{
    static std::atomic<double> value{0.0};
    return value;
}

QString localPath(const QString& fileurl)
{
    const QUrl url(fileurl);
    return url.isLocalFile() ? url.toLocalFile() : fileurl;
}

void ensureFolder(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
}

} // namespace wkGCodeDetail

WkGCode::WkGCode(QObject* parent)
    : QObject(parent)
{
}

double WkGCode::rotateD() const
{
    return getRotateD();
}

double WkGCode::getRotateD()
{
    return wkGCodeDetail::rotateDiameter().load();
}

void WkGCode::setRotateD(double diameter)
{
    if (qFuzzyCompare(diameter, getRotateD()))
        return;
    wkGCodeDetail::rotateDiameter().store(diameter);
    emit rotateDChanged();
}

bool WkGCode::saveGCode(const QString& fileurl, const QStringList& gcodes)
{
    const QString path = wkGCodeDetail::localPath(fileurl);
    wkGCodeDetail::ensureFolder(path);
    // Written beside the target and renamed over it, so a failed write never leaves half a program.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "saveGCode: cannot open" << path << file.errorString();
        return false;
    }
    file.write(gcodes.join(QLatin1Char('\n')).toLocal8Bit());
    if (!file.commit()) {
        qWarning().noquote() << "saveGCode: cannot write" << path << file.errorString();
        return false;
    }
    return true;
}

QStringList WkGCode::readGCode(const QString& fileurl)
{
    const QString path = wkGCodeDetail::localPath(fileurl);
    wkGCodeDetail::ensureFolder(path);
    QFile file(path);
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream stream(&file);
    stream.setCodec(QTextCodec::codecForLocale());
    while (!stream.atEnd())
        lines.append(stream.readLine());
    return lines;
}
