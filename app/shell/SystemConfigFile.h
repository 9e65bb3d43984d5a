#pragma once
// Reads and writes the settings file "<application data directory>/conf/scorvane.conf": the
// values of the settings object and the machine profiles of the profile controller.
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <vector>

class SystemConfigCtl;

class SystemConfigFile
{
public:
    // The "DeviceConfig" part of the file, kept by the profile controller's side: merge takes the
    // stored value in at load, store gives the value to write. Without it the part is left out.
    struct ProfileSection
    {
        std::function<void(const QJsonValue&)> merge;
        std::function<QJsonValue()> store;
    };

    explicit SystemConfigFile(SystemConfigCtl* settings, ProfileSection profiles = {});

    // Fills the settings and merges the stored profiles; the file is only read (a read-only file
    // is logged: later saves are refused). A missing file is created empty, the user's alone. A
    // file that is not valid JSON is renamed aside and logged, and nothing is applied. Returns 0.
    int load(const QString& path);
    // Rewrites the whole file from the live values through a temporary file, so a failed or
    // interrupted save leaves the previous file whole. Returns 0, or -1 when the file was not written.
    int save(const QString& path);
    // The document that save writes.
    QJsonObject document();

    // The one settings file object of the run, used by the settings object's saves.
    static SystemConfigFile* instance();
    static void setInstance(SystemConfigFile* file);
    // "<application data directory>/conf/scorvane.conf".
    static QString defaultPath();

    // One key of the file: how it is applied at load and written at save.
    struct Key;

private:
    std::vector<Key> keys();
    void apply(const QJsonObject& top);

    SystemConfigCtl* m_settings;
    ProfileSection m_profiles;
};
