#pragma once
// The application object: owns the long-lived objects of the program, sets up the QML engine
// and carries the user's commands.
#include <QGuiApplication>
#include <QJSValue>
#include <QJsonObject>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QUndoStack>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

class AnalyticsReporter;
class AutoSave;
class CustomMaterials;
class ImageDataManager;
class MaterialImageCache;
class VgCloudUploader;
class VgUserService;
class VgUser;
class WebCommon;
class VgApplicationPrivate;
class GcodeJobService;
class GcodeProgram;
class JobSnapshot;
struct JobDesign;
struct MachineSetup;
struct SupCutJob;
class VgApplicationMaterials;
class VgCamera;
struct VgApplicationEdges;
class QNetworkAccessManager;
class VgLayer;
class VgLayerModel;
class VgShape;
class WkProject;
class QLocale;
class QQmlApplicationEngine;
class QQmlContext;
class SystemConfigCtl;
class DeviceCtl;
class QTransform;
class QUndoCommand;
class QUndoStack;
class ShapeOperation;
class Custom;
class VgCanvas;
class VgCursor;
class VgImage;
class VgText;
class QPainter;
class QImage;
class QUrl;
class VgVector;
struct VgJobItem;
class WkGCode;

namespace vg::device {
class DeviceController;
class DeviceManager;
}

class VgApplication : public QGuiApplication
{
    Q_OBJECT
    Q_PROPERTY(QString appDir READ getAppDir CONSTANT)
    Q_PROPERTY(int projectIndex READ getProjectIndex WRITE setProjectIndex NOTIFY onProjectIndexChanged)
    Q_PROPERTY(QUndoStack* undoStack READ undoStack CONSTANT)
    Q_PROPERTY(bool windowShown READ windowShown NOTIFY windowShownChanged)
    Q_PROPERTY(GcodeJobService* jobService READ jobService CONSTANT)
    Q_PROPERTY(bool isUndoEnable READ getIsUndoEnable NOTIFY onIsUndoEnableChanged)
    Q_PROPERTY(bool isRedoEnable READ getIsRedoEnable NOTIFY onIsRedoEnableChanged)
    Q_PROPERTY(bool isCutSelected READ getIsCutSelected WRITE setIsCutSelected NOTIFY onIsCutSelectedChanged)
    Q_PROPERTY(QString materialString READ getMaterialString NOTIFY materialStringChanged)
    Q_PROPERTY(QString materialThumbnail READ getMaterialThumbnail NOTIFY materialThumbnailChanged)
    Q_PROPERTY(int videoDownloadPercent READ getVideoDownloadPercent NOTIFY videoDownloadPercentChanged)
    // How much of the picture being imported has been decoded, in percent; -1 when none is.
    Q_PROPERTY(int pictureImportProgress READ pictureImportProgress NOTIFY pictureImportProgressChanged)
    // How much of the DXF files being imported has been read, in percent; -1 when none is.
    Q_PROPERTY(int dxfImportProgress READ dxfImportProgress NOTIFY dxfImportProgressChanged)
    Q_PROPERTY(QString transString READ transString NOTIFY transStringChanged)
    Q_PROPERTY(int pathPlanning READ getPathPlanning WRITE setPathPlanning NOTIFY pathPlanningChanged)
    Q_PROPERTY(int unit READ getUnit WRITE setUnit NOTIFY onUnitChanged)
    Q_PROPERTY(VgText* currText READ getCurrText NOTIFY onCurrTextChanged)
    Q_PROPERTY(VgImage* currImage READ getCurrImage NOTIFY onCurrImageChanged)
    Q_PROPERTY(int selectedCount READ getSelectedCount NOTIFY onSelectedCountChanged)
    Q_PROPERTY(int selectedColorCount READ getSelectedColorCount NOTIFY onSelectedColorCountChanged)
    Q_PROPERTY(QString selectedType READ getSelectedType NOTIFY onSelectedTypeChanged)
    Q_PROPERTY(bool multipleTypeSelected READ multipleTypeSelected NOTIFY onMultipleTypeSelectedChanged)
    Q_PROPERTY(int cutOrder READ getCutOrder WRITE setCutOrder NOTIFY onCutOrderChanged)
    Q_PROPERTY(int power READ getPower WRITE setPower NOTIFY onPowerChanged)
    Q_PROPERTY(int locked READ getLocked WRITE setLocked NOTIFY onLockedChanged)
    Q_PROPERTY(bool isCheckSelectShapesEnableCornerRadius READ checkSelectShapesEnableCornerRadius NOTIFY
                   onisCheckSelectShapesEnableCornerRadius)
    Q_PROPERTY(bool isCheckSelectShapesEnable_4_CornerRadius READ checkSelectShapesEnable_4_CornerRadius NOTIFY
                   onisCheckSelectShapesEnable_4_CornerRadius)
public:
    VgApplication(int& argc, char** argv);
    ~VgApplication() override;

    QString getAppDir() const;
    WkProject* project() const;
    vg::device::DeviceManager* deviceManager() const;
    vg::device::DeviceController* deviceController() const;
    SystemConfigCtl* systemConfig() const;
    // The settings object stays the program's: QML, given it here, never deletes it.
    Q_INVOKABLE SystemConfigCtl* getSystemConfigCtl() const;
    DeviceCtl* deviceCtl() const;
    // The program keeps one project: its index is always 0, and another index changes nothing.
    int getProjectIndex() const { return 0; }
    void setProjectIndex(int index);
    QQmlApplicationEngine* engine() const;

    void checkSingleInstance();
    bool isAnotherInstanceRunning() const;
    void sendToRunningInstance(const QString& message);
    void startLocalServer();
    QString serverName() const;

    // Registers the QML types, publishes the long-lived objects and loads the main document; a
    // document that does not load ends the event loop with -110 once it runs.
    void initQmlEngine();
    // The start-up work the window's first picture does not wait for, run once it is shown: the
    // material library (the local copy, then the cloud's), the guide video's check and download,
    // and the image library's download.
    void startBackgroundWork();
    // Connects to the engraver the window shows from the start, and looks for others.
    void connectStartEngraver();
    // True once the main window has shown its first frame: what that frame leaves out (the items of
    // the menu bar's menus) is made then.
    bool windowShown() const;
    // The interface language: the settings' choice, or the system's when there is none yet.
    void chooseLanguage(const QLocale& system);
    // Installs the translation of the code; a code without one changes nothing.
    Q_INVOKABLE void changeLang(const QString& lang);
    // The numbers QML names (Engraver.ChuckKit, Design.Grayscale, ...), registered once here.
    static void registerQmlEnums();

    Q_INVOKABLE bool importUrl(const QString& url);
    // Imports the local file of each URL in order, then returns the canvas to selecting.
    Q_INVOKABLE void importUrls(const QList<QUrl>& urls);
    Q_INVOKABLE bool import(const QString& path, bool flag, int mode);
    // A file chosen in the import dialog: the mouse rests wherever the dialog left it, so the
    // shapes land on the work area beside the design instead (centred while that is free).
    // Samples and library items are centred as by import.
    Q_INVOKABLE bool importChosen(const QString& path, int mode);
    // Import: a picture becomes an image shape on an Image layer (the current one, else a new
    // one made current); SVG and DXF files become the shapes of their readers. Nothing is added
    // to the project; an empty list when nothing could be read.
    Q_INVOKABLE QList<VgShape*> importImage(const QString& path);
    int pictureImportProgress() const;
    int dxfImportProgress() const;
    // Gives up the DXF files being read: nothing of them is added.
    Q_INVOKABLE void cancelDxfImports();
    QList<VgShape*> importImage(const QImage& picture);
    QList<VgShape*> importImage(VgImage* image);
    QList<VgShape*> importSvg(const QString& path);
    // The picture editing dialogs' result: a new picture shape filling box (work millimetres),
    // added and selected as one undo step with the Image layer made for it. False, adding
    // nothing, for a null picture or an empty box.
    Q_INVOKABLE bool importPictureAt(const QImage& picture, const QRectF& box);
    // Moves the shapes' centre to the mouse position over the canvas, or to the centre of the
    // work area when the point is outside the canvas item; not undoable.
    void adjustShapes(const QList<VgShape*>& shapes);
    void adjustShapes(const QList<VgShape*>& shapes, QPointF cursorPos);
    // -1 when the shapes fit inside the work area, else the larger of their width and height
    // ratios to it.
    Q_INVOKABLE double checkPictureSize(const QList<VgShape*>& shapes) const;
    // The answer to the too-large warning: every waiting import batch is added, each as one undo
    // step, centred, and scaled down to fit when flag is true.
    Q_INVOKABLE void resizeImg(bool flag);
    // The group made by the last import of several shapes; none after any other import.
    VgShape* lastImportGroup() const;
    // The clipboard: copy and cut keep copies of the selected shapes (never those of a
    // material-test layer) made at that moment; paste adds fresh copies of them with their top
    // left at the cursor, or in place. After any change of the system clipboard, paste takes
    // its picture, file URLs or text instead.
    Q_INVOKABLE void copyItem();
    Q_INVOKABLE void cutItem();
    Q_INVOKABLE void pasteItem(bool isInPlace);
    // Arrange the selection, one undo step each: align on the last selected shape (a locked one
    // stays and still serves as reference), spread with equal gaps inside the joint box, mirror
    // about its centre, turn about the point the shape-origin setting names.
    Q_INVOKABLE void alignLeft();
    Q_INVOKABLE void alignHCenter();
    Q_INVOKABLE void alignRight();
    Q_INVOKABLE void alignTop();
    Q_INVOKABLE void alignVCenter();
    Q_INVOKABLE void alignBottom();
    Q_INVOKABLE void alignCenter();
    Q_INVOKABLE void moveHTogether();
    Q_INVOKABLE void moveVTogether();
    Q_INVOKABLE void flipHorizontal();
    Q_INVOKABLE void flipVerical();
    Q_INVOKABLE void rotateSelectedShape(int angle);
    // Corner radii: one for every selected shape (rectangles get it on all four corners), or four
    // (upper-left, upper-right, lower-right, lower-left) for a single selected rectangle, where
    // any other selection takes the first as its radius. Each call is one undo step.
    Q_INVOKABLE bool checkSelectShapesEnableCornerRadius() const;
    Q_INVOKABLE bool checkSelectShapesEnable_4_CornerRadius() const;
    Q_INVOKABLE void setRadiusOfSelectShapes(int value);
    Q_INVOKABLE void setRadiusOfSelectShapes(int lu, int ru, int rd, int ld);
    Q_INVOKABLE bool checkRectangleRadius() const;
    Q_INVOKABLE QList<int> getRectangleRadius() const;
    // True when every outline of every selected shape is closed (also for an empty selection).
    Q_INVOKABLE bool checkSelectShapesIsClose() const;
    // True when an image is selected, also inside a selected group.
    Q_INVOKABLE bool checkSelectShapesContainsImage() const;
    // Boolean operations on the selected outlines (0 unite, 1 subtract from top, 2 subtract from
    // bottom, 3 intersect while they touch, 4 exclude); the result replaces the operands in one
    // undo step. Groups are seen through; the template shape itself is left untouched.
    Q_INVOKABLE void booleanOperation(int type);
    // Groups two or more selected shapes (none on a material-test layer), one undo step.
    Q_INVOKABLE void groupShape();
    // Ungroups every selected group except material-test grids, one undo step a group.
    Q_INVOKABLE void ungroupShape();
    Q_INVOKABLE bool getCanGroup() const;
    Q_INVOKABLE bool getCanUngroup() const;
    // True when every selected shape has the first one's parent (also for none).
    Q_INVOKABLE bool isSameParent() const;
    void groupShapesAction(const QList<VgShape*>& shapes, VgShape* group);
    void ungroupShapesAction(const QList<VgShape*>& shapes, VgShape* group);
    // Arrays of the selection, all copies one undo step, laid out as the array preview shows:
    // rows x columns (negative counts grow towards negative x and y; odd rows shift by offsetx,
    // odd columns by -offsety), or number copies turned about center (the grid's origin
    // coordinates), the first by rotationangle and each next by rotationoffset degrees more.
    Q_INVOKABLE void gridArray(int rows, int columns, double spacingrow, double spacingcolumn, double offsetx,
                               double offsety);
    Q_INVOKABLE void circularArray(QPointF center, int rotationangle, int rotationoffset, int number);
    // Offset outlines: the offset preview's outline merged into clean contours (genOffset_Test)
    // or split as it is (genOffset), added beside the selection as one undo step.
    Q_INVOKABLE void genOffset_Test();
    Q_INVOKABLE void genOffset();
    // The design written to a file named by a file URL ending in ".png", ".svg" or ".dxf" (any
    // case; other names write nothing): painted from a copy taken now, written off the GUI
    // thread, replacing a file only once complete. designExported tells how it ended.
    Q_INVOKABLE void saveImage(const QString& fileurl);
    Q_INVOKABLE void saveSvg(const QString& fileurl);
    Q_INVOKABLE void saveDxf(const QString& fileurl);
    // Paints one shape, group members included, as the SVG export writes it.
    void saveSvg(VgShape* shape, QPainter& painter);
    // The selection as the panels show it. Groups are looked through, shapes without a layer
    // passed over; a shape on a material-test layer makes the colours unknown (0, empty).
    Q_INVOKABLE int getSelectedCount() const;
    Q_INVOKABLE int getSelectedColorCount() const;
    Q_INVOKABLE QStringList getSelectedColor() const;
    Q_INVOKABLE QString getSelectedType() const;
    // True when the selection holds pictures and other shapes together.
    Q_INVOKABLE bool multipleTypeSelected() const;
    // Moves the selected shapes (group members included) to the first layer of the colour and of
    // their kind (picture or outline), one undo step; a new layer of that colour is made at the
    // end when there is none. Mixed pictures and outlines, or a name that is no colour, move nothing.
    Q_INVOKABLE void updateSelectedShapeColor(const QString& color);
    // The cut order, power and lock of the one selected shape (0 for any other selection); the
    // setters change it alone, not undoable. Writing the lock toggles it for one shape, locks all
    // of several, and empties the selection; its argument is not read.
    int getCutOrder() const;
    void setCutOrder(int value);
    int getPower() const;
    void setPower(int value);
    int getLocked() const;
    void setLocked(int ignored);
    // The single selected image, else the template image for new imports.
    VgImage* getCurrImage() const;
    Q_INVOKABLE VgImage* getCurrImage0() const;
    // The template image takes a bed photo, stretched over the whole work area; an empty picture
    // or a missing work area changes nothing.
    Q_INVOKABLE void updateDefaultImage(const QImage& image);
    // The photos of the lens calibration, "0.jpg" to "8.jpg" (and the preview "9.jpg") in the
    // data folder's "image" folder, and the camera's flag for each position.
    Q_INVOKABLE bool getBackPhoto(int num) const;
    Q_INVOKABLE void checkInit();
    // True when the folder exists and holds none of the nine position photos.
    Q_INVOKABLE bool checkFileNull() const;
    Q_INVOKABLE void deletefilephoto(int index);
    // 1 when the file of the file URL exists, else 0; with init a readable picture is handed to
    // the calibration for position index.
    Q_INVOKABLE int isExists(const QString& path, int index, bool init = false);
    // The current image's processing settings, one undo step each; the values a form does not
    // take are kept.
    Q_INVOKABLE void setCurrImageAction(VgImage* image, int show, int mode, int contrastratio, int brightness,
                                        double grayscale, int sharpness, bool invert, double dpiZoom);
    Q_INVOKABLE void setCurrImageAction(int show, int mode);
    Q_INVOKABLE void setCurrImageAction(int contrastratio, int brightness, double grayscale, int sharpness);
    // The same with the sharpening amount, without which the sharpness has no effect.
    Q_INVOKABLE void setCurrImageAction(int contrastratio, int brightness, double grayscale, int sharpness,
                                        int sharpnessAmount);
    Q_INVOKABLE void setCurrImageAction(bool invert);
    // The resolution of every image on the current layer (not undoable): the value, or the lines
    // per inch of the layer's fill interval. Values of 0 or less are refused.
    Q_INVOKABLE void setCurrImageDpi(double dpiValue);
    Q_INVOKABLE void updateCurrImageDpi();
    // The minimum power of the processed grey images of the current Image layer, up to its first
    // shape that is not an image; not undoable. Always false.
    Q_INVOKABLE bool setMinPowerChanged(int value);
    // The picture file (a path or a file URL) for a dialog to show; invalid when it cannot be read.
    Q_INVOKABLE QVariant getImage(const QString& preview) const;
    // The single selected text, else the template text.
    VgText* getCurrText() const;
    // Welding and the curve angle of the current text, one undo step each; a curve angle is
    // recorded when its whole degrees changed.
    Q_INVOKABLE void textWeldShapeAction();
    Q_INVOKABLE void textCurveAngleShapeAction();
    // Font family, pixel size and spacing of the current text: one undo step for a text of the
    // design, set directly on the template. Returns false, changing nothing, for values out of range.
    Q_INVOKABLE bool setTextSettings(const QString& family, int pixelSize, double letterSpace, double lineSpace);
    // Sets the mode of the layer of the first selected group's first member to output (not
    // undoable) and answers the mode it had; 0 without such a group or member.
    Q_INVOKABLE int setSelectShapesLayerMode(int mode);
    Q_INVOKABLE bool isCameraCheck() const;
    Q_INVOKABLE QString getVideoPath() const;
    // The media player's QML types come with its module, loaded on the first call; false when it
    // cannot be loaded.
    Q_INVOKABLE bool loadMediaPlayer();
    // Stores the hit tolerance of the shapes, in view pixels, truncated to an integer.
    Q_INVOKABLE void setSelectTolerance(double tolerance);
    // Display units: 0 millimetres, 1 inches; any other unit converts every length to 0.
    // A written unit reaches the settings, the project and its layers' over-cut, and is announced.
    int getUnit() const;
    void setUnit(int unit);
    Q_INVOKABLE double getMm2Unit(double mm) const;
    Q_INVOKABLE static double getMm2Unit(double value, int unit);
    Q_INVOKABLE static double getUnit2Mm(int unit, double value);
    Q_INVOKABLE bool usingInch() const;

    // The shapes in order with every group replaced by its members, recursively; a group is
    // kept in front of its members only with containsGroup.
    static QList<VgShape*> getAllShape(const QList<VgShape*>& shapes, bool containsGroup = true);

    // The design's edit history: every undoable edit is pushed here, which runs its redo.
    QUndoStack* undoStack() const;
    // One step back or forward; both refresh the two flags and the selection view. Undo also
    // empties the clipboard's copies and leaves the canvas's tools.
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    void addNewCommand(QUndoCommand* command);
    bool getIsUndoEnable() const;
    bool getIsRedoEnable() const;
    // Recommended parameters by material, thickness and laser power ({"data":[{"materials":[...]}]}).
    QJsonObject materialsDatabase() const;
    void setMaterialsDatabase(const QJsonObject& database);
    VgLayerModel* layerModel() const;
    // The usage reporter QML hands over once it is made (null when it goes); none until then.
    Q_INVOKABLE void injectAnalyticsReporter(AnalyticsReporter* reporter);
    AnalyticsReporter* analyticsReporter() const;
    // The cloud client, the account, the user's own materials and the material picture cache.
    WebCommon* webCommon() const;
    VgUser* user() const;
    CustomMaterials* customMaterials() const;
    MaterialImageCache* materialImageCache() const;
    // The image library model, the collection service and the cloud project uploader.
    ImageDataManager* imageDataManager() const;
    VgUserService* userService() const;
    VgCloudUploader* cloudUploader() const;
    // A material-test grid of copies of the one selected shape (editLayerIdx negative), or the
    // grid of the mixed layer at editLayerIdx rebuilt from its stored record; doNotRecord
    // changes the project without an undo entry (project reading).
    Q_INVOKABLE void materialTestArray(int rows, int columns, double spacingRow, double spacingColumn, int minPower,
                                       int maxPower, int minSpeed, int maxSpeed, int layerMode, int editLayerIdx,
                                       const QString& modeName, const QString& title, int textMode, int textSpeed,
                                       int textPower, bool doNotRecord = false);
    AutoSave* autoSave() const;
    // Empties the undo history first, then the project, and lets the layer views reload.
    Q_INVOKABLE void clearProject();
    // Opens a ".vnx" file into the project; the file itself is only read.
    Q_INVOKABLE void openProject(const QString& path);
    Q_INVOKABLE void saveProject(const QString& fileurl);
    // Opens the local file of a file URL; a plain path opens nothing.
    Q_INVOKABLE void openUrlProject(const QString& fileurl);
    // A saved project moves to a file of the new title beside the old one (written first, the
    // old removed after); titles with "/" or ".." are refused.
    Q_INVOKABLE void updateProjectTitle(const QString& title);
    // Empties the canvas's selection.
    Q_INVOKABLE void clearselect();
    // Saves the job as a G-code container file (".cgc", ".cgcode"); the callback gets true once
    // the file is written, false when it was not (busy, wrong suffix, write failure).
    Q_INVOKABLE void saveCGcode(const QString& fileurl, const QJSValue& callback);
    // Generates the job and writes it as a plain program file (path or file URL) on the
    // generation's thread, replacing the file whole; the callback gets whether it was written.
    // Then estimated, if given, gets the saved program's run time in whole seconds (-1 when it was
    // not written or cannot be read back). False, and no callback, while another generation runs.
    Q_INVOKABLE bool saveGCodeFile(const QString& fileurl, const QJSValue& callback,
                                   const QJSValue& estimated = QJSValue());
    // The job's run time on the engraver's motion model, whole seconds (-1 for no job), made on
    // the thread pool beside any generation and handed to the callback.
    Q_INVOKABLE void estimateJobTime(const QJSValue& callback);
    Q_INVOKABLE void requesShowToast(const QString& msg, int interval);
    Q_INVOKABLE bool isEmpty() const;
    // Also true after an edit that the undo history does not hold (cut order, power, lock, image
    // resolution, minimum power), until the next open or save.
    Q_INVOKABLE bool isModified() const;
    Q_INVOKABLE bool isGCodeTaskBusy() const;

    // The design canvas and its edits, each pushed as one undo command.
    Q_INVOKABLE void setCanvas(VgCanvas* canvas);
    VgCanvas* getCanvas() const;
    // The overlay cursors, made once.
    VgCursor* cursor() const;
    // Closing and splitting of outlines, driven by the tool bar and the canvas.
    ShapeOperation* shapeOperation() const;
    Q_INVOKABLE void addShapesAction(const QList<VgShape*>& shapes);
    Q_INVOKABLE void deleteShapes(const QList<VgShape*>& shapes);
    // Also leaves node editing. Locked shapes and material-test shapes stay, except a single
    // selected material-test grid, which goes with its layer when other layers remain.
    Q_INVOKABLE void deleteSelectedShapes();
    // Deletes the layer at index with its shapes, one undo step; other indexes are refused.
    Q_INVOKABLE void deleteLayerAction(int index);
    // A new layer (the next colour) at index, one undo step; indexes past the end are refused.
    Q_INVOKABLE void insertLayerAction(int index);
    // Moves the layer at index one row up or down, one undo step; the first row cannot go up
    // nor the last down.
    Q_INVOKABLE void upLayerAction(int index);
    Q_INVOKABLE void downLayerAction(int index);
    // New shapes are drawn on the current layer.
    Q_INVOKABLE void setCurrLayer(int index);
    // Moves the selection's shapes (group members included) to the layer at index, one undo
    // step: pictures only to a picture layer, outlines only to the others, none to a test grid.
    Q_INVOKABLE void switchLayer(int index);
    // The pen tool's join: joined replaces first and second.
    void connectVectorsAction(VgShape* first, VgVector* second, VgVector* joined);
    // The same join pushed as a step of its own.
    void unconnectVectorsAction(VgShape* first, VgVector* second, VgVector* joined);

    // Job scope, start point and units of G-code jobs and frames.
    // Only the selected shapes are engraved and framed (when something is selected).
    bool getIsCutSelected() const;
    void setIsCutSelected(bool value);
    // The canvas's job origin in work coordinates; the arguments do not change the result.
    Q_INVOKABLE QPointF getStartPoint(int mode, int joborigin, QRectF boundrect) const;
    // Millimetres to the unit: identity for 0 (and any unknown unit), 1/25.4 for 1 (inches).
    Q_INVOKABLE static QTransform getUnitTransform(int unit);
    // The corner of a width x height rectangle centred in the work area.
    Q_INVOKABLE QPointF getAbsStartPoint(double width, double height) const;
    WkGCode* gcode() const;
    // GUI thread: the machine a program is written for now: the current engraver state and
    // connection, the selected kit and the chuck diameter.
    MachineSetup machineSetup() const;
    // The G-code objects' view of the application: the design's placement, job copies and the
    // generation mark.
    GcodeJobService* jobService() const;
    // GUI thread: the design and its placement as the frames and the preview read it.
    JobDesign jobDesign() const;
    // GUI thread: a copy of project's job shapes and layers placed on canvas, for the pool; null
    // without a project, a canvas or its work area.
    std::shared_ptr<JobSnapshot> takeJob(WkProject* project, VgCanvas* canvas, int pathplanning) const;

    // Checks before a job, a frame or a preview (the selection alone when only it is engraved).
    // Marks each shape inside or outside canvasrect (work-area millimetres); -1 when no shape
    // reaches into the area, else 1 (points outside), 2 (fill run-out outside), 8 (cut offset
    // outside) combined, 0 when all is inside. The project argument is not read.
    Q_INVOKABLE int checkBoundaries(QRectF canvasrect, WkProject* project);
    // 1 when some top-level shape of the project was left inside at the last check.
    Q_INVOKABLE int checkInBoundaries(QRectF canvasrect, WkProject* project);
    Q_INVOKABLE void unSetWidthIn();
    // 1 when some shape lies on a layer that is output.
    Q_INVOKABLE int checkCutShapes();
    // False when a layer to engrave has no power, speed or passes.
    Q_INVOKABLE bool checkLayerArgs();
    // The frame of a width x height rectangle centred in the work area, after homing.
    Q_INVOKABLE QStringList genAbsRectBorder(double width, double height);
    // The computer stays awake while an engraver is connected.
    Q_INVOKABLE void disableSleep();
    Q_INVOKABLE void enableSleep();
    Q_INVOKABLE void setState(const QString& state);
    // Opens a web address in the desktop's browser; other schemes are refused.
    Q_INVOKABLE void openUrl(const QString& url);
    // Path planning of jobs: 0 automatic, 1 from near to far, 2 from inside to out, 3 by layer.
    // Other values are refused.
    int getPathPlanning() const;
    void setPathPlanning(int newPathPlanning);
    // Rebuilds the current project's job list from the job shapes in the path-planning order,
    // relative to the start point and in the display unit, and adds the over-cuts. An unknown
    // mode changes nothing.
    Q_INVOKABLE void orderShapes(QPointF startpoint, int pathplanning);
    void orderShapes(WkProject* project, VgCanvas* canvas, QPointF startpoint, int pathplanning);
    // The shapes a job takes: the selection when only it is engraved, else all; groups opened;
    // layers without output left out, and in absolute placement the shapes outside the work area.
    QList<VgShape*> jobShapes(WkProject* project, VgCanvas* canvas) const;
    // The outlines of the job's shapes on Cut layers, one a shape, in job coordinates without the
    // laser offset: what the engraver's supplementary cut records.
    QList<QPainterPath> getRawPath() const;
    // Those outlines with the first Cut layer's power, speed and air assist.
    SupCutJob supCutJob() const;
    // Design coordinates to the canvas's work area, moved to the start point (and the laser's
    // offset from the head when that is on).
    QTransform jobTransform(VgCanvas* canvas, QPointF startpoint, bool withLaserOffset) const;
    // The ordering strategies on their own: each rebuilds the job list from the shapes, their
    // paths mapped by the inverse of transform, without over-cuts.
    Q_INVOKABLE void updateOrderGraphics(const QList<VgShape*>& lgraphics, const QTransform& transform);
    Q_INVOKABLE void orderAutomatic(const QList<VgShape*>& lgraphics, const QTransform& transform);
    Q_INVOKABLE void orderFromNearToFar(const QList<VgShape*>& lgraphics, const QTransform& transform);
    Q_INVOKABLE void orderFromInsideToOut(const QList<VgShape*>& lgraphics, const QTransform& transform);
    Q_INVOKABLE void orderByLayer(const QList<VgShape*>& lgraphics, const QTransform& transform);
    // Each list split by the project's layers, in layer order; empty lists included.
    QList<QList<VgShape*>> orderByLayer(const QList<QList<VgShape*>>& llshapes) const;
    QList<VgJobItem> getShapeOrderedGraphs(VgShape* shape, const QTransform& transform) const;
    Q_INVOKABLE QStringList toStringList(const QVariant& data) const;
    // Generates the current project's program on the thread pool; false while a generation runs.
    // The JavaScript form gets (program, total characters) on the GUI thread, the program a
    // GcodeProgram value that the engraver's job takes; the native form gets the program on the
    // pool thread.
    Q_INVOKABLE bool execGenGCodeTask(const QJSValue& callback);
    bool execGenGCodeTask(std::function<void(const GcodeProgram&)> callback);
    // The current project's job copied and handed to work on the thread pool, under the same mark.
    bool execJobTask(std::function<void(const std::shared_ptr<JobSnapshot>& job, WkProject* live)> work);
    // The one mark that every G-code generation of the program holds while it orders the shapes
    // and reads the canvas: true when it was free and is now taken.
    bool tryBeginGCodeTask();
    void endGCodeTask();

    // Materials: the library filtered for the laser, the selection documents, the user's own
    // materials and the selection that sets the layers (the work is done by materials()).
    VgApplicationMaterials* materials() const;
    // The camera whose records the quit work writes.
    VgCamera* camera() const;
    // The application's own network access (update check, material requests, uploads, video).
    QNetworkAccessManager* networkManager() const;
    Q_INVOKABLE QVariant getMaterialsDatabase() const;
    Q_INVOKABLE QString buildMaterialJson(int nameCode, QString thickness, QString size, bool applyToAllLayers) const;
    Q_INVOKABLE int checkMaterialValidity(int nameCode, QString materialJson) const;
    Q_INVOKABLE QString getLocalSvgPath(int imageId) const;
    QString getMaterialString() const;
    QString getMaterialThumbnail() const;
    Q_INVOKABLE QVariant getCustomMaterialsDatabase() const;
    Q_INVOKABLE QVariant getCloudCustomMaterialsDatabase() const;
    Q_INVOKABLE bool addCustomMaterial(QJsonObject materialData);
    Q_INVOKABLE bool updateCustomMaterial(QJsonObject materialData);
    Q_INVOKABLE void deleteCustomMaterial(QString id);
    Q_INVOKABLE QString buildCustomMaterialJson(QJsonObject customMaterialData, QString thickness, QString size,
                                                bool applyToAllLayers) const;
    Q_INVOKABLE int getVideoDownloadPercent() const;
    QString transString() const;
    // Asks the cloud for the newest release: alreadyLatest, findNewVersion or checkError follows.
    Q_INVOKABLE void checkUpdateAction();
    // Starts the 3D-to-2D program (once at a time); its SVG outlines are imported when it ends.
    Q_INVOKABLE void open3DTo2DProgram();
    void set3DTo2DProgram(const QString& program);
    // The files named by the program's "svg_path:" lines, in order.
    static QStringList svgPathsFromOutput(const QByteArray& output);
    // Imports the SVG files the 3D-to-2D program reported, laid out side by side when several.
    void importConvertedSvgs(const QStringList& paths);
    // The centres of count cells of the area's size in a near-square grid (row by row) centred
    // on the area; grid gets the whole grid.
    static QList<QPointF> gridCentres(int count, const QRectF& area, QRectF* grid);
    // Adds the SVG file to the logged-in user's image collection.
    Q_INVOKABLE void uploadSVGData(const QString& path);
    // The quit work: materials and settings saved, workers and device let go, in a fixed order.
    void runQuitSequence();
    // Sends the newest crash dump with its day's log, with the user's consent (5 s after start);
    // the dumps go once the service has the report.
    void sendCrashReport();

public slots:
    void materialCustomLoad(QString path);
    void materialCustomSave(QString path);
    void materialCustomToJson();
    QJsonObject convertOldMaterialToNew(QJsonObject oldMaterial);
    void materialCustomAdd(QString json);
    void materialCustomUpdate(QString json);
    void materialCustomDelete(QString id);
    void updateMaterial(QString json);
    void updateMaterial(QJsonObject jsonObj);
    void updateProjectPower(int index, bool force = false);
    double getMaterialThickness();
    QString getCurrLayerMaterial();
    QString getCurrLayerMaterialName();
    QString getCurrLayerMaterialThickness();
    int getMaterialLayerMode(QString json);
    QString getMaterialName(QString json);
    QString getMaterialThickness(QString json);
    void changeDefaultmMaterial();
    void reqMaterialCode(QString url);
    void reqMaterialNo();
    void reqMaterial(QString code);
    void updateQRMaterial(QString json, int mode);
    void updateMaterialNameMap();
    void setBtnStatus(int status);
    void setFlagstatus(int status);
    void startTimerqrurl();

public slots:
    // Each transform applies to its shape, or one transform to all.
    void transformShapes(const QList<VgShape*>& shapes, const QList<QTransform>& transforms);
    void transformShapes(const QList<VgShape*>& shapes, const QTransform& transform);

signals:
    // An edit outside the undo history made the project differ from its file.
    void changedOutsideHistory();
    void onCurrTextChanged();
    void onCurrImageChanged();
    void onSelectedCountChanged();
    void onSelectedColorCountChanged();
    void onSelectedTypeChanged();
    void onMultipleTypeSelectedChanged();
    void onCutOrderChanged();
    void onPowerChanged();
    void onLockedChanged();
    void onisCheckSelectShapesEnableCornerRadius();
    void onisCheckSelectShapesEnable_4_CornerRadius();
    // An export of the design ended: written, or not (a toast said why).
    void designExported(const QString& path, bool written);
    void onIsUndoEnableChanged();
    void onIsRedoEnableChanged();
    void showToastMessage(const QString& msg, int holdMs);
    void pathChanged(const QString& path);
    void cloudFileInfoReady(const QVariantMap& info);
    void activateWindow();
    void onIsCutSelectedChanged();
    void materialStringChanged();
    void materialThumbnailChanged();
    // A project was opened: the machine it was made for and the laser power its materials are for.
    void projectImport(const QString& devicename, double power);
    void customMaterialRefresh();
    // The material library was read or replaced by the cloud's.
    void materialsDatabaseChanged();
    void windowShownChanged();
    void requestUpdateMaterialParams(int index);
    void newQRCode(const QString& json, const QString& code, const QString& name);
    void videoDownloadPercentChanged(int percent);
    void pictureImportProgressChanged();
    void dxfImportProgressChanged();
    void transStringChanged();
    void alreadyLatest();
    void findNewVersion(const QString& version, const QString& releaseNote);
    void checkError(const QString& error);
    void onSvgAddToMineSuccess();

    void pathPlanningChanged();
    void onUnitChanged();
    // Never emitted: the one project stays the current one.
    void onProjectIndexChanged();

protected:
    // File-open and quit requests of the platform; every other event goes to the base class.
    bool event(QEvent* event) override;

private slots:
    void NewLocalConnection();
    void onClipboardDataChange();

private:
    void initDeviceModels();
    void initCloud();
    // The edges of the program's life: the video check, the crash report, the quit handler.
    void initEdges();
    // Makes the camera panel's objects and hands them their peers.
    void initCameraPanel(bool factoryMode);
    // Ties the canvas to the machine profile and the engraver (first canvas of the process).
    void connectCanvasHooks(VgCanvas* canvas);
    void applyWorkAreaSize();
    VgApplicationEdges* edges() const;
    QList<VgShape*> checkCandidates() const;
    void publishToQml(QQmlContext* context);
    // The container file up to its program (previews, layers), from the live design: GUI thread.
    QByteArray containerHead() const;
    // execJobTask's start, for work that ends the mark itself.
    bool startJobTask(std::function<void(const std::shared_ptr<JobSnapshot>& job, WkProject* live)> work);
    // Calls the script callback kept under id on the GUI thread, then after.
    void answerScript(int id, const QVariantList& arguments, const std::function<void()>& after = {});
    void orderInto(const QList<VgShape*>& lgraphics, const QTransform& transform, int mode);
    void refreshUndoEnable();
    void markChangedOutsideHistory();
    // Moves each selected shape by offset(its box, the last shape's box).
    void alignSelection(const std::function<QPointF(const QRectF&, const QRectF&)>& offset);
    void distributeSelection(Qt::Orientation orientation);
    void applyArrangement(const QList<VgShape*>& shapes, const QList<QTransform>& transforms);
    // A copy of source (same parent, lock kept) moved by move.
    static VgShape* placedCopy(VgShape* source, const QTransform& move);
    // Adds a copy of the selection for each move, in one undo step.
    void addCopies(const QList<QTransform>& moves);
    // The layer offset outlines go to: the first selected outline's, else the first layer for
    // outlines, else a new one (its own undo step).
    VgLayer* offsetTargetLayer();
    // The local file of an export URL with the suffix, its folder made; empty when refused.
    QString exportPath(const QString& fileurl, const char* suffix) const;
    // The joint box of the top-level shapes.
    QRectF designArea() const;
    // Runs write (an error text, empty on success) on the pool and answers with designExported.
    void writeExport(const QString& path, const std::function<QString()>& write);
    // The same for bytes encoded on the pool and written whole.
    void writeEncoded(const QString& path, const std::function<QByteArray()>& encode);
    // Lets the selection item measure the selection again and repaints the canvas.
    void refreshSelectionView();
    // True when a selected shape lies on a material-test layer.
    bool selectionOnMixedLayer() const;
    // The one selected shape when it is a rectangle.
    Custom* selectedRectangle() const;
    // Keeps copies of the selected shapes that may be copied; the sources taken.
    QList<VgShape*> copySelection();
    // Replaces the clipboard's copies by copies of shapes.
    void keepCopies(const QList<VgShape*>& shapes);
    void pasteCopies(bool isInPlace);
    void pasteSystemClipboard();
    // The mouse position over the canvas, in work coordinates.
    QPointF cursorInWork() const;
    // Moves one import batch by move and adds it as one undo step: a group when there are several
    // shapes.
    void addImportedBatch(const QList<VgShape*>& shapes, const QTransform& move);
    enum class ImportPlacement
    {
        AtMouse,
        Centred,
        BesideDesign,
    };
    bool importPlaced(const QString& path, int mode, ImportPlacement placement);
    // Decodes a picture file on the pool, then admits its shape here.
    void importPictureFile(const QString& path, ImportPlacement placement);
    void setPictureImportProgress(int percent);
    // Reads a DXF file on the pool, then makes and admits its shapes here.
    void importDxfFile(const QString& path, ImportPlacement placement);
    void setDxfImportProgress(int percent);
    // Admits shapes read from path (toasting when there are none) and reports the import.
    void admitRead(const QList<VgShape*>& shapes, const QRectF& bounds, const QString& path, ImportPlacement placement);
    // Holds a batch too large for the work area for the warning's answer; else places it and adds
    // it, with the Image layer made for it, as one undo step.
    void admitImport(const QList<VgShape*>& shapes, VgLayer* newImageLayer, ImportPlacement placement);
    // The same for shapes whose united bounds are known.
    void admitImport(const QList<VgShape*>& shapes, const QRectF& bounds, VgLayer* newImageLayer,
                     ImportPlacement placement);
    // The move that takes shapes of these united bounds to the free place on the work area nearest
    // its centre.
    QTransform besideDesignMove(const QRectF& bounds) const;
    // Moves the shapes by move and adds them, with the Image layer made for them, as one undo step.
    void addWithImageLayer(const QList<VgShape*>& shapes, VgLayer* newImageLayer, const QTransform& move);
    // A point left of the canvas item: placing there centres on the work area.
    QPointF outsideCanvas() const;
    // The mouse position over the canvas item.
    QPointF cursorOnCanvas() const;
    // The move that centres bounds on cursorPos over the canvas, else on the work area.
    QTransform placingMove(const QRectF& bounds, QPointF cursorPos) const;
    // checkPictureSize for shapes whose united bounds are known.
    double pictureRatio(const QRectF& bounds) const;
    // Makes the grid of the material-test layer at layerIndex again from its stored record.
    void rebuildMaterialTest(int layerIndex);
    // Hands an object that QML made (and announced) the peers it uses.
    void adoptItem(QObject* item);
    void handleLocalMessage(const QByteArray& bytes);
    void openText(const QString& text, const QJsonObject& message);
    void callQmlRoot(const char* function, const QVariant& argument);

    VgApplicationPrivate* d;
};
