#pragma once
// Runs the material picture cache on a thread of its own from construction to destruction; the
// destructor stops the cache on its thread, ends the thread and then lets the cache go.
#include <QString>
#include <QThread>

class MaterialImageCache;

class MaterialImageCacheThread
{
public:
    explicit MaterialImageCacheThread(const QString& appDir);
    ~MaterialImageCacheThread();
    MaterialImageCacheThread(const MaterialImageCacheThread&) = delete;
    MaterialImageCacheThread& operator=(const MaterialImageCacheThread&) = delete;

    MaterialImageCache* cache() const { return imageCache; }

private:
    QThread thread;
    MaterialImageCache* imageCache;
};
