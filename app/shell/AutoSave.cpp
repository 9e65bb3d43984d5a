#include "app/shell/AutoSave.h"

#include "app/shell/PrivateFiles.h"
#include "app/shell/ThreadHandOver.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Instances running side by side each keep a copy of their own, in the first free place.
constexpr int recoveryPlaces = 16;

QString recoveryPath(const QString& folder, int place)
{
    return folder + (place == 0 ? QStringLiteral("/_auto_save_temporary.vnx")
                                : QStringLiteral("/_auto_save_temporary-%1.vnx").arg(place + 1));
}

} // namespace

class AutoSavePrivate
{
public:
    AutoSaveDocument* project = nullptr;
    QPointer<QObject> projectAlive;
    std::function<bool()> saveCondition;
    QString tmpFilePath;
    // Held while this instance lives: no other live instance writes or deletes its copy.
    std::unique_ptr<QLockFile> tmpFileLock;
    std::thread loopThread;
    std::atomic<bool> running{false};
    std::chrono::milliseconds period{std::chrono::minutes(1)};
    // Wakes the loop at once when it is stopped, so that stopping never waits out a period.
    std::mutex mutex;
    std::condition_variable wake;
};

AutoSave::AutoSave(QObject* parent)
    : QObject(parent), d(std::make_unique<AutoSavePrivate>())
{
    const QString appDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    vg::util::makePrivateFolder(appDir);
    claimRecoveryCopy(appDir);
    // The loop ends with the event loop, before the objects it consults go away.
    if (QCoreApplication* instance = QCoreApplication::instance())
        connect(instance, &QCoreApplication::aboutToQuit, this, &AutoSave::stop);
}

void AutoSave::claimRecoveryCopy(const QString& folder)
{
    for (int place = 0; place < recoveryPlaces; ++place) {
        const QString path = recoveryPath(folder, place);
        auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
        // Only a dead holder's lock is taken over: an instance that merely stalls keeps its copy.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            d->tmpFilePath = path;
            d->tmpFileLock = std::move(lock);
            return;
        }
        if (lock->error() != QLockFile::LockFailedError)
            break;
    }
    qWarning() << "no recovery copy can be kept in" << folder << ": this instance keeps none";
}

AutoSave::~AutoSave()
{
    stop();
}

void AutoSave::setProject(AutoSaveDocument* project)
{
    d->project = project;
    d->projectAlive = dynamic_cast<QObject*>(project);
}

void AutoSave::setSaveCondition(std::function<bool()> condition)
{
    d->saveCondition = std::move(condition);
}

void AutoSave::setPeriod(std::chrono::milliseconds period)
{
    d->period = period;
}

void AutoSave::start()
{
    if (d->running.exchange(true))
        return;
    if (d->loopThread.joinable())
        d->loopThread.join();
    d->loopThread = std::thread(&AutoSave::autoSaveLoop, this);
}

void AutoSave::stop()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (!d->running.exchange(false))
            return;
    }
    d->wake.notify_all();
    if (d->loopThread.joinable())
        d->loopThread.join();
}

int AutoSave::getTmpFile()
{
    return QFile::exists(d->tmpFilePath) ? 1 : 0;
}

void AutoSave::loadTmpFile()
{
    if (!d->project || !d->projectAlive || d->tmpFilePath.isEmpty())
        return;
    d->project->open(d->tmpFilePath);
    d->project->setSavePath(d->tmpFilePath);
}

int AutoSave::deleteTmpFile()
{
    if (!QFile::exists(d->tmpFilePath))
        return 0;
    return QFile::remove(d->tmpFilePath) ? 1 : 0;
}

QString AutoSave::getTmpFilePath()
{
    return d->tmpFilePath;
}

bool AutoSave::shouldSave() const
{
    return d->saveCondition && d->saveCondition();
}

void AutoSave::saveIfNeeded()
{
    if (d->project && d->projectAlive && d->running && !d->tmpFilePath.isEmpty() && shouldSave())
        d->project->saveAutomatic(d->tmpFilePath);
}

void AutoSave::autoSaveLoop(AutoSave* self)
{
    AutoSavePrivate* d = self->d.get();
    std::unique_lock<std::mutex> lock(d->mutex);
    while (d->running) {
        d->wake.wait_for(lock, d->period, [d] { return !d->running; });
        if (!d->running)
            break;
        // The check and the save run on the object's (the GUI) thread; the loop only posts.
        QMetaObject::invokeMethod(self, vg::handedOver([self] { self->saveIfNeeded(); }), Qt::QueuedConnection);
    }
}
