/*
 * Ties the picture cache to its worker thread: the constructor moves it there, the destructor
 * undoes this in reverse.
 */
#include "cloud/MaterialImageCacheThread.h"

#include "app/shell/ThreadHandOver.h"
#include "cloud/MaterialImageCache.h"

MaterialImageCacheThread::MaterialImageCacheThread(const QString& appDir)
    : imageCache(new MaterialImageCache(appDir))
{
    thread.setObjectName(QStringLiteral("MaterialImageCache"));
    vg::markEndOf(&thread);
    imageCache->moveToThread(&thread);
    thread.start(QThread::InheritPriority);
}

MaterialImageCacheThread::~MaterialImageCacheThread()
{
    // A blocking call to a thread that is not running would wait forever, so stop is then called
    // directly.
    if (thread.isRunning())
        QMetaObject::invokeMethod(imageCache, &MaterialImageCache::stop, Qt::BlockingQueuedConnection);
    else
        imageCache->stop();
    thread.quit();
    thread.wait();
    VG_TSAN_ACQUIRE(&thread);
    delete imageCache;
}
