/*
 * Keeps the preferences as private members with built-in starting values and offers nearly all of
 * them to QML as properties with a getter, a setter and a change signal. SystemConfigFile
 * overwrites the members from the settings file and later reads them back to write it. Most of
 * that loading bypasses the setters, so bindings evaluated earlier do not refresh and setter side
 * effects do not run. Loading therefore belongs before the interface reads these values, with
 * applyScaleFactor() as a separate step after it.
 */
#pragma once
// The user's preferences, published to QML as `systemConfigCtl`. Many writes save the settings
// file at once; the others reach it with the next save or at quit.
#include "app/shell/RecentFileList.h"

#include <QJsonObject>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>

// A forward declaration is enough because processingFields() is only declared here; code that
// calls it must include JsonFieldList.h. RecentFileList needs its full header, since a member is
// held by value and recentFiles() calls into it inline.
class JsonFieldList;

// A new setting needs a property, a getter, a setter, a signal and a member here, and also an
// entry in SystemConfigFile::keys(). Without that entry the value works for the session, but it is
// neither written to the file nor read back at the next start.
class SystemConfigCtl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int userMode READ userMode WRITE setUserMode NOTIFY userModeChanged)
    Q_PROPERTY(bool isMaterialAutofill READ isMaterialAutofill WRITE setIsMaterialAutofill NOTIFY isMaterialAutofillChanged)
    Q_PROPERTY(bool laserRotationIsPerimeter READ laserRotationIsPerimeter WRITE setLaserRotationIsPerimeter NOTIFY laserRotationIsPerimeterChanged)
    Q_PROPERTY(float laserRotation READ laserRotation WRITE setLaserRotation NOTIFY laserRotationChanged)
    Q_PROPERTY(int processingPathPlanning READ processingPathPlanning WRITE setProcessingPathPlanning NOTIFY processingPathPlanningChanged)
    Q_PROPERTY(bool onlyEngraveSelectedGraphic READ onlyEngraveSelectedGraphic WRITE setOnlyEngraveSelectedGraphic NOTIFY onlyEngraveSelectedGraphicChanged)
    Q_PROPERTY(bool pathTrimming READ pathTrimming WRITE setPathTrimming NOTIFY pathTrimmingChanged)
    Q_PROPERTY(int unit READ unit WRITE setUnit NOTIFY onUnitChanged)
    Q_PROPERTY(int speedUnit READ speedUnit WRITE setSpeedUnit NOTIFY onSpeedUnitChanged)
    Q_PROPERTY(int language READ language WRITE setLanguage NOTIFY onLanguageChanged)
    Q_PROPERTY(int scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(bool smartAds READ smartAds WRITE setSmartAds NOTIFY onSmartAdsChanged)
    // The user allows crash reports (dump, log and computer description) to be sent.
    Q_PROPERTY(bool crashReportConsent READ crashReportConsent WRITE setCrashReportConsent NOTIFY crashReportConsentChanged)
    Q_PROPERTY(bool continuousDrawing READ continuousDrawing WRITE setContinuousDrawing NOTIFY continuousDrawingChanged)
    Q_PROPERTY(bool overScanSetting READ overScanSetting WRITE setOverScanSetting NOTIFY overScanSettingChanged)
    Q_PROPERTY(bool consoleSetting READ consoleSetting WRITE setConsoleSetting NOTIFY consoleSettingChanged)
    Q_PROPERTY(int beginnerGuide READ beginnerGuide WRITE setBeginnerGuide NOTIFY onBeginnerGuideChanged)
    Q_PROPERTY(bool carvingOperateGuide READ carvingOperateGuide WRITE setCarvingOperateGuide NOTIFY carvingoperateGuideChanged)
    Q_PROPERTY(int gridColor READ gridColor WRITE setGridColor NOTIFY gridColorChanged)
    Q_PROPERTY(double interval READ interval WRITE setInterval NOTIFY onIntervalChanged)
    Q_PROPERTY(double clickTolerance READ clickTolerance WRITE setClickTolerance NOTIFY onClickToleranceChanged)
    Q_PROPERTY(double ctrlArrow READ ctrlArrow WRITE setCtrlArrow NOTIFY onCtrlArrowChanged)
    Q_PROPERTY(double arrow READ arrow WRITE setArrow NOTIFY onArrowChanged)
    Q_PROPERTY(double shiftArrow READ shiftArrow WRITE setShiftArrow NOTIFY onShiftArrowChanged)
    Q_PROPERTY(bool saveLogs READ saveLogs WRITE setSaveLogs NOTIFY onSaveLogsChanged)
    Q_PROPERTY(int svgImport READ svgImport WRITE setSvgImport NOTIFY onSvgImportChanged)
    Q_PROPERTY(int dxfImport READ dxfImport WRITE setDxfImport NOTIFY onDxfImportChanged)
    Q_PROPERTY(double dxfCloseTolerance READ dxfCloseTolerance WRITE setDxfCloseTolerance NOTIFY onDxfCloseToleranceChanged)
    Q_PROPERTY(int dxfExport READ dxfExport WRITE setDxfExport NOTIFY onDxfExportChanged)
    Q_PROPERTY(int workingFace READ workingFace WRITE setWorkingFace NOTIFY onWorkingFaceChanged)
    Q_PROPERTY(int engraveKit READ engraveKit WRITE setEngraveKit NOTIFY engraveKitChanged)
    Q_PROPERTY(int defaultDev READ defaultDev WRITE setDefaultDev NOTIFY onDefaultDevChanged)
    Q_PROPERTY(ShapeOrigin shapeOrigin READ shapeOrigin WRITE setShapeOrigin NOTIFY onShapeOriginChanged)
    Q_PROPERTY(int imageMode READ imageMode WRITE setImageMode NOTIFY onImageModeChanged)
    Q_PROPERTY(int dpi READ dpi WRITE setDpi NOTIFY onDpiChanged)
    Q_PROPERTY(int imageContrast READ imageContrast WRITE setImageContrast NOTIFY onImageContrastChanged)
    Q_PROPERTY(int brightness READ brightness WRITE setBrightness NOTIFY onBrightnessChanged)
    Q_PROPERTY(double gamma READ gamma WRITE setGamma NOTIFY onGammaChanged)
    Q_PROPERTY(int enhanceRadius READ enhanceRadius WRITE setEnhanceRadius NOTIFY onEnhanceRadiusChanged)
    Q_PROPERTY(int enhanceAmout READ enhanceAmout WRITE setEnhanceAmout NOTIFY onEnhanceAmoutChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY onFontSizeChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY onFontFamilyChanged)
    Q_PROPERTY(int fontStyle READ fontStyle WRITE setFontStyle NOTIFY onFontStyleChanged)
    Q_PROPERTY(int hSpacing READ hSpacing WRITE setHSpacing NOTIFY onHSpacingChanged)
    Q_PROPERTY(int vSpacing READ vSpacing WRITE setVSpacing NOTIFY onVSpacingChanged)
    Q_PROPERTY(int alignment READ alignment WRITE setAlignment NOTIFY onAlignmentChanged)
    Q_PROPERTY(double layerInterval READ layerInterval WRITE setLayerInterval NOTIFY onLayerIntervalChanged)
    Q_PROPERTY(int overCut READ overCut WRITE setOverCut NOTIFY onOverCutChanged)
    Q_PROPERTY(int kerfOffset READ kerfOffset WRITE setKerfOffset NOTIFY onKerfOffsetChanged)
    Q_PROPERTY(double overScanning READ overScanning WRITE setOverScanning NOTIFY onOverScanningChanged)
    Q_PROPERTY(double distance READ distance WRITE setDistance NOTIFY onDistanceChanged)
    Q_PROPERTY(int speed READ speed WRITE setSpeed NOTIFY onSpeedChanged)
    Q_PROPERTY(int zSpeed READ zSpeed WRITE setZSpeed NOTIFY onZSpeedChanged)
    Q_PROPERTY(int moveFromZero READ moveFromZero WRITE setMoveFromZero NOTIFY onMoveFromZeroChanged)
    Q_PROPERTY(int laserFireEnable READ laserFireEnable WRITE setLaserFireEnable NOTIFY onLaserFireEnableChanged)
    Q_PROPERTY(int laserFirePower READ laserFirePower WRITE setLaserFirePower NOTIFY onLaserFirePowerChanged)
    Q_PROPERTY(int startFrom READ startFrom WRITE setStartFrom NOTIFY onStartFromChanged)
    Q_PROPERTY(int jobOrigin READ jobOrigin WRITE setJobOrigin NOTIFY onJobOriginChanged)
    Q_PROPERTY(int jobOrder READ jobOrder WRITE setJobOrder NOTIFY onJobOrderChanged)
    Q_PROPERTY(bool isFirstStart READ isFirstStart WRITE setIsFirstStart NOTIFY isFirstStartChanged)
    Q_PROPERTY(QJsonObject joMaterial READ getJoMaterial WRITE setJoMaterial NOTIFY joMaterialChanged)
    Q_PROPERTY(QStringList recentFiles READ recentFiles NOTIFY recentFilesChanged)
    // The firmware version whose offer the user put off; it is not offered on its own again.
    Q_PROPERTY(QString laterFirmware READ laterFirmware WRITE setLaterFirmware NOTIFY laterFirmwareChanged)
    Q_PROPERTY(QString defaultOpenSavePath READ defaultOpenSavePath WRITE setDefaultOpenSavePath NOTIFY defaultOpenSavePathChanged)
    Q_PROPERTY(bool operaOpenFlag READ operaOpenFlag WRITE setOperaOpenFlag NOTIFY operaOpenChanged)
    Q_PROPERTY(int defaultStartpage READ defaultStartpage WRITE setDefaultStartpage NOTIFY defaultStartpageChanged)
    Q_PROPERTY(bool laserOffsetEnabled READ laserOffsetEnabled WRITE setLaserOffsetEnabled NOTIFY laserOffsetEnabledChanged)
    Q_PROPERTY(QPointF laserOffset READ laserOffset WRITE setLaserOffset NOTIFY laserOffsetChanged)
    Q_PROPERTY(int cameraSpeed READ cameraSpeed WRITE setCameraSpeed NOTIFY cameraSpeedChanged)
    Q_PROPERTY(int cameraPower READ cameraPower WRITE setCameraPower NOTIFY cameraPowerChanged)
public:
    // Nine positions numbered row by row on a 3 by 3 grid: value / 3 is the row and value % 3 the
    // column. BOTTOM_LEFT is 6, so row 2, column 0; CENTER is 4, so row 1, column 1. The settings
    // file stores the number, so renumbering would change the meaning of files already saved.
    enum ShapeOrigin {
        TOP_LEFT = 0,
        TOP = 1,
        TOP_RIGHT = 2,
        CENTER_LEFT = 3,
        CENTER = 4,
        CENTER_RIGHT = 5,
        BOTTOM_LEFT = 6,
        BOTTOM = 7,
        BOTTOM_RIGHT = 8,
    };
    // Gives the meta-object system the enumerator names, so a value can be converted to and from
    // text and qDebug prints the name instead of a bare number.
    Q_ENUM(ShapeOrigin)
    enum UserMode {
        // The userMode property is a plain int, so the compiler does not hold it to these two
        // values. BeginnerMode equals the starting value of m_userMode, and it is also what
        // setUserMode() receives when the stored UserMode is not a whole number. The numbers are
        // stored in the file and must stay as they are.
        BeginnerMode = 0,
        ExpertMode = 1,
    };
    Q_ENUM(UserMode)

    static constexpr double defaultGridInterval = 10.0;
    // Finest grid the settings file may ask for, in millimetres.
    static constexpr double minGridInterval = 0.1;

    explicit SystemConfigCtl(QObject* parent = nullptr);

    // Rewrites the settings file from the current values.
    Q_INVOKABLE void saveConfig();
    // Applies the stored scale index to every window.
    void applyScaleFactor();
    // The five processing switches as the settings file stores them, through their setters.
    JsonFieldList processingFields();
    // The material chosen before any other: basswood, with its nine power records.
    static QJsonObject defaultMaterial();

    // The getters are inline and return the member as it is, without range checks or conversion.
    // What limits there are on a value have to be applied where it is written: in a setter or in
    // the load function of its key.
    int userMode() const { return m_userMode; }
    // Loading calls this setter too, while the grid, text, movement and laser keys are still
    // unread. On the first load it therefore sees those members at their starting values, so it
    // must not depend on them.
    void setUserMode(int value);
    bool isMaterialAutofill() const { return m_isMaterialAutofill; }
    void setIsMaterialAutofill(bool value);
    bool laserRotationIsPerimeter() const { return m_laserRotationIsPerimeter; }
    void setLaserRotationIsPerimeter(bool value);
    float laserRotation() const { return m_laserRotation; }
    void setLaserRotation(float value);
    int processingPathPlanning() const { return m_processingPathPlanning; }
    void setProcessingPathPlanning(int value);
    bool onlyEngraveSelectedGraphic() const { return m_onlyEngraveSelectedGraphic; }
    void setOnlyEngraveSelectedGraphic(bool value);
    bool pathTrimming() const { return m_pathTrimming; }
    void setPathTrimming(bool value);
    int unit() const { return m_unit; }
    void setUnit(int value);
    int speedUnit() const { return m_speedUnit; }
    void setSpeedUnit(int value);
    int language() const { return m_language; }
    void setLanguage(int value);
    int scaleFactor() const { return m_scaleFactor; }
    // Loading the file does not come through here: the stored index goes straight into the member.
    // Code that must react to a loaded index as well as to a changed one cannot rely on this
    // setter or its signal alone.
    void setScaleFactor(int value);
    bool smartAds() const { return m_smartAds; }
    void setSmartAds(bool value);
    bool crashReportConsent() const { return m_crashReportConsent; }
    void setCrashReportConsent(bool value);
    bool continuousDrawing() const { return m_continuousDrawing; }
    void setContinuousDrawing(bool value);
    bool overScanSetting() const { return m_overScanSetting; }
    void setOverScanSetting(bool value);
    // There is no Q_PROPERTY for this value, so QML cannot bind to it. C++ reads it here, and the
    // file keeps it as `rotateSetting` in the `advanced` section.
    bool rotateSetting() const { return m_rotateSetting; }
    void setRotateSetting(bool value);
    bool consoleSetting() const { return m_consoleSetting; }
    void setConsoleSetting(bool value);
    int beginnerGuide() const { return m_beginnerGuide; }
    void setBeginnerGuide(int value);
    bool carvingOperateGuide() const { return m_carvingOperateGuide; }
    void setCarvingOperateGuide(bool value);
    int gridColor() const { return m_gridColor; }
    void setGridColor(int value);
    double interval() const { return m_interval; }
    void setInterval(double value);
    double clickTolerance() const { return m_clickTolerance; }
    void setClickTolerance(double value);
    double ctrlArrow() const { return m_ctrlArrow; }
    void setCtrlArrow(double value);
    double arrow() const { return m_arrow; }
    void setArrow(double value);
    double shiftArrow() const { return m_shiftArrow; }
    void setShiftArrow(double value);
    bool saveLogs() const { return m_saveLogs; }
    void setSaveLogs(bool value);
    int svgImport() const { return m_svgImport; }
    void setSvgImport(int value);
    int dxfImport() const { return m_dxfImport; }
    void setDxfImport(int value);
    double dxfCloseTolerance() const { return m_dxfCloseTolerance; }
    void setDxfCloseTolerance(double value);
    int dxfExport() const { return m_dxfExport; }
    void setDxfExport(int value);
    int workingFace() const { return m_workingFace; }
    void setWorkingFace(int value);
    int engraveKit() const { return m_engraveKit; }
    void setEngraveKit(int value);
    int defaultDev() const { return m_defaultDev; }
    void setDefaultDev(int value);
    ShapeOrigin shapeOrigin() const { return m_shapeOrigin; }
    void setShapeOrigin(ShapeOrigin value);
    int imageMode() const { return m_imageMode; }
    void setImageMode(int value);
    int dpi() const { return m_dpi; }
    void setDpi(int value);
    int imageContrast() const { return m_imageContrast; }
    void setImageContrast(int value);
    int brightness() const { return m_brightness; }
    void setBrightness(int value);
    double gamma() const { return m_gamma; }
    void setGamma(double value);
    int enhanceRadius() const { return m_enhanceRadius; }
    void setEnhanceRadius(int value);
    int enhanceAmout() const { return m_enhanceAmout; }
    void setEnhanceAmout(int value);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int value);
    QString fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString& value);
    int fontStyle() const { return m_fontStyle; }
    void setFontStyle(int value);
    int hSpacing() const { return m_hSpacing; }
    void setHSpacing(int value);
    int vSpacing() const { return m_vSpacing; }
    void setVSpacing(int value);
    int alignment() const { return m_alignment; }
    void setAlignment(int value);
    double layerInterval() const { return m_layerInterval; }
    void setLayerInterval(double value);
    int overCut() const { return m_overCut; }
    void setOverCut(int value);
    int kerfOffset() const { return m_kerfOffset; }
    void setKerfOffset(int value);
    double overScanning() const { return m_overScanning; }
    void setOverScanning(double value);
    double distance() const { return m_distance; }
    void setDistance(double value);
    int speed() const { return m_speed; }
    void setSpeed(int value);
    int zSpeed() const { return m_zSpeed; }
    void setZSpeed(int value);
    int moveFromZero() const { return m_moveFromZero; }
    void setMoveFromZero(int value);
    int laserFireEnable() const { return m_laserFireEnable; }
    void setLaserFireEnable(int value);
    int laserFirePower() const { return m_laserFirePower; }
    void setLaserFirePower(int value);
    int startFrom() const { return m_startFrom; }
    void setStartFrom(int value);
    int jobOrigin() const { return m_jobOrigin; }
    void setJobOrigin(int value);
    int jobOrder() const { return m_jobOrder; }
    void setJobOrder(int value);
    bool isFirstStart() const { return m_isFirstStart; }
    void setIsFirstStart(bool value);
    // Returns an implicitly shared copy. Editing the returned object leaves the setting untouched;
    // to change one field, copy the object, edit the copy and pass the whole of it to
    // setJoMaterial().
    QJsonObject getJoMaterial() const { return m_joMaterial; }
    void setJoMaterial(const QJsonObject& value);
    // The projects opened or saved lately, most recent first; each change is saved at once.
    QStringList recentFiles() const { return m_recentFiles.paths(); }
    // The recentFiles property has no WRITE accessor, so QML alters the list only through the
    // invokable calls of this group. checkRecentFile() is one of them: a question about a single
    // path can shorten the list, so a view should not hold on to an index across the call.
    Q_INVOKABLE void addRecentFile(const QString& path);
    // True when a listed file is still there; a missing one leaves the list.
    Q_INVOKABLE bool checkRecentFile(const QString& path);
    Q_INVOKABLE void dropMissingRecentFiles();
    // An empty list is not written at all: the next saved file has no `RecentFiles` key rather
    // than an empty array.
    Q_INVOKABLE void clearRecentFiles();
    QString laterFirmware() const { return m_laterFirmware; }
    void setLaterFirmware(const QString& value);
    QString defaultOpenSavePath() const { return m_defaultOpenSavePath; }
    void setDefaultOpenSavePath(const QString& value);
    bool operaOpenFlag() const { return m_operaOpenFlag; }
    void setOperaOpenFlag(bool value);
    int defaultStartpage() const { return m_defaultStartpage; }
    void setDefaultStartpage(int value);
    bool laserOffsetEnabled() const { return m_laserOffsetEnabled; }
    void setLaserOffsetEnabled(bool value);
    // Both coordinates travel as one point, so a caller that changes only x must read the point,
    // set x and pass it back with the old y.
    QPointF laserOffset() const { return m_laserOffset; }
    void setLaserOffset(const QPointF& value);
    int cameraSpeed() const { return m_cameraSpeed; }
    void setCameraSpeed(int value);
    int cameraPower() const { return m_cameraPower; }
    void setCameraPower(int value);

signals:
    // In QML signal handlers the parameter name is visible as a variable, so renaming `value` in
    // these signals can break a handler that uses it without any compile error.
    void userModeChanged(int value);
    void isMaterialAutofillChanged(bool value);
    void laserRotationIsPerimeterChanged(bool value);
    void laserRotationChanged(float value);
    void processingPathPlanningChanged(int value);
    void onlyEngraveSelectedGraphicChanged(bool value);
    void pathTrimmingChanged(bool value);
    // The leading `on` is part of the signal's own name. The NOTIFY entry and C++ connections must
    // use that exact spelling; moc rejects a NOTIFY signal that the class does not declare.
    void onUnitChanged();
    void onSpeedUnitChanged();
    void onLanguageChanged();
    void scaleFactorChanged();
    void onSmartAdsChanged();
    void crashReportConsentChanged();
    void continuousDrawingChanged();
    void overScanSettingChanged();
    void rotateSettingChanged();
    void consoleSettingChanged();
    void onBeginnerGuideChanged();
    // The lower-case `o` in `operate` differs from the property name carvingOperateGuide. The
    // NOTIFY entry repeats this spelling, so both have to be renamed together.
    void carvingoperateGuideChanged();
    void gridColorChanged();
    void onIntervalChanged();
    void onClickToleranceChanged();
    void onCtrlArrowChanged();
    void onArrowChanged();
    void onShiftArrowChanged();
    void onSaveLogsChanged();
    void onSvgImportChanged();
    void onDxfImportChanged();
    void onDxfCloseToleranceChanged();
    void onDxfExportChanged();
    void onWorkingFaceChanged();
    // Carries the new index, so a receiver need not read the property back. Loading sets the kit
    // through setEngraveKit(), not directly, so receivers connected before the load should be
    // ready for this signal while the file is being read.
    void engraveKitChanged(int kitIndex);
    void onDefaultDevChanged();
    void onShapeOriginChanged();
    void onImageModeChanged();
    void onDpiChanged();
    void onImageContrastChanged();
    void onBrightnessChanged();
    void onGammaChanged();
    void onEnhanceRadiusChanged();
    void onEnhanceAmoutChanged();
    void onFontSizeChanged();
    void onFontFamilyChanged();
    void onFontStyleChanged();
    void onHSpacingChanged();
    void onVSpacingChanged();
    void onAlignmentChanged();
    void onLayerIntervalChanged();
    void onOverCutChanged();
    void onKerfOffsetChanged();
    void onOverScanningChanged();
    void onDistanceChanged();
    void onSpeedChanged();
    void onZSpeedChanged();
    void onMoveFromZeroChanged();
    void onLaserFireEnableChanged();
    void onLaserFirePowerChanged();
    void onStartFromChanged(int value);
    void onJobOriginChanged();
    void onJobOrderChanged();
    void isFirstStartChanged();
    void joMaterialChanged();
    void recentFilesChanged();
    void defaultOpenSavePathChanged();
    void laterFirmwareChanged();
    // The name lacks the `Flag` of its property operaOpenFlag, so a connection written from the
    // property name would not find it.
    void operaOpenChanged();
    void defaultStartpageChanged();
    void laserOffsetEnabledChanged();
    void laserOffsetChanged();
    void cameraSpeedChanged();
    void cameraPowerChanged();
    void onLaserPowerChanged();
    void onProcessMaterialChanged();
    void onThicknessChanged();

private:
    // The settings file fills the values directly, without signals or saves.
    friend class SystemConfigFile;

    // The starting values below stay in force when there is no settings file. When a file is
    // applied, a missing key either leaves the member alone or replaces it with the fallback given
    // in SystemConfigFile::keys(), and that fallback can differ from the value here. Check both
    // places before changing a default.
    int m_userMode = 0;
    // Loaded through its setter, as the last key of the `advanced` section. A wrong JSON type,
    // such as the number 1, arrives there as false; a missing key leaves the true set here.
    bool m_isMaterialAutofill = true;
    // This member and the next four have no entry of their own in SystemConfigFile::keys(). The
    // list returned by processingFields() carries the processing switches to and from the top
    // level of the file.
    bool m_laserRotationIsPerimeter = false;
    // A float, unlike the other fractional settings. Comparing it with a double literal misleads:
    // 0.1f widens to about 0.1000000015, which is not equal to 0.1.
    float m_laserRotation = 0.0f;
    int m_processingPathPlanning = 0;
    bool m_onlyEngraveSelectedGraphic = false;
    bool m_pathTrimming = false;
    int m_unit = 0;
    int m_speedUnit = 0;
    // The -1 lies outside the range of a list index and remains until the file supplies `Language`
    // or setLanguage() is called. Code that indexes with this value must handle it first.
    int m_language = -1;
    // Loading only stores the index and rescales nothing, which is why applyScaleFactor() has to
    // be called once the file has been read.
    int m_scaleFactor = 0;
    bool m_smartAds = true;
    // Consent starts off and needs an explicit true. A missing key leaves it false, and a stored
    // value that is not a JSON boolean, such as 1 or "yes", also loads as false.
    bool m_crashReportConsent = false;
    bool m_continuousDrawing = false;
    bool m_overScanSetting = false;
    bool m_rotateSetting = false;
    bool m_consoleSetting = false;
    // An int in memory but a boolean in the file: a value other than 0 is saved as true and comes
    // back as 1. A 2 set during one session would therefore be 1 in the next, so only zero and
    // non-zero can be told apart reliably.
    int m_beginnerGuide = 1;
    bool m_carvingOperateGuide = false;
    // Negative numbers from the file are raised to 0 on loading, so a stored -3 becomes 0. No
    // upper limit is applied there, so code that uses the number as an index has to check the top
    // end.
    int m_gridColor = 0;
    // A stored interval below minGridInterval is replaced by the default, not raised to the
    // minimum: 0.05 loads as 10.0, while 0.1 is kept.
    double m_interval = defaultGridInterval;
    double m_clickTolerance = 3.0;
    double m_ctrlArrow = 1.0;
    double m_arrow = 5.0;
    double m_shiftArrow = 20.0;
    bool m_saveLogs = true;
    int m_svgImport = 0;
    int m_dxfImport = 0;
    double m_dxfCloseTolerance = 0.01;
    int m_dxfExport = 0;
    int m_workingFace = 0;
    // Shares the `Material` section with m_workingFace, although its key is loaded at the very
    // end, after the rest of the settings are in place.
    int m_engraveKit = 0;
    // Starts at 1, yet applying a settings object without `DefaultDev` sets 0. The 1 is therefore
    // seen only when no settings object has been applied.
    int m_defaultDev = 1;
    // Stored as its number, here 4. An applied object without `ShapeOrigin` gives 0, which is
    // TOP_LEFT, not this CENTER.
    ShapeOrigin m_shapeOrigin = CENTER;
    int m_imageMode = 0;
    // 254 dots per inch is exactly 10 dots per millimetre (254 / 25.4). A missing key keeps it,
    // but a stored value of the wrong type loads as 0.
    int m_dpi = 254;
    int m_imageContrast = 0;
    int m_brightness = 0;
    double m_gamma = 1.0;
    int m_enhanceRadius = 0;
    // The spelling `enhanceAmout` is shared by the property, its accessors and the QML that uses
    // them, while the file key is `EnhanceAmount`. Changing the property name breaks bindings;
    // changing the key loses the stored value.
    int m_enhanceAmout = 0;
    int m_fontSize = 25;
    // Qt substitutes another family where this one is not installed, so the text drawn may not
    // match the stored name.
    QString m_fontFamily = QStringLiteral("Calibri");
    int m_fontStyle = 0;
    int m_hSpacing = 0;
    int m_vSpacing = 0;
    int m_alignment = 0;
    // The layer and movement settings use fallback keys: an applied object that lacks
    // `LayerInterval` turns this 0.1 into 0.0. Code that divides by the interval or steps along by
    // it must allow for zero.
    double m_layerInterval = 0.1;
    int m_overCut = 0;
    int m_kerfOffset = 0;
    double m_overScanning = 2.5;
    double m_distance = 10.0;
    int m_speed = 6000;
    int m_zSpeed = 600;
    // Like m_laserFireEnable below, an int that the file holds as true or false. It returns from a
    // save and load as 0 or 1.
    int m_moveFromZero = 0;
    int m_laserFireEnable = 0;
    int m_laserFirePower = 1;
    int m_startFrom = 1;
    // An applied object without `JobOrigin` gives 0 instead of 6, whereas m_startFrom above has 1
    // both here and as its fallback.
    int m_jobOrigin = 6;
    int m_jobOrder = 0;
    // True only until a settings object says otherwise: one without `firststart` sets it to false,
    // so an existing file that lacks the key does not count as a first start.
    bool m_isFirstStart = true;
    // An empty object in the file, or a value that is not an object, is ignored on loading, so a
    // material already set here survives it.
    QJsonObject m_joMaterial;
    RecentFileList m_recentFiles;
    // Loaded through its setter, and only when the stored text is not empty. An empty or wrongly
    // typed entry leaves the member as it was.
    QString m_defaultOpenSavePath;
    // Stored as `Later` in the `FirmwareSettings` section. An applied object without that key
    // empties the string, so a version held in memory does not outlast such a load.
    QString m_laterFirmware;
    bool m_operaOpenFlag = true;
    int m_defaultStartpage = 0;
    bool m_laserOffsetEnabled = false;
    // Saved as two separate numbers, `laserOffset_x` and `laserOffset_y`, each with fallback 0.0.
    // A file holding only x = 3.5 therefore loads as (3.5, 0).
    QPointF m_laserOffset;
    // The 6000 here and the 40 below are repeated as fallbacks in SystemConfigFile::keys(). Change
    // them together, or a start without a file and a file without these keys will give different
    // values.
    int m_cameraSpeed = 6000;
    int m_cameraPower = 40;
};
