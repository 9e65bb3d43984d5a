/*
 * Holds the program's settings in plain members behind setters. Depending on the setting, a setter
 * only stores the value, signals it, saves it, or does both, so check the one at hand before
 * relying on either. Where a setter first compares, an equal value ends the call with no effect at
 * all. Saving goes through saveConfig to the shared SystemConfigFile, and the recent-file methods
 * wrap RecentFileList in the same signal and save.
 */
#include "app/shell/SystemConfigCtl.h"

#include "app/shell/JsonFieldList.h"
#include "app/shell/SystemConfigFile.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>

SystemConfigCtl::SystemConfigCtl(QObject* parent)
    : QObject(parent),
      m_joMaterial(defaultMaterial()),
      m_defaultOpenSavePath(
          QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).toString())
{
}

// Builds the object that m_joMaterial starts with. Its params array gets one entry per record, in
// the order of the table, and the power stays text, so 7.5 is stored as the string "7.5".
QJsonObject SystemConfigCtl::defaultMaterial()
{
    // power, cut, engrave of each laser module
    static const char* const records[][3] = {
        {"1.6", "", "100/1500/1"},         {"10", "100/350/1", "40/3000/1"}, {"12", "100/300/1", "40/5000/1"},
        {"20", "100/500/1", "30/5000/1"},  {"22", "100/550/1", "40/6000/1"}, {"40", "100/850/1", "25/6000/1"},
        {"5", "100/250/1", "75/3000/1"},   {"60", "100/1100/1", "15/6000/1"}, {"7.5", "100/350/1", "40/3000/1"},
    };
    QJsonArray params;
    for (const auto& record : records) {
        params.append(QJsonObject{
            {QStringLiteral("id"), QStringLiteral("0")},
            {QStringLiteral("materialId"), QStringLiteral("0")},
            {QStringLiteral("power"), QLatin1String(record[0])},
            {QStringLiteral("cut"), QLatin1String(record[1])},
            {QStringLiteral("engrave"), QLatin1String(record[2])},
            {QStringLiteral("createTime"), 0},
            {QStringLiteral("refrenceDrawing"), QString()},
        });
    }
    const QJsonObject material{
        {QStringLiteral("id"), QStringLiteral("1823303357770944516")},
        {QStringLiteral("materialType"), QStringLiteral("6")},
        {QStringLiteral("thickness"), 3},
        {QStringLiteral("materialCode"), QStringLiteral("102")},
        {QStringLiteral("materialCodeId"), 4007010140.0},
        {QStringLiteral("nameCode"), QStringLiteral("1")},
        {QStringLiteral("thumbnail"), QStringLiteral("qrc:/image/Basswood.jpg")},
        {QStringLiteral("createTime"), 1723544370000.0},
        {QStringLiteral("enable"), 0},
        {QStringLiteral("size"), QStringLiteral("150*150")},
        {QStringLiteral("params"), params},
    };
    return {{QStringLiteral("material"), material}, {QStringLiteral("layermodel"), 1}};
}

// Does nothing while there is no SystemConfigFile instance, so setters may be called without one.
void SystemConfigCtl::saveConfig()
{
    if (SystemConfigFile* file = SystemConfigFile::instance())
        file->save(SystemConfigFile::defaultPath());
}

void SystemConfigCtl::applyScaleFactor()
{
    static const qreal factors[] = {1.0, 1.25, 1.5, 1.75, 2.0};
    // m_scaleFactor is an index, not a factor: 2 selects 1.5, and an index outside 0 to 4 falls
    // back to 1.0.
    const qreal factor = m_scaleFactor >= 0 && m_scaleFactor <= 4 ? factors[m_scaleFactor] : 1.0;
    // Comes from Qt's private headers, which promise no compatibility between Qt versions.
    QHighDpiScaling::setGlobalFactor(factor);
    // Every window is laid out again at the new scale.
    for (QWindow* window : QGuiApplication::allWindows()) {
        window->hide();
        window->showMaximized();
    }
}

// Pairs each JSON name with a reader and a writer. The writers go through the setters, so a
// changed value written through the list is signalled like any other. The lambdas capture this, so
// the list must not be used after the object is gone.
JsonFieldList SystemConfigCtl::processingFields()
{
    JsonFieldList fields;
    fields.add<bool>("laserRotationIsPerimeter", [this] { return m_laserRotationIsPerimeter; },
                     [this](bool value) { setLaserRotationIsPerimeter(value); })
        .add<float>("laserRotation", [this] { return m_laserRotation; }, [this](float value) { setLaserRotation(value); })
        .add<int>("processingPathPlanning", [this] { return m_processingPathPlanning; },
                  [this](int value) { setProcessingPathPlanning(value); })
        .add<bool>("onlyEngraveSelectedGraphic", [this] { return m_onlyEngraveSelectedGraphic; },
                   [this](bool value) { setOnlyEngraveSelectedGraphic(value); })
        .add<bool>("pathTrimming", [this] { return m_pathTrimming; }, [this](bool value) { setPathTrimming(value); });
    return fields;
}

// This and the setters down to setPathTrimming signal a real change but do not save. The
// comparison also ends a loop in which a listener writes the same value back.
void SystemConfigCtl::setUserMode(int value)
{
    if (m_userMode == value)
        return;
    m_userMode = value;
    emit userModeChanged(value);
}

void SystemConfigCtl::setIsMaterialAutofill(bool value)
{
    if (m_isMaterialAutofill == value)
        return;
    m_isMaterialAutofill = value;
    emit isMaterialAutofillChanged(value);
}

void SystemConfigCtl::setLaserRotationIsPerimeter(bool value)
{
    if (m_laserRotationIsPerimeter == value)
        return;
    m_laserRotationIsPerimeter = value;
    emit laserRotationIsPerimeterChanged(value);
}

void SystemConfigCtl::setLaserRotation(float value)
{
    // An exact comparison: even a rounding difference counts as a change and is signalled.
    if (m_laserRotation == value)
        return;
    m_laserRotation = value;
    emit laserRotationChanged(value);
}

void SystemConfigCtl::setProcessingPathPlanning(int value)
{
    if (m_processingPathPlanning == value)
        return;
    m_processingPathPlanning = value;
    emit processingPathPlanningChanged(value);
}

void SystemConfigCtl::setOnlyEngraveSelectedGraphic(bool value)
{
    if (m_onlyEngraveSelectedGraphic == value)
        return;
    m_onlyEngraveSelectedGraphic = value;
    emit onlyEngraveSelectedGraphicChanged(value);
}

void SystemConfigCtl::setPathTrimming(bool value)
{
    if (m_pathTrimming == value)
        return;
    m_pathTrimming = value;
    emit pathTrimmingChanged(value);
}

// Only stores, so a caller that wants the setting saved has to bring that about itself.
void SystemConfigCtl::setUnit(int value)
{
    m_unit = value;
}

// Saves without a signal, so code that shows the value learns of a change only by reading it
// again.
void SystemConfigCtl::setSpeedUnit(int value)
{
    if (m_speedUnit == value)
        return;
    m_speedUnit = value;
    saveConfig();
}

void SystemConfigCtl::setLanguage(int value)
{
    if (m_language == value)
        return;
    m_language = value;
    saveConfig();
}

// The index is stored first because applyScaleFactor reads the member. Returning early on an equal
// index spares the windows a needless hide and show.
void SystemConfigCtl::setScaleFactor(int value)
{
    if (m_scaleFactor == value)
        return;
    m_scaleFactor = value;
    applyScaleFactor();
    saveConfig();
}

void SystemConfigCtl::setSmartAds(bool value)
{
    if (m_smartAds == value)
        return;
    m_smartAds = value;
    saveConfig();
}

// Listeners are told before the save here, whereas setContinuousDrawing and the setters like it
// save first and signal last.
void SystemConfigCtl::setCrashReportConsent(bool value)
{
    if (m_crashReportConsent == value)
        return;
    m_crashReportConsent = value;
    emit crashReportConsentChanged();
    saveConfig();
}

void SystemConfigCtl::setContinuousDrawing(bool value)
{
    if (m_continuousDrawing == value)
        return;
    m_continuousDrawing = value;
    saveConfig();
    emit continuousDrawingChanged();
}

void SystemConfigCtl::setOverScanSetting(bool value)
{
    if (m_overScanSetting == value)
        return;
    m_overScanSetting = value;
    saveConfig();
    emit overScanSettingChanged();
}

void SystemConfigCtl::setRotateSetting(bool value)
{
    if (m_rotateSetting == value)
        return;
    m_rotateSetting = value;
    saveConfig();
    emit rotateSettingChanged();
}

void SystemConfigCtl::setConsoleSetting(bool value)
{
    if (m_consoleSetting == value)
        return;
    m_consoleSetting = value;
    saveConfig();
    emit consoleSettingChanged();
}

void SystemConfigCtl::setBeginnerGuide(int value)
{
    // The comparison uses the stored form: with 1 kept, a 5 also becomes 1, so nothing changes and
    // nothing is saved.
    const int stored = value != 0 ? 1 : 0;
    if (m_beginnerGuide == stored)
        return;
    m_beginnerGuide = stored;
    saveConfig();
}

void SystemConfigCtl::setCarvingOperateGuide(bool value)
{
    if (m_carvingOperateGuide == value)
        return;
    m_carvingOperateGuide = value;
    saveConfig();
    // The signal is spelled with a lower-case o, unlike the setter, and connections by name must
    // follow that.
    emit carvingoperateGuideChanged();
}

void SystemConfigCtl::setGridColor(int value)
{
    if (m_gridColor == value)
        return;
    m_gridColor = value;
    saveConfig();
    emit gridColorChanged();
}

// This setter and the four after it save a changed value but signal nothing.
void SystemConfigCtl::setInterval(double value)
{
    if (m_interval == value)
        return;
    m_interval = value;
    saveConfig();
}

void SystemConfigCtl::setClickTolerance(double value)
{
    if (m_clickTolerance == value)
        return;
    m_clickTolerance = value;
    saveConfig();
}

void SystemConfigCtl::setCtrlArrow(double value)
{
    if (m_ctrlArrow == value)
        return;
    m_ctrlArrow = value;
    saveConfig();
}

void SystemConfigCtl::setArrow(double value)
{
    if (m_arrow == value)
        return;
    m_arrow = value;
    saveConfig();
}

void SystemConfigCtl::setShiftArrow(double value)
{
    if (m_shiftArrow == value)
        return;
    m_shiftArrow = value;
    saveConfig();
}

// From here to setWorkingFace the setters only store, without comparing; a side effect added to
// one would run for equal values too.
void SystemConfigCtl::setSaveLogs(bool value)
{
    m_saveLogs = value;
}

void SystemConfigCtl::setSvgImport(int value)
{
    m_svgImport = value;
}

void SystemConfigCtl::setDxfImport(int value)
{
    m_dxfImport = value;
}

void SystemConfigCtl::setDxfCloseTolerance(double value)
{
    m_dxfCloseTolerance = value;
}

void SystemConfigCtl::setDxfExport(int value)
{
    m_dxfExport = value;
}

void SystemConfigCtl::setWorkingFace(int value)
{
    m_workingFace = value;
}

// There is no comparison, so choosing the same kit again still saves and signals. A listener must
// not set the kit directly from this signal, since nothing here would stop the recursion.
void SystemConfigCtl::setEngraveKit(int value)
{
    m_engraveKit = value;
    saveConfig();
    emit engraveKitChanged(value);
}

void SystemConfigCtl::setDefaultDev(int value)
{
    m_defaultDev = value;
}

void SystemConfigCtl::setShapeOrigin(ShapeOrigin value)
{
    m_shapeOrigin = value;
}

// This and the setters down to setZSpeed keep what they are given without a range check, so limits
// have to be applied by the caller or by whoever reads the value.
void SystemConfigCtl::setImageMode(int value)
{
    m_imageMode = value;
}

void SystemConfigCtl::setDpi(int value)
{
    m_dpi = value;
}

void SystemConfigCtl::setImageContrast(int value)
{
    m_imageContrast = value;
}

void SystemConfigCtl::setBrightness(int value)
{
    m_brightness = value;
}

void SystemConfigCtl::setGamma(double value)
{
    m_gamma = value;
}

void SystemConfigCtl::setEnhanceRadius(int value)
{
    m_enhanceRadius = value;
}

void SystemConfigCtl::setEnhanceAmout(int value)
{
    m_enhanceAmout = value;
}

void SystemConfigCtl::setFontSize(int value)
{
    m_fontSize = value;
}

void SystemConfigCtl::setFontFamily(const QString& value)
{
    m_fontFamily = value;
}

void SystemConfigCtl::setFontStyle(int value)
{
    m_fontStyle = value;
}

void SystemConfigCtl::setHSpacing(int value)
{
    m_hSpacing = value;
}

void SystemConfigCtl::setVSpacing(int value)
{
    m_vSpacing = value;
}

void SystemConfigCtl::setAlignment(int value)
{
    m_alignment = value;
}

void SystemConfigCtl::setLayerInterval(double value)
{
    m_layerInterval = value;
}

void SystemConfigCtl::setOverCut(int value)
{
    m_overCut = value;
}

void SystemConfigCtl::setKerfOffset(int value)
{
    m_kerfOffset = value;
}

void SystemConfigCtl::setOverScanning(double value)
{
    m_overScanning = value;
}

void SystemConfigCtl::setDistance(double value)
{
    m_distance = value;
}

void SystemConfigCtl::setSpeed(int value)
{
    m_speed = value;
}

void SystemConfigCtl::setZSpeed(int value)
{
    m_zSpeed = value;
}

// A flag kept in an int: 0 stays 0, and anything else, such as 7 or -1, becomes 1.
void SystemConfigCtl::setMoveFromZero(int value)
{
    m_moveFromZero = value != 0 ? 1 : 0;
}

void SystemConfigCtl::setLaserFireEnable(int value)
{
    m_laserFireEnable = value != 0 ? 1 : 0;
}

void SystemConfigCtl::setLaserFirePower(int value)
{
    if (m_laserFirePower == value)
        return;
    m_laserFirePower = value;
    // The signal's own name begins with "on", so its handler in QML is onOnLaserFirePowerChanged.
    emit onLaserFirePowerChanged();
}

// Signals on every call, even for the value already set, so listeners cannot take the signal as
// proof of a change.
void SystemConfigCtl::setStartFrom(int value)
{
    m_startFrom = value;
    emit onStartFromChanged(value);
}

void SystemConfigCtl::setJobOrigin(int value)
{
    m_jobOrigin = value;
}

void SystemConfigCtl::setJobOrder(int value)
{
    m_jobOrder = value;
}

void SystemConfigCtl::setIsFirstStart(bool value)
{
    if (m_isFirstStart == value)
        return;
    m_isFirstStart = value;
    emit isFirstStartChanged();
}

// Objects are compared by content, so an equal one built anew raises no signal.
void SystemConfigCtl::setJoMaterial(const QJsonObject& value)
{
    if (m_joMaterial == value)
        return;
    m_joMaterial = value;
    emit joMaterialChanged();
}

void SystemConfigCtl::addRecentFile(const QString& path)
{
    // The copy is needed because add also returns true for a file that already stands first; only
    // comparing the lists shows that nothing moved, and then neither signal nor save follows.
    const RecentFileList before = m_recentFiles;
    if (!m_recentFiles.add(path) || m_recentFiles == before)
        return;
    emit recentFilesChanged();
    saveConfig();
}

// Tells whether the file still exists and forgets it if not. Signal and save follow only when the
// path was listed, so asking about an unlisted one changes nothing.
bool SystemConfigCtl::checkRecentFile(const QString& path)
{
    if (QFileInfo(path).isFile())
        return true;
    if (m_recentFiles.remove(path)) {
        emit recentFilesChanged();
        saveConfig();
    }
    return false;
}

void SystemConfigCtl::dropMissingRecentFiles()
{
    if (!m_recentFiles.dropMissing())
        return;
    // One signal and one save cover all the entries dropped together.
    emit recentFilesChanged();
    saveConfig();
}

void SystemConfigCtl::clearRecentFiles()
{
    if (m_recentFiles.isEmpty())
        return;
    m_recentFiles = RecentFileList();
    emit recentFilesChanged();
    saveConfig();
}

void SystemConfigCtl::setLaterFirmware(const QString& value)
{
    if (m_laterFirmware == value)
        return;
    m_laterFirmware = value;
    emit laterFirmwareChanged();
    saveConfig();
}

void SystemConfigCtl::setDefaultOpenSavePath(const QString& value)
{
    // Compared as text. The constructor sets the file: URL form, so a plain path to the same
    // folder counts as a change.
    if (m_defaultOpenSavePath == value)
        return;
    m_defaultOpenSavePath = value;
    emit defaultOpenSavePathChanged();
}

void SystemConfigCtl::setOperaOpenFlag(bool value)
{
    m_operaOpenFlag = value;
}

void SystemConfigCtl::setDefaultStartpage(int value)
{
    m_defaultStartpage = value;
}

// This and the setters after it save first and signal last, so listeners run once the save call
// has returned.
void SystemConfigCtl::setLaserOffsetEnabled(bool value)
{
    if (m_laserOffsetEnabled == value)
        return;
    m_laserOffsetEnabled = value;
    saveConfig();
    emit laserOffsetEnabledChanged();
}

void SystemConfigCtl::setLaserOffset(const QPointF& value)
{
    // QPointF compares with a small tolerance, so an offset that differs only by rounding counts
    // as unchanged and is not stored.
    if (m_laserOffset == value)
        return;
    m_laserOffset = value;
    saveConfig();
    emit laserOffsetChanged();
}

void SystemConfigCtl::setCameraSpeed(int value)
{
    if (m_cameraSpeed == value)
        return;
    m_cameraSpeed = value;
    saveConfig();
    emit cameraSpeedChanged();
}

void SystemConfigCtl::setCameraPower(int value)
{
    if (m_cameraPower == value)
        return;
    m_cameraPower = value;
    saveConfig();
    emit cameraPowerChanged();
}
