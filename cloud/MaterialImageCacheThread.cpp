#include "cloud/MaterialImageCacheThread.h"

#include "cloud/MaterialImageCache.h"

MaterialImageCacheThread::MaterialImageCacheThread(const QString& appDir)
    : imageCache(new MaterialImageCache(appDir))
{
    thread.setObjectName(QStringLiteral("MaterialImageCache"));
    imageCache->moveToThread(&thread);
    thread.start(QThread::InheritPriority);
}

MaterialImageCacheThread::~MaterialImageCacheThread()
{
    if (thread.isRunning())
        QMetaObject::invokeMethod(imageCache, &MaterialImageCache::stop, Qt::BlockingQueuedConnection);
    else
        imageCache->stop();
    thread.quit();
    thread.wait();
    delete imageCache;
}
