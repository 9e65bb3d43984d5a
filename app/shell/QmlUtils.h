#pragma once
// Hands results back to JavaScript functions of the user interface: a function is kept under an
// integer id and later called, with converted values, on the thread of a context object.
#include <QJSValue>
#include <QJSValueList>
#include <QVariantList>

class QObject;

class QmlUtils
{
public:
    // Keeps a callable value under the next id (0, 1, 2, ...); -1 for anything else.
    static int registerCallback(const QJSValue& callback);
    // Posts a call of callback `id` to the context's thread; false only for the id -1. With keep
    // false the callback is forgotten when the call runs.
    static bool invokeMethod(QObject* context, int id, const QVariantList& arguments, bool async = true,
                             bool keep = false);
    // The callback kept under id, now forgotten; undefined for an unknown id.
    static QJSValue takeCallback(int id);
    // Calls a function the caller holds, at once, on the calling thread (the engine's thread).
    static void invokeMethod(QObject* context, const QJSValue& callback, const QVariantList& arguments);
    // The values converted for the engine of the context object or of its nearest ancestor.
    static QJSValueList toJS(QObject* context, const QVariantList& arguments);
};
