/*
 * Keeps the process-wide configuration and moves its five sections between the value members and a
 * map of child copies. updateChildren copies members into the map and applyChildren copies them
 * back, so a reader can fill a child and commit it only once it succeeded. A mutex guards the
 * creation and release of the shared instance, but not access to its fields.
 */
#include "Configuration.h"

#include "source/logger/Logger.h"

#include <mutex>

namespace {
std::mutex instanceMutex;
std::shared_ptr<Configuration> instance;
} // namespace

// The children are filled at once, so applyChildren has valid copies even before the first
// getChildren.
Configuration::Configuration()
    : jsonPath(logger::configurationFile())
{
    updateChildren();
}

rttr::type Configuration::getConfigType() const
{
    return rttr::type::get<Configuration>();
}

// Replaces every child with a fresh copy, so edits to a child that were not applied are lost. The
// keys must equal the registered property names, by which the reader looks them up.
void Configuration::updateChildren()
{
    children["configQM44AF110"] = std::make_shared<QM44AF110>(configQM44AF110);
    children["configDetectCross"] = std::make_shared<ConfigDetectCross>(configDetectCross);
    children["configLogger"] = std::make_shared<ConfigLogger>(configLogger);
    children["configModelInference"] = std::make_shared<ConfigModelInference>(configModelInference);
    children["configTools"] = std::make_shared<ConfigTools>(configTools);
}

// An absent key makes operator[] insert a null pointer; the cast then yields null as well and the
// section keeps its values.
template <typename Section>
void Configuration::applyChild(const char* key, Section& section)
{
    // Only a map that updateChildren filled is ever applied; anything else leaves the section alone.
    if (const auto child = std::dynamic_pointer_cast<Section>(children[key]))
        section = *child;
}

void Configuration::applyChildren()
{
    applyChild("configQM44AF110", configQM44AF110);
    applyChild("configDetectCross", configDetectCross);
    applyChild("configLogger", configLogger);
    applyChild("configModelInference", configModelInference);
    applyChild("configTools", configTools);
}

void Configuration::setJsonPath(const std::string& path)
{
    jsonPath = path;
}

std::string Configuration::getJsonPath() const
{
    return jsonPath;
}

// Callers share one object, and the lock stops two first callers from each creating their own.
std::shared_ptr<Configuration> Configuration::getInstance()
{
    const std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance)
        instance = std::make_shared<Configuration>();
    return instance;
}

// The next getInstance builds a new object with default values, so settings read earlier are not
// carried over.
void Configuration::destroyInstance()
{
    const std::lock_guard<std::mutex> lock(instanceMutex);
    instance.reset();
}
