#pragma once
// The "Smart cutout" view: the picture twice side by side, on the left with the kept area tinted,
// on the right the result over a checkerboard. A magic wand, an eraser brush and the background
// removal service edit the mask of kept pixels; every edit is a step of the tool's own history.
#include <QImage>
#include <QJSValue>
#include <QQuickPaintedItem>
#include <initializer_list>
#include <memory>

class ImageEditToolPrivate;
struct VisionCalls;

class ImageEditTool : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double minScale READ minScale CONSTANT)
    Q_PROPERTY(double maxScale READ maxScale CONSTANT)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(ToolType toolType READ toolType WRITE setToolType NOTIFY toolTypeChanged)
    Q_PROPERTY(SelectionMode selectionMode READ selectionMode WRITE setSelectionMode NOTIFY selectionModeChanged)
    Q_PROPERTY(int colorTolerance READ colorTolerance WRITE setColorTolerance NOTIFY colorToleranceChanged)
    Q_PROPERTY(int eraserSize READ eraserSize WRITE setEraserSize NOTIFY eraserSizeChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY canRedoChanged)
    // The account object (its loginStatus property): pictures go to the service only while it
    // reads true.
    Q_PROPERTY(QObject* user READ user WRITE setUser NOTIFY userChanged)
public:
    enum ToolType { MagicWand = 0, Eraser = 1 };
    Q_ENUM(ToolType)
    enum SelectionMode { Remove = 0, Keep = 1 };
    Q_ENUM(SelectionMode)

    explicit ImageEditTool(QQuickItem* parent = nullptr);
    ~ImageEditTool() override;

    double minScale() const;
    double maxScale() const;
    double scale() const;
    void setScale(double value);
    ToolType toolType() const;
    void setToolType(ToolType value);
    SelectionMode selectionMode() const;
    void setSelectionMode(SelectionMode value);
    int colorTolerance() const;
    void setColorTolerance(int value);
    int eraserSize() const;
    void setEraserSize(int value);
    bool canUndo() const;
    bool canRedo() const;
    QObject* user() const;
    void setUser(QObject* value);

    // The vision calls the wand and the matting make (the libraries unless replaced).
    void setVisionCalls(const VisionCalls& calls);

public slots:
    bool loadFile(const QString& fileUrl);
    bool loadImage(const QImage& image);
    void fitToScreen();
    QImage exportImage();
    // Calls back once with (true, "") when the service's mask became the selection, or with
    // (false, reason) when nothing was changed.
    void runAiMatting(const QJSValue& callback);
    void undo();
    void redo();

signals:
    void scaleChanged();
    void toolTypeChanged();
    void selectionModeChanged();
    void colorToleranceChanged();
    void eraserSizeChanged();
    void canUndoChanged();
    void canRedoChanged();
    void userChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void paint(QPainter* painter) override;

private:
    void zoomBy(double factor, QPointF at);
    // One panel: the checkerboard under the picture's place, the layers and the eraser preview.
    void paintPanel(QPainter* painter, const QRectF& panel, const QTransform& transform,
                    std::initializer_list<const QImage*> layers);

    std::unique_ptr<ImageEditToolPrivate> d;
};
