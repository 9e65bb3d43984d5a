#pragma once
// The live view of the camera in the calibration dialog. The capture delivers single pictures,
// not a stream, so the item asks for one five times a second and paints the last it received.
// It serves the camera position object found in the service registry.
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTimer>

class VGCaptureController;
class VgCameraPosition;

class VGCaptureVideo : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(VGCaptureController* captureController READ captureController WRITE setCaptureController NOTIFY
                   captureControllerChanged)
    Q_PROPERTY(bool start READ start WRITE setStart)
    Q_PROPERTY(int interval READ interval WRITE setInterval)
public:
    // Announces itself to its owner, which hands it the camera position object.
    explicit VGCaptureVideo(QQuickItem* parent = nullptr);
    // The item serving the given camera position object (null: no pictures).
    VGCaptureVideo(VgCameraPosition* position, QQuickItem* parent);

    // The camera position object whose controller's pictures the item shows and saves; once.
    void setCameraPosition(VgCameraPosition* position);

    void paint(QPainter* painter) override;

    // Stored only: the pictures come from the camera position object's controller.
    VGCaptureController* captureController() const;
    void setCaptureController(VGCaptureController* controller);
    bool start() const;
    void setStart(bool start);
    // Stored only: the frame timer keeps the interval it got at construction.
    int interval() const;
    void setInterval(int interval);
    QImage frame() const;
    bool isRequestingFrames() const;

    // Starts the frame requests 100 ms later, or stops them at once.
    Q_INVOKABLE void startCapture(bool start);

signals:
    void captureControllerChanged();

public slots:
    void slot_captureImageSaved(int id, const QString& path);
    void solt_captureImage(int id, const QImage& image);

private:
    void requestFrame();

    QPointer<VgCameraPosition> position_;
    QPointer<VGCaptureController> captureController_;
    QImage frame_;
    QTimer frameTimer_;
    QTimer startDelay_;
    int frameCounter_ = 0;
    bool start_ = false;
    int interval_ = 200;
};
