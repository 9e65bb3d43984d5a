// Project commands beyond open and save: the current project's index and the settings object as
// QML asks for them, opening by URL, giving the project a new title, which moves a saved project
// to a file of that name, and emptying the selection.
#include "app/VgApplication.h"

#include "app/shell/AutoSave.h"
#include "app/shell/SystemConfigCtl.h"
#include "app/VgApplicationPrivate.h"
#include "canvas/VgCanvas.h"
#include "canvas/VgSelect.h"
#include "document/WkProject.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QUrl>

SystemConfigCtl* VgApplication::getSystemConfigCtl() const
{
    QQmlEngine::setObjectOwnership(d->systemConfig, QQmlEngine::CppOwnership);
    return d->systemConfig;
}

void VgApplication::setProjectIndex(int index)
{
    if (index != getProjectIndex())
        qWarning() << "there is no project" << index << "; the one project stays current";
}

void VgApplication::openUrlProject(const QString& fileurl)
{
    // A plain path is no file URL: it opens nothing.
    openProject(QUrl(fileurl, QUrl::TolerantMode).toLocalFile());
}

void VgApplication::updateProjectTitle(const QString& title)
{
    if (title.isEmpty())
        return;
    // The title names a file beside the project's: it may not lead into another folder.
    if (title.contains(QLatin1Char('/')) || title.contains(QLatin1Char('\\')) || title.contains(QLatin1String(".."))) {
        qWarning() << "project title refused:" << title;
        requesShowToast(tr("The name may not contain / or .."), 3000);
        return;
    }
    const QString oldPath = d->project->getSavePath();
    if (oldPath.isEmpty() || oldPath == d->autoSave->getTmpFilePath()) {
        d->project->setTitle(title);
        return;
    }
    const QString newPath = QStringLiteral("%1/%2.vnx").arg(QFileInfo(oldPath).absolutePath(), title);
    const bool samePath = QFileInfo(newPath).absoluteFilePath() == QFileInfo(oldPath).absoluteFilePath();
    if (!samePath && QFileInfo::exists(newPath)) {
        qWarning() << "project not renamed, the file exists:" << newPath;
        requesShowToast(tr("A file of that name already exists"), 3000);
        return;
    }
    // The new file first: the old one goes only once the project is safe under its new name.
    bool failed = false;
    const QMetaObject::Connection watch =
        connect(d->project, &WkProject::manualSaveFailed, d->taskContext, [&failed] { failed = true; });
    d->project->save(newPath);
    disconnect(watch);
    if (failed)
        return;
    d->project->setSavePath(newPath);
    d->project->setTitle(QFileInfo(newPath).baseName());
    if (!samePath)
        QFile::remove(oldPath);
}

void VgApplication::clearselect()
{
    if (d->canvas)
        d->canvas->getSelect()->clear();
}
