#pragma once
// The application object: owns the long-lived objects of the program, sets up the QML engine
// and carries the user's commands.
#include <QGuiApplication>
#include <QJsonObject>
#include <QList>
#include <QString>

class AutoSave;
class VgApplicationPrivate;
class VgLayerModel;
class VgShape;
class WkProject;
class QQmlApplicationEngine;
class SystemConfigCtl;
class DeviceCtl;
class QTransform;
class QUndoCommand;
class QUndoStack;
class VgCanvas;
class VgCursor;
class VgVector;

namespace vg::device {
class DeviceManager;
}

class VgApplication : public QGuiApplication
{
    Q_OBJECT
    Q_PROPERTY(QString appDir READ getAppDir CONSTANT)
    Q_PROPERTY(bool isUndoEnable READ getIsUndoEnable NOTIFY onIsUndoEnableChanged)
    Q_PROPERTY(bool isRedoEnable READ getIsRedoEnable NOTIFY onIsRedoEnableChanged)
public:
    VgApplication(int& argc, char** argv);
    ~VgApplication() override;

    QString getAppDir() const;
    WkProject* project() const;
    vg::device::DeviceManager* deviceManager() const;
    SystemConfigCtl* systemConfig() const;
    DeviceCtl* deviceCtl() const;
    QQmlApplicationEngine* engine() const;

    void checkSingleInstance();
    bool isAnotherInstanceRunning() const;
    void sendToRunningInstance(const QString& message);
    void startLocalServer();
    QString serverName() const;

    void initQmlEngine();

    Q_INVOKABLE bool importUrl(const QString& url);
    Q_INVOKABLE bool import(const QString& path, bool flag, int mode);
    Q_INVOKABLE bool isCameraCheck() const;
    Q_INVOKABLE QString getVideoPath() const;
    // Stores the hit tolerance of the shapes, in view pixels, truncated to an integer.
    Q_INVOKABLE void setSelectTolerance(double tolerance);
    // A length in millimetres in the display unit of the settings: unit 0 millimetres, 1 inches.
    Q_INVOKABLE double getMm2Unit(double mm) const;
    Q_INVOKABLE bool usingInch() const;

    // The shapes in order with every group replaced by its members, recursively; a group is
    // kept in front of its members only with containsGroup.
    static QList<VgShape*> getAllShape(const QList<VgShape*>& shapes, bool containsGroup = false);

    // The design's edit history: every undoable edit is pushed here, which runs its redo.
    QUndoStack* undoStack() const;
    void addNewCommand(QUndoCommand* command);
    bool getIsUndoEnable() const;
    bool getIsRedoEnable() const;
    // Recommended parameters by material, thickness and laser power ({"data":[{"materials":[...]}]}).
    QJsonObject getMaterialsDatabase() const;
    void setMaterialsDatabase(const QJsonObject& database);
    VgLayerModel* layerModel() const;
    AutoSave* autoSave() const;
    // Empties the undo history first, then the project, and lets the layer views reload.
    Q_INVOKABLE void clearProject();
    // Opens a ".vnx" file into the project; the file itself is only read.
    Q_INVOKABLE void openProject(const QString& path);
    Q_INVOKABLE void saveProject(const QString& fileurl);
    Q_INVOKABLE void requesShowToast(const QString& msg, int interval);
    Q_INVOKABLE bool isEmpty() const;
    Q_INVOKABLE bool isModified() const;
    Q_INVOKABLE bool isGCodeTaskBusy() const;

    // The design canvas and its edits, each pushed as one undo command.
    void setCanvas(VgCanvas* canvas);
    VgCanvas* getCanvas() const;
    // The overlay cursors, made once.
    VgCursor* cursor() const;
    Q_INVOKABLE void addShapesAction(const QList<VgShape*>& shapes);
    Q_INVOKABLE void deleteShapes(const QList<VgShape*>& shapes);
    // Also leaves node editing.
    Q_INVOKABLE void deleteSelectedShapes();
    // The pen tool's join: joined replaces first and second.
    void connectVectorsAction(VgShape* first, VgVector* second, VgVector* joined);

public slots:
    // Each transform applies to its shape, or one transform to all.
    void transformShapes(const QList<VgShape*>& shapes, const QList<QTransform>& transforms);
    void transformShapes(const QList<VgShape*>& shapes, const QTransform& transform);

signals:
    void onCurrTextChanged();
    void onIsUndoEnableChanged();
    void onIsRedoEnableChanged();
    void showToastMessage(const QString& msg, int holdMs);
    void pathChanged(const QString& path);
    void cloudFileInfoReady(const QVariantMap& info);
    void activateWindow();

private slots:
    void NewLocalConnection();

private:
    void handleLocalMessage(const QByteArray& bytes);
    void openText(const QString& text, const QJsonObject& message);
    void callQmlRoot(const char* function, const QVariant& argument);

    VgApplicationPrivate* d;
};
