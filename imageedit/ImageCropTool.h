#pragma once
// The "Image cropping" view: a crop frame centred at the largest size that fits, the picture
// moved, zoomed and turned underneath it, eight handles that resize the frame and an angle ruler
// beside it. exportImage renders what lies inside the frame.
#include <QImage>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QSizeF>
#include <memory>

class ImageCropToolPrivate;

class ImageCropTool : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double minScale READ minScale CONSTANT)
    Q_PROPERTY(double maxScale READ maxScale CONSTANT)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(AspectRatio aspectRatio READ aspectRatio WRITE setAspectRatio NOTIFY aspectRatioChanged)
    Q_PROPERTY(QSizeF cropSize READ cropSize NOTIFY cropSizeChanged)
    Q_PROPERTY(int cropWidth READ cropWidth WRITE setCropWidth NOTIFY cropWidthChanged)
    Q_PROPERTY(int cropHeight READ cropHeight WRITE setCropHeight NOTIFY cropHeightChanged)
    Q_PROPERTY(bool autoResizeWithAspectRatio READ autoResizeWithAspectRatio WRITE setAutoResizeWithAspectRatio
                   NOTIFY autoResizeWithAspectRatioChanged)
public:
    enum AspectRatio { Free = 0, Ratio1x1 = 1, Ratio4x3 = 2, Ratio3x4 = 3, Ratio9x16 = 4, Ratio16x9 = 5 };
    Q_ENUM(AspectRatio)

    explicit ImageCropTool(QQuickItem* parent = nullptr);
    ~ImageCropTool() override;

    double minScale() const;
    double maxScale() const;
    double scale() const;
    void setScale(double value);
    AspectRatio aspectRatio() const;
    void setAspectRatio(AspectRatio value);
    QSizeF cropSize() const;
    int cropWidth() const;
    void setCropWidth(int value);
    int cropHeight() const;
    void setCropHeight(int value);
    bool autoResizeWithAspectRatio() const;
    void setAutoResizeWithAspectRatio(bool value);

    // The crop frame in item coordinates, the picture's place in crop coordinates and the
    // accumulated turn in degrees.
    QRectF cropFrame() const;
    QRectF pictureRect() const;
    double pictureRotation() const;

public slots:
    bool loadFile(const QString& fileUrl);
    bool loadImage(const QImage& image);
    void fitToScreen();
    QImage exportImage();

signals:
    void scaleChanged();
    void aspectRatioChanged();
    void cropSizeChanged();
    void cropWidthChanged();
    void cropHeightChanged();
    void autoResizeWithAspectRatioChanged();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void paint(QPainter* painter) override;

private:
    std::unique_ptr<ImageCropToolPrivate> d;
};
