/*
 * Builds one manager on first use, under a once flag, and tracks it weakly afterwards.
 */
#include "net/SharedHttpManager.h"

#include "net/HttpManager.h"

#include <QPointer>
#include <mutex>

HttpManager* sharedHttpManager(QObject* parent)
{
    static QPointer<HttpManager> instance;
    static std::once_flag created;
    std::call_once(created, [parent] { instance = new HttpManager(parent); });
    return instance;
}
