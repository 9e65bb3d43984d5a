/*
 * Merges stored machine profiles into the controller's list and turns that list back into a JSON
 * array for saving. Loading matches records by display name: a match updates the existing profile
 * in place, another named record becomes a new one. Both closures keep the bare controller
 * pointer, so the controller must outlive the returned section.
 */
#include "device/DeviceProfilesSection.h"

#include "app/shell/JsonFieldList.h"
#include "app/shell/JsonHelpers.h"
#include "device/profiles/DeviceConfig.h"
#include "device/DeviceCtl.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace deviceprofilessection_detail {

void mergeProfiles(DeviceCtl* controller, const QJsonValue& stored)
{
    const QList<DeviceConfig*> configs = controller->deviceConfigs();
    // Runs parallel to configs, so an index found here picks the profile there. Both are taken
    // before the loop, so inserting profiles doesn't shift them.
    QStringList names;
    for (const DeviceConfig* config : configs)
        names << config->displayName();
    // A stored value that is no array yields no elements and leaves the controller's list as it
    // is.
    for (const QJsonValue& element : stored.toArray()) {
        const QJsonObject record = element.toObject();
        const QString name = jsonValueToString(record.value(QLatin1String("displayName")));
        if (name == QLatin1String("QM-77 Pro"))
            continue;
        const int index = names.indexOf(name);
        if (index >= 0) {
            DeviceConfig* config = configs.at(index);
            // A built-in model's hardware comes from the program, so corrections reach stored profiles.
            config->storedFields().read(record, controller->isBuiltIn(config) ? DeviceConfig::hardwareKeys() : QStringList());
        } else if (!name.isEmpty()) {
            auto* config = new DeviceConfig;
            config->storedFields().read(record);
            controller->insertDeviceConfig(config);
        }
    }
}

QJsonValue profileArray(const DeviceCtl* controller)
{
    QJsonArray array;
    for (DeviceConfig* config : controller->deviceConfigs())
        array.append(config->storedFields().toObject());
    return array;
}

} // namespace deviceprofilessection_detail

SystemConfigFile::ProfileSection deviceProfilesSection(DeviceCtl* controller)
{
    return {[controller](const QJsonValue& stored) { deviceprofilessection_detail::mergeProfiles(controller, stored); },
            [controller] { return deviceprofilessection_detail::profileArray(controller); }};
}
