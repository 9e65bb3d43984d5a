#include "cloud/VgUserService.h"

#include "app/shell/ThreadHandOver.h"
#include "cloud/VgUser.h"
#include "cloud/WebCommon.h"
#include "document/VgShape.h"
#include "document/WkProject.h"
#include "app/shell/InstalledFiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPainter>
#include <QProcess>
#include <QSvgGenerator>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Runs the cleaner on input; the cleaned copy's path, or "" (see cleanSvg). It reads only its
// arguments, so it may run on any thread.
QString runCleaner(const QString& cleaner, int timeoutMs, const QString& originSvgPath)
{
    const QString output = QString(originSvgPath).replace(QStringLiteral("/_tmp_col.svg"), QStringLiteral("/_tmp_cleaned_col.svg"));
    if (!QFileInfo(cleaner).isExecutable()) {
        qWarning() << "can't fine svgcleaner-cli" << cleaner;
        return {};
    }
    // Output of an earlier run must not pass for this run's.
    if (output != originSvgPath)
        QFile::remove(output);
    // The paths go to the program as they are, one argument each; no shell reads them.
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(cleaner, {originSvgPath, output});
    if (!process.waitForStarted(timeoutMs)) {
        qWarning() << "VgUserService: the SVG cleaner did not start:" << cleaner << process.errorString();
        return {};
    }
    if (!process.waitForFinished(timeoutMs)) {
        qWarning() << "VgUserService: the SVG cleaner did not finish within" << timeoutMs << "ms";
        process.kill();
        process.waitForFinished();
        if (output != originSvgPath)
            QFile::remove(output);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !QFileInfo::exists(output)) {
        qWarning() << "VgUserService: the SVG cleaner failed:" << cleaner << originSvgPath << output << "exit code"
                   << process.exitCode();
        if (output != originSvgPath)
            QFile::remove(output);
        return {};
    }
    return output;
}

} // namespace

VgUserService::VgUserService(QObject* parent)
    : QObject(parent), cleaner(vg::util::installedHelperPath(QStringLiteral("svgcleaner-cli")))
{
}

void VgUserService::setWebCommon(WebCommon* client)
{
    webCommon = client;
}

void VgUserService::setProjectProvider(ProjectProvider provider)
{
    projectProvider = std::move(provider);
}

void VgUserService::setShapePainter(ShapePainter painter)
{
    shapePainter = std::move(painter);
}

void VgUserService::setCleanerPath(const QString& path)
{
    cleaner = path;
}

QString VgUserService::cleanerPath() const
{
    return cleaner;
}

void VgUserService::setCleanerTimeoutMs(int milliseconds)
{
    cleanerTimeoutMs = milliseconds;
}

bool VgUserService::addSvgToCollect()
{
    if (!webCommon || !webCommon->user() || !webCommon->user()->loginStatus())
        return false;
    // The drawing is one file: a second collection would write over the one being cleaned.
    if (cleaning) {
        qWarning() << "VgUserService: the previous selection is still being cleaned";
        return false;
    }
    WkProject* project = projectProvider ? projectProvider() : nullptr;
    const QList<VgShape*> shapes = project ? project->getSelectedShapes() : QList<VgShape*>();
    // An empty drawing would only be refused or stored as a blank image.
    if (shapes.isEmpty() || !shapePainter) {
        qWarning() << "VgUserService: nothing selected to add to the image library";
        return false;
    }
    QRectF bounds;
    for (VgShape* shape : shapes)
        if (shape)
            bounds = bounds.united(shape->boundingRect());

    const QString path = webCommon->appDir() + QStringLiteral("/_tmp_col.svg");
    qDebug() << "fileurl::" << QUrl::fromLocalFile(path).toString();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setSize(QSize(qRound(bounds.width() * 72.0 / 25.4), qRound(bounds.height() * 72.0 / 25.4)));
    generator.setViewBox(bounds);
    generator.setTitle(QString());
    generator.setDescription(QString());
    QPainter painter;
    if (!painter.begin(&generator)) {
        qWarning() << "VgUserService: cannot write" << path;
        return false;
    }
    for (VgShape* shape : shapes)
        if (shape)
            shapePainter(shape, painter);
    painter.end();

    QFile written(path);
    if (!written.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    written.close();
    // The cleaner may take up to its limit: it runs on the pool, and its result, "" for a failed
    // cleaning, goes to the upload here, whose signals tell the user the outcome.
    auto* watcher = new QFutureWatcher<QString>(this);
    cleaning = true;
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher] {
        watcher->deleteLater();
        cleaning = false;
        if (webCommon)
            webCommon->uploadSVGToImageLibrary(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(vg::handedOver([program = cleaner, limitMs = cleanerTimeoutMs, path] {
        return runCleaner(program, limitMs, path);
    })));
    return true;
}

QString VgUserService::cleanSvg(const QString& originSvgPath)
{
    return runCleaner(cleaner, cleanerTimeoutMs, originSvgPath);
}
