/*
 * Keeps JavaScript functions under integer ids so that C++ code can call them later, from another
 * thread if need be. registerCallback hands out an id; invokeMethod with that id carries the call
 * into the context object's thread, while takeCallback gives the function back to the caller. The
 * registry is shared by the whole process and guarded by its mutex. Calls end in one helper that
 * finds an engine and converts the arguments.
 */
#include "app/shell/QmlUtils.h"

#include "app/shell/LogPrefix.h"

#include <QDebug>
#include <QJSEngine>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QThread>
#include <map>

namespace {

struct QmlCallbackRegistry
{
    QMutex mutex;
    std::map<qint32, QJSValue> callbacks;
    // Ids count up from 0 and are not reused after removal, so a stale id does not reach a newer
    // callback.
    qint32 nextId = 0;
};

QmlCallbackRegistry& qmlCallbackRegistry()
{
    static QmlCallbackRegistry registry;
    return registry;
}

QJSEngine* qmlUtilsOwningEngine(const QJSValue& value)
{
    // QJSValue::engine() is deprecated, so the warning is silenced for this one use.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return value.engine();
    QT_WARNING_POP
}

QJSValueList qmlUtilsConvert(QJSEngine* engine, const QVariantList& arguments)
{
    QJSValueList values;
    values.reserve(arguments.size());
    for (const QVariant& argument : arguments)
        values << engine->toScriptValue(argument);
    return values;
}

// Converts the values with the engine and calls the function; its result and script errors are
// of no interest to the program.
void qmlUtilsCall(QObject* context, QJSValue callback, const QVariantList& arguments, const QString& logPrefix)
{
    if (!callback.isCallable()) {
        qDebug().noquote() << logPrefix + QStringLiteral("invalid callback.");
        return;
    }
    // The context has an engine only if QML knows the object; for a plain C++ object the engine
    // that made the function serves instead.
    QJSEngine* engine = qmlEngine(context);
    if (!engine)
        engine = qmlUtilsOwningEngine(callback);
    if (!engine) {
        qDebug().noquote() << logPrefix + QStringLiteral("invalid engine.");
        return;
    }
    callback.call(qmlUtilsConvert(engine, arguments));
}

} // namespace

int QmlUtils::registerCallback(const QJSValue& callback)
{
    // -1 is never a registered id, and invokeMethod turns it away at once.
    if (!callback.isCallable())
        return -1;
    QmlCallbackRegistry& registry = qmlCallbackRegistry();
    QMutexLocker lock(&registry.mutex);
    const qint32 id = registry.nextId++;
    registry.callbacks[id] = callback;
    return id;
}

bool QmlUtils::invokeMethod(QObject* context, int id, const QVariantList& arguments, bool async, bool keep)
{
    if (id == -1)
        return false;
    const QString logPrefix = VG_LOG_PREFIX;
    // Only the id crosses threads; the function is looked up when the delivery runs in the
    // context's thread. Without keep, the entry goes at that moment, so a second delivery of the
    // same id finds nothing and logs "invalid callback.".
    auto deliver = [context, id, arguments, keep, logPrefix] {
        QJSValue callback;
        {
            QmlCallbackRegistry& registry = qmlCallbackRegistry();
            QMutexLocker lock(&registry.mutex);
            const auto it = registry.callbacks.find(id);
            if (it != registry.callbacks.end()) {
                callback = it->second;
                if (!keep)
                    registry.callbacks.erase(it);
            }
        }
        // Called after the lock is released: the function may itself register or take a callback,
        // which would deadlock on this non-recursive mutex.
        qmlUtilsCall(context, callback, arguments, logPrefix);
    };
    if (!async && context->thread() == QThread::currentThread()) {
        // A blocking call into the calling thread would wait for itself; the callback stays.
        qWarning().noquote() << logPrefix + QStringLiteral("blocking call into the calling thread refused");
        return true;
    }
    // True means the call was handed over, not that a function was found or ran without error.
    QMetaObject::invokeMethod(context, deliver, async ? Qt::QueuedConnection : Qt::BlockingQueuedConnection);
    return true;
}

// Removes the entry as it returns it: after an id of 0, the first take yields the function and the
// second an undefined value.
QJSValue QmlUtils::takeCallback(int id)
{
    QmlCallbackRegistry& registry = qmlCallbackRegistry();
    QMutexLocker lock(&registry.mutex);
    const auto it = registry.callbacks.find(id);
    if (it == registry.callbacks.end())
        return {};
    QJSValue callback = it->second;
    registry.callbacks.erase(it);
    return callback;
}

void QmlUtils::invokeMethod(QObject* context, const QJSValue& callback, const QVariantList& arguments)
{
    qmlUtilsCall(context, callback, arguments, VG_LOG_PREFIX);
}

QJSValueList QmlUtils::toJS(QObject* context, const QVariantList& arguments)
{
    QJSEngine* engine = nullptr;
    // Climbs the parents until one has an engine, so a C++ child of a QML object works as context;
    // a null context ends in the empty list.
    for (QObject* object = context; object && !engine; object = object->parent())
        engine = qmlEngine(object);
    if (!engine) {
        qDebug().noquote() << VG_LOG_PREFIX + QStringLiteral("invalid engine.");
        return {};
    }
    return qmlUtilsConvert(engine, arguments);
}
