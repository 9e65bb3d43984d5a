#include "gcode/WkGCode.h"

#include "app/ServiceRegistry.h"
#include "device/Device.h"
#include "device/DeviceManager.h"
#include "device/IDeviceBase.h"
#include "gcode/GcodeAdapter.h"
#include "gcode/VgJobItem.h"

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

vg::device::IDeviceBase* currentConnection()
{
    const auto manager = getService<vg::device::DeviceManager>(serviceRegistry());
    return manager && *manager ? (*manager)->currentDevice() : nullptr;
}

bool isNetworked(const vg::device::IDeviceBase* device)
{
    return device && device->connectionKind() == 4;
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

QStringList WkGCode::genGCodes(const QList<VgJobItem>& jobs, bool metric, int mode)
{
    QRectF bounds;
    for (const VgJobItem& item : jobs)
        bounds = bounds.united(item.path.boundingRect());
    if (bounds.isNull())
        return {};

    vg::device::IDeviceBase* device = wkGCodeDetail::currentConnection();
    const bool networked = wkGCodeDetail::isNetworked(device);
    GcodeAdapter adapter(metric, mode == 1, false);
    const auto refuse = [this](const QString& message) {
        qWarning().noquote() << "genGCodes:" << message;
        emit generationFailed(message);
        return QStringList();
    };
    if (!adapter.isValid())
        return refuse(adapter.errorString());

    const vg::device::Coordinates origin = device ? device->originOffset() : vg::device::Coordinates();
    adapter.setStartPosition(QPointF(adapter.toUnit(origin.x), adapter.toUnit(origin.y)));
    adapter.setBounds(bounds);
    if (networked) {
        // The header's feed comment shows the engraver's own feed.
        const Device* state = globalCurrentDevice();
        adapter.setFeed(state ? state->getSpeed() : Device().getSpeed());
    }
    adapter.genHeader();
    for (const VgJobItem& item : jobs) {
        if (!adapter.genItem(item))
            return refuse(adapter.errorString());
    }
    adapter.genFooter();
    QStringList lines = adapter.gcodes();
    if (mode == 1 && !networked)
        lines.prepend(QStringLiteral("$H\n"));
    return lines;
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
