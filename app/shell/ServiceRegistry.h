#pragma once
// Process-wide directory of the long-lived objects, keyed by Qt class name. Only the application
// object looks objects up here; every object below it is handed the peers it uses.
#include <QObject>
#include <QtGlobal>
#include <map>
#include <optional>
#include <string>

using ServiceMap = std::map<std::string, QObject*>;

ServiceMap& serviceRegistry();

template <typename T>
void registerService(ServiceMap& map, T* object)
{
    map[T::staticMetaObject.className()] = object;
}

// A lookup of a class that was never registered is a programming error and ends the process.
template <typename T>
std::optional<T*> getService(ServiceMap& map)
{
    const auto it = map.find(T::staticMetaObject.className());
    if (it == map.end()) {
        qFatal("not registered");
        return std::nullopt;
    }
    return qobject_cast<T*>(it->second);
}

// For the callers that also work without the service: null when it was never registered.
template <typename T>
T* findService(ServiceMap& map)
{
    const auto it = map.find(T::staticMetaObject.className());
    return it == map.end() ? nullptr : qobject_cast<T*>(it->second);
}

