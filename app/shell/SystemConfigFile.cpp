/*
 * Moves the settings between SystemConfigCtl and a JSON file by means of one table, in which an
 * entry names its section and holds a load and a save function. load() reads the file and passes
 * the root object to apply(), which runs the load functions in table order. save() writes what
 * document() collects from the save functions. The order counts, because the setter behind the
 * last entry saves the file in the middle of loading. The device profiles pass through callbacks
 * given to the constructor.
 */
#include "app/shell/SystemConfigFile.h"

#include "app/shell/JsonFieldList.h"
#include "app/shell/JsonFile.h"
#include "app/shell/LogPrefix.h"
#include "app/shell/SystemConfigCtl.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

// Null until setInstance() is called. It is a plain pointer without a lock, so setting it must not
// overlap with use from another thread.
SystemConfigFile* systemConfigFileInstance = nullptr;

// True when the stored value has the JSON type of the member; integers must be whole.
bool systemConfigConvert(const QJsonValue& json, int& value)
{
    return jsonToInt(json, value);
}

// JSON has a single number type, so a whole 10 is accepted and becomes 10.0. On failure the value
// is still overwritten, with 0.0, so the caller has to replace it whenever false is returned.
bool systemConfigConvert(const QJsonValue& json, double& value)
{
    value = json.toDouble();
    return json.isDouble();
}

bool systemConfigConvert(const QJsonValue& json, bool& value)
{
    // Only a real JSON true or false passes. A stored 1 is refused, and for a kept key that means
    // false, even where the member starts as true.
    value = json.toBool();
    return json.isBool();
}

bool systemConfigConvert(const QJsonValue& json, QString& value)
{
    value = json.toString();
    return json.isString();
}

bool systemConfigConvert(const QJsonValue& json, QJsonObject& value)
{
    value = json.toObject();
    return json.isObject();
}

} // namespace

// One row of the table. The functions capture pointers to the settings or to the SystemConfigFile,
// so a row must not outlive either of them.
struct SystemConfigFile::Key
{
    const char* section; // null for the top level
    // Receives the section's object, or the root for a null section. It also runs when the section
    // is absent, with an empty object, because that is how fallbacks get applied.
    std::function<void(const QJsonObject& section)> load;
    // Inserts into an object that other rows are filling too, so it must add its own key and leave
    // the rest alone.
    std::function<void(QJsonObject& section)> save;
};

namespace {

using SystemConfigKey = SystemConfigFile::Key;

// A key whose absence keeps the member (no fallback) or sets the fallback; a value of the wrong
// JSON type gives the fallback, or 0, false or the empty value for a kept key.
template <typename T>
SystemConfigKey systemConfigKey(const char* section, const char* key, std::optional<T> fallback,
                                std::function<T()> get, std::function<void(T)> set)
{
    const QString name = QLatin1String(key);
    return {section,
            [name, fallback, set](const QJsonObject& object) {
                // Tests for presence, not for a usable value. A JSON null counts as present, so
                // `"DPI": null` fails the conversion and sets 0, while a missing DPI keeps 254.
                if (!object.contains(name)) {
                    if (fallback)
                        set(*fallback);
                    return;
                }
                T value{};
                if (!systemConfigConvert(object.value(name), value))
                    value = fallback.value_or(T{});
                set(value);
            },
            [name, get](QJsonObject& object) { object.insert(name, QJsonValue(get())); }};
}

template <typename T>
SystemConfigKey keptKey(const char* section, const char* key, std::function<T()> get, std::function<void(T)> set)
{
    // The caller has to spell out T, since it cannot be deduced from a lambda passed as a
    // std::function. T also selects the systemConfigConvert() overload, so a new value type needs
    // its own overload.
    return systemConfigKey<T>(section, key, std::nullopt, std::move(get), std::move(set));
}

template <typename T>
SystemConfigKey fallbackKey(const char* section, const char* key, T fallback, std::function<T()> get,
                            std::function<void(T)> set)
{
    // The same fallback serves a missing key and a wrongly typed one: `cameraSpeed` gives 6000
    // both when it is absent and when it holds "fast".
    return systemConfigKey<T>(section, key, fallback, std::move(get), std::move(set));
}

} // namespace

// A member read and written directly, without its setter.
#define SYSTEM_CONFIG_MEMBER(member) [c] { return c->member; }, [c](auto value) { c->member = value; }
// A member read directly and written through its setter.
#define SYSTEM_CONFIG_SETTER(member, setter) [c] { return c->member; }, [c](auto value) { c->setter(value); }

// The settings pointer is kept and used without a null check by the table's functions, so it must
// be valid at each load or save. The profile callbacks may be left unset.
SystemConfigFile::SystemConfigFile(SystemConfigCtl* settings, ProfileSection profiles)
    : m_settings(settings), m_profiles(std::move(profiles))
{
}

// Can return null, so callers that may run before setInstance() or after the pointer was cleared
// have to check.
SystemConfigFile* SystemConfigFile::instance()
{
    return systemConfigFileInstance;
}

// Only stores the pointer and deletes nothing. Whoever destroys the registered object should first
// pass null here, or instance() would return a dangling pointer.
void SystemConfigFile::setInstance(SystemConfigFile* file)
{
    systemConfigFileInstance = file;
}

// Only builds the string and creates no folder. Qt derives the location from the organization and
// application names, so those must be set before the first call.
QString SystemConfigFile::defaultPath()
{
    // The application's data directory.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/conf/scorvane.conf");
}

// Every key of the file in load order. Keys not named here are dropped at the next save.
std::vector<SystemConfigFile::Key> SystemConfigFile::keys()
{
    // The macros above expand to lambdas that capture a variable called `c`, so this local must
    // keep that name.
    SystemConfigCtl* c = m_settings;
    // Built afresh on each call, so a save started by a setter during apply() walks its own list
    // and does not disturb the loop in progress. Add new keys above the last entry: one placed
    // after it would still be unread when that setter saves, and its starting value would
    // overwrite the stored one.
    std::vector<Key> keys = {
        keptKey<bool>("advanced", "overScanSetting", SYSTEM_CONFIG_MEMBER(m_overScanSetting)),
        keptKey<bool>("advanced", "rotateSetting", SYSTEM_CONFIG_MEMBER(m_rotateSetting)),
        keptKey<bool>("advanced", "consoleSetting", SYSTEM_CONFIG_MEMBER(m_consoleSetting)),
        keptKey<bool>("advanced", "carvingOperateGuide", SYSTEM_CONFIG_MEMBER(m_carvingOperateGuide)),
        keptKey<bool>("advanced", "isMaterialAutofill", SYSTEM_CONFIG_SETTER(m_isMaterialAutofill, setIsMaterialAutofill)),

        keptKey<int>("Basic", "Unit", SYSTEM_CONFIG_MEMBER(m_unit)),
        keptKey<int>("Basic", "SpeedUnit", SYSTEM_CONFIG_MEMBER(m_speedUnit)),
        keptKey<int>("Basic", "Language", SYSTEM_CONFIG_MEMBER(m_language)),
        keptKey<int>("Basic", "ScaleFactor", SYSTEM_CONFIG_MEMBER(m_scaleFactor)),
        keptKey<bool>("Basic", "SmartAds", SYSTEM_CONFIG_MEMBER(m_smartAds)),
        keptKey<bool>("Basic", "CrashReportConsent", SYSTEM_CONFIG_MEMBER(m_crashReportConsent)),
        keptKey<bool>("Basic", "ContinuousDrawing", SYSTEM_CONFIG_MEMBER(m_continuousDrawing)),
        keptKey<bool>("Basic", "SaveLogs", SYSTEM_CONFIG_MEMBER(m_saveLogs)),
        keptKey<bool>("Basic", "BeginnerGuide", [c] { return c->m_beginnerGuide != 0; },
                      [c](bool value) { c->m_beginnerGuide = value ? 1 : 0; }),
        keptKey<int>("Basic", "UserMode", SYSTEM_CONFIG_SETTER(m_userMode, setUserMode)),

        keptKey<int>("Grid", "GridColor", [c] { return c->m_gridColor; },
                     [c](int value) { c->m_gridColor = std::max(value, 0); }),
        // The grid is drawn line by line: an interval of 0 or less would never end, and a tiny
        // one would draw millions of lines.
        keptKey<double>("Grid", "Interval", [c] { return c->m_interval; },
                        [c](double value) {
                            // A wrongly typed entry arrives here as 0.0 and so also ends up as the
                            // default 10.0.
                            c->m_interval = value >= SystemConfigCtl::minGridInterval ? value
                                                                                        : SystemConfigCtl::defaultGridInterval;
                        }),
        keptKey<double>("Grid", "ClickTolerance", SYSTEM_CONFIG_MEMBER(m_clickTolerance)),

        keptKey<double>("MoveIncrement", "CtrlArrow", SYSTEM_CONFIG_MEMBER(m_ctrlArrow)),
        keptKey<double>("MoveIncrement", "Arrow", SYSTEM_CONFIG_MEMBER(m_arrow)),
        keptKey<double>("MoveIncrement", "ShiftArrow", SYSTEM_CONFIG_MEMBER(m_shiftArrow)),

        keptKey<int>("FileSettings", "SVGImport", SYSTEM_CONFIG_MEMBER(m_svgImport)),
        keptKey<int>("FileSettings", "DXFImport", SYSTEM_CONFIG_MEMBER(m_dxfImport)),
        keptKey<double>("FileSettings", "DXFCloseTolerance", SYSTEM_CONFIG_MEMBER(m_dxfCloseTolerance)),
        keptKey<int>("FileSettings", "DXFExport", SYSTEM_CONFIG_MEMBER(m_dxfExport)),

        keptKey<int>("Material", "WorkingFace", SYSTEM_CONFIG_MEMBER(m_workingFace)),

        fallbackKey<int>(nullptr, "DefaultDev", 0, SYSTEM_CONFIG_MEMBER(m_defaultDev)),
        fallbackKey<int>(nullptr, "ShapeOrigin", 0, [c] { return int(c->m_shapeOrigin); },
                         [c](int value) { c->m_shapeOrigin = SystemConfigCtl::ShapeOrigin(value); }),
        {nullptr,
         [this](const QJsonObject& top) {
             // The callback is called even when the file has no `DeviceConfig`; it then receives
             // an undefined QJsonValue and has to cope with it.
             if (m_profiles.merge)
                 m_profiles.merge(top.value(QLatin1String("DeviceConfig")));
         },
         [this](QJsonObject& top) {
             // Without a store callback the key is left out of the saved document altogether.
             if (m_profiles.store)
                 top.insert(QLatin1String("DeviceConfig"), m_profiles.store());
         }},

        keptKey<int>("ImageSettings", "ImageMode", SYSTEM_CONFIG_MEMBER(m_imageMode)),
        keptKey<int>("ImageSettings", "DPI", SYSTEM_CONFIG_MEMBER(m_dpi)),
        keptKey<int>("ImageSettings", "ImageContrast", SYSTEM_CONFIG_MEMBER(m_imageContrast)),
        keptKey<int>("ImageSettings", "Brightness", SYSTEM_CONFIG_MEMBER(m_brightness)),
        keptKey<double>("ImageSettings", "Gamma", SYSTEM_CONFIG_MEMBER(m_gamma)),
        keptKey<int>("ImageSettings", "EnhanceRadius", SYSTEM_CONFIG_MEMBER(m_enhanceRadius)),
        keptKey<int>("ImageSettings", "EnhanceAmount", SYSTEM_CONFIG_MEMBER(m_enhanceAmout)),

        keptKey<int>("TextSettings", "FontSize", SYSTEM_CONFIG_MEMBER(m_fontSize)),
        keptKey<QString>("TextSettings", "FontFamily", SYSTEM_CONFIG_MEMBER(m_fontFamily)),
        keptKey<int>("TextSettings", "FontStyle", SYSTEM_CONFIG_MEMBER(m_fontStyle)),
        keptKey<int>("TextSettings", "HSpacing", SYSTEM_CONFIG_MEMBER(m_hSpacing)),
        fallbackKey<int>("TextSettings", "VSpacing", 0, SYSTEM_CONFIG_MEMBER(m_vSpacing)),
        fallbackKey<int>("TextSettings", "Alignment", 0, SYSTEM_CONFIG_MEMBER(m_alignment)),

        fallbackKey<double>("LayerSettings", "LayerInterval", 0.0, SYSTEM_CONFIG_MEMBER(m_layerInterval)),
        fallbackKey<int>("LayerSettings", "OverCut", 0, SYSTEM_CONFIG_MEMBER(m_overCut)),
        fallbackKey<int>("LayerSettings", "KerfOffset", 0, SYSTEM_CONFIG_MEMBER(m_kerfOffset)),
        fallbackKey<double>("LayerSettings", "OverScanning", 0.0, SYSTEM_CONFIG_MEMBER(m_overScanning)),

        fallbackKey<double>("MoveSettings", "Distance", 0.0, SYSTEM_CONFIG_MEMBER(m_distance)),
        fallbackKey<int>("MoveSettings", "Speed", 0, SYSTEM_CONFIG_MEMBER(m_speed)),
        fallbackKey<int>("MoveSettings", "ZSpeed", 0, SYSTEM_CONFIG_MEMBER(m_zSpeed)),
        fallbackKey<bool>("MoveSettings", "MoveFromZero", false, [c] { return c->m_moveFromZero != 0; },
                          [c](bool value) { c->m_moveFromZero = value ? 1 : 0; }),
        fallbackKey<bool>("MoveSettings", "LaserFireEnable", false, [c] { return c->m_laserFireEnable != 0; },
                          [c](bool value) { c->m_laserFireEnable = value ? 1 : 0; }),
        fallbackKey<int>("MoveSettings", "LaserFirePower", 0, SYSTEM_CONFIG_MEMBER(m_laserFirePower)),

        fallbackKey<int>("LaserSettings", "StartFrom", 1, SYSTEM_CONFIG_MEMBER(m_startFrom)),
        fallbackKey<int>("LaserSettings", "JobOrigin", 0, SYSTEM_CONFIG_MEMBER(m_jobOrigin)),
        fallbackKey<int>("LaserSettings", "JobOrder", 0, SYSTEM_CONFIG_MEMBER(m_jobOrder)),
        fallbackKey<QString>("FirmwareSettings", "Later", QString(), SYSTEM_CONFIG_MEMBER(m_laterFirmware)),

        {nullptr, [c](const QJsonObject& top) { c->processingFields().read(top); },
         [c](QJsonObject& top) { c->processingFields().write(top); }},

        fallbackKey<bool>(nullptr, "firststart", false, SYSTEM_CONFIG_MEMBER(m_isFirstStart)),
        keptKey<QJsonObject>(nullptr, "defaultmaterial", [c] { return c->m_joMaterial; },
                             [c](const QJsonObject& value) {
                                 // A wrongly typed value reaches this point as an empty object, so
                                 // this test also keeps a damaged entry from wiping the material.
                                 if (!value.isEmpty())
                                     c->m_joMaterial = value;
                             }),
        keptKey<QString>(nullptr, "DefaultOpenSavePath", [c] { return c->m_defaultOpenSavePath; },
                         [c](const QString& value) {
                             if (!value.isEmpty())
                                 c->setDefaultOpenSavePath(value);
                         }),
        // Written only once something was opened or saved, so a first file keeps its known keys.
        {nullptr,
         [c](const QJsonObject& top) { c->m_recentFiles = RecentFileList::fromJson(top.value(QLatin1String("RecentFiles"))); },
         [c](QJsonObject& top) {
             // After the list has been cleared the key is absent, and the next load hands
             // fromJson() an undefined value.
             if (!c->m_recentFiles.isEmpty())
                 top.insert(QLatin1String("RecentFiles"), c->m_recentFiles.toJson());
         }},
        fallbackKey<bool>(nullptr, "operaOpenFlag", false, [c] { return c->m_operaOpenFlag; },
                          [c](bool value) {
                              c->m_operaOpenFlag = value;
                              qDebug() << "systemConfigCtl11111:::" << value;
                          }),
        fallbackKey<int>(nullptr, "defaultpage", 0, SYSTEM_CONFIG_MEMBER(m_defaultStartpage)),
        fallbackKey<bool>(nullptr, "laserOffsetEnabled", false, SYSTEM_CONFIG_MEMBER(m_laserOffsetEnabled)),
        fallbackKey<double>(nullptr, "laserOffset_x", 0.0, [c] { return c->m_laserOffset.x(); },
                            [c](double value) { c->m_laserOffset.setX(value); }),
        fallbackKey<double>(nullptr, "laserOffset_y", 0.0, [c] { return c->m_laserOffset.y(); },
                            [c](double value) { c->m_laserOffset.setY(value); }),
        fallbackKey<int>(nullptr, "cameraSpeed", 6000, SYSTEM_CONFIG_MEMBER(m_cameraSpeed)),
        fallbackKey<int>(nullptr, "cameraPower", 40, SYSTEM_CONFIG_MEMBER(m_cameraPower)),

        // Last: its setter saves the whole file.
        keptKey<int>("Material", "EngraveKit", SYSTEM_CONFIG_SETTER(m_engraveKit, setEngraveKit)),
    };
    return keys;
}

#undef SYSTEM_CONFIG_MEMBER
#undef SYSTEM_CONFIG_SETTER

int SystemConfigFile::load(const QString& path)
{
    // With no file, apply() is not run at all, so even the fallback keys leave their members
    // alone: the default device stays 1 instead of becoming 0.
    if (!QFileInfo::exists(path)) {
        // A first start leaves an empty file, the user's alone, for the first save to fill.
        JsonFile::createEmptyIfMissing(path);
        return 0;
    }
    // Only read: a file the user may read but not write still gives its settings.
    const JsonFile::Content content = JsonFile::read(path, JsonFile::IfDamaged::MoveAside);
    // Nothing is applied in this case, so the members keep what they held. The result is 0 here as
    // on the other paths, and only the log tells them apart.
    if (!content.readable) {
        qWarning().noquote() << VG_LOG_PREFIX + QStringLiteral("settings file cannot be read: %1: %2").arg(path, content.error);
        return 0;
    }
    // isWritable() is also false for a file that does not exist, and read() was asked to move a
    // damaged one aside. The second test keeps such a file from being reported as read-only.
    if (!QFileInfo(path).isWritable() && QFileInfo::exists(path))
        qWarning().noquote() << VG_LOG_PREFIX + QStringLiteral("settings file %1 is read-only: changes will not be saved").arg(path);
    // A null document changes nothing. Valid JSON whose root is not an object, such as [1, 2], is
    // applied as an empty object: kept keys hold their members, while fallback keys are set to
    // their fallbacks.
    if (!content.document.isNull())
        apply(content.document.isObject() ? content.document.object() : QJsonObject());
    return 0;
}

// Most members change here without a signal, so anything already displayed has to be refreshed by
// the caller. Running it on a partial object is not a merge, because each fallback key that is
// missing is reset.
void SystemConfigFile::apply(const QJsonObject& top)
{
    // A section that is missing or is not an object becomes an empty object, so its keys are
    // handled as absent ones.
    for (const Key& key : keys())
        key.load(key.section ? top.value(QLatin1String(key.section)).toObject() : top);
}

QJsonObject SystemConfigFile::document()
{
    QJsonObject top;
    // Gathers rows of the same section wherever they stand in the table: `WorkingFace` and
    // `EngraveKit` are far apart but end up in one `Material` object.
    std::map<QString, QJsonObject> sections;
    // Both branches are lvalues of the same type, so save() writes into the real object and not
    // into a copy. The map creates a section when it is first used.
    for (const Key& key : keys())
        key.save(key.section ? sections[QLatin1String(key.section)] : top);
    // Sections go in only once they are complete, because insert() stores a copy and later
    // additions would not reach it. QJsonObject sorts its keys, so the table order does not show
    // in the file.
    for (const auto& [name, section] : sections)
        top.insert(name, section);
    return top;
}

// Writes the whole document from the current members each time. Called before load(), it would
// replace the user's stored settings with the starting values.
int SystemConfigFile::save(const QString& path)
{
    QString error;
    // A failure is logged and returned as -1 while the members stay as they are, so a later save
    // can still write the same changes.
    if (!JsonFile::write(path, QJsonDocument(document()), QJsonDocument::Indented, &error)) {
        qWarning().noquote() << VG_LOG_PREFIX + QStringLiteral("config file write failed: %1: %2").arg(path, error);
        return -1;
    }
    qDebug() << "config file write success";
    return 0;
}
