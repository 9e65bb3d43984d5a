#pragma once
// A bitmap on the work area, engraved line by line by an Image-mode layer. Keeps the source
// picture, the user's image settings and the pictures derived from them: the one drawn on the
// canvas, a grey preview, the processed picture and the picture resampled for the job. Its
// outline is the rectangle the picture covers, in millimetres.
//
// The setters only store: the caller emits the change signals it wants and calls
// updateProcessedImage and updateShowImage.
#include "document/VgImageEditOp.h"
#include "document/VgShape.h"

#include <QImage>
#include <memory>

namespace cv {
class Mat;
}

class VgImagePipeline;
class VgImagePrivate;

class VgImage : public VgShape
{
    Q_OBJECT
    Q_PROPERTY(int mode READ getMode WRITE setMode NOTIFY onModeChanged)
    Q_PROPERTY(int show READ getShow WRITE setShow NOTIFY onShowChanged)
    Q_PROPERTY(bool isInvert READ getIsInvert WRITE setIsInvert NOTIFY onIsInvertChanged)
    Q_PROPERTY(double overScan READ getOverScan WRITE setOverScan NOTIFY onOverScanChanged)
    Q_PROPERTY(double fillInterval READ getFillInterval WRITE setFillInterval NOTIFY onFillIntervalChanged)
    Q_PROPERTY(double dpi READ getDpi WRITE setDpi NOTIFY onDpiChanged)
    Q_PROPERTY(int contrastRatio READ getContrastRatio WRITE setContrastRatio NOTIFY onContrastRatioChanged)
    Q_PROPERTY(int brightness READ getBrightness WRITE setBrightness NOTIFY onBrightnessChanged)
    Q_PROPERTY(double grayscale READ getGrayscale WRITE setGrayscale NOTIFY onGrayscaleChanged)
    Q_PROPERTY(int enhancedRadius READ getEnhancedRadius WRITE setEnhancedRadius NOTIFY onEnhancedRadiusChanged)
    Q_PROPERTY(int enhancementQuantity READ getEnhancementQuantity WRITE setEnhancementQuantity NOTIFY
                   onEnhancementQuantityChanged)
    Q_PROPERTY(QImage showGrayImage READ getShowGrayImage NOTIFY onShowGrayImageChanged)
    Q_PROPERTY(double dpiZoom READ getDpiZoom WRITE setDpiZoom NOTIFY onDpiZoomChanged)
    Q_PROPERTY(double xScale READ getXScale WRITE setXScale NOTIFY onScaleChanged)
    Q_PROPERTY(double yScale READ getYScale WRITE setYScale NOTIFY onScaleChanged)
public:
    explicit VgImage(QObject* parent = nullptr);
    ~VgImage() override;

    QJsonValue toJson() const override;
    void fromJson(const QJsonValue& value) override;
    int contains(const QPointF& point) override;

    // The engraving picture at the layer's line grid, mirrored and turned as the shape is placed
    // (BGRA, odd row count), made anew each time and kept by nobody. Also called from the
    // job-building thread: it writes nothing. Empty without a picture, a layer or a line of output.
    cv::Mat processScaledImage() const;
    // The edit records, for the image undo commands to append and remove.
    VgImageEditOps& getEditOps();

signals:
    void onModeChanged();
    void onShowChanged();
    void onIsInvertChanged();
    void onOverScanChanged();
    void onFillIntervalChanged();
    void onDpiChanged();
    void onContrastRatioChanged();
    void onBrightnessChanged();
    void onGrayscaleChanged();
    void onDpiZoomChanged();
    void onEnhancedRadiusChanged();
    void onEnhancementQuantityChanged();
    void onShowGrayImageChanged();
    void onScaleChanged();

public:
    using VgShape::clone;
    Q_INVOKABLE VgShape* clone() override;
    // Without the processed and grey pictures the canvas shows: a job reads the source.
    VgShape* jobCopy() override;
    Q_INVOKABLE void loadImage(const QString& path);
    Q_INVOKABLE void loadImage(const QImage& img);
    // The same with the picture's Base64 PNG text made already (on another thread).
    void loadImage(const QImage& img, const QString& pngBase64);
    Q_INVOKABLE void setOrigImage(const QImage& value);
    Q_INVOKABLE void magicWandImage(const QPointF& point, int colortolerance);
    Q_INVOKABLE void genTempImage();
    Q_INVOKABLE void updateProcessedImage();
    Q_INVOKABLE void updateImageDpi();
    Q_INVOKABLE void updateShowImage();
    Q_INVOKABLE void transformTo(const QTransform& t) override;
    Q_INVOKABLE QImage getShowImage() const;
    Q_INVOKABLE void setShowImage(const QImage& value);
    Q_INVOKABLE QImage getShowGrayImage() const;
    // Why a stored picture was left undecoded (its size), or nothing.
    QString pictureRefusal() const;
    Q_INVOKABLE int getShow() const;
    Q_INVOKABLE void setShow(int value);
    Q_INVOKABLE int getMode() const;
    Q_INVOKABLE void setMode(int value);
    Q_INVOKABLE bool getIsInvert() const;
    Q_INVOKABLE void setIsInvert(bool value);
    Q_INVOKABLE double getOverScan() const;
    Q_INVOKABLE void setOverScan(double value);
    Q_INVOKABLE double getFillInterval() const;
    Q_INVOKABLE void setFillInterval(double value);
    Q_INVOKABLE double getDpi() const;
    Q_INVOKABLE void setDpi(double value);
    Q_INVOKABLE int getContrastRatio() const;
    Q_INVOKABLE void setContrastRatio(int value);
    Q_INVOKABLE int getBrightness() const;
    Q_INVOKABLE void setBrightness(int value);
    Q_INVOKABLE double getGrayscale() const;
    Q_INVOKABLE void setGrayscale(double value);
    Q_INVOKABLE double getDpiZoom() const;
    Q_INVOKABLE void setDpiZoom(double value);
    Q_INVOKABLE int getEnhancedRadius() const;
    Q_INVOKABLE void setEnhancedRadius(int value);
    Q_INVOKABLE int getEnhancementQuantity() const;
    Q_INVOKABLE void setEnhancementQuantity(int value);
    Q_INVOKABLE QImage getOrginImage() const;
    // Scales about the outline's top-left corner and moves that corner, so the outline's box becomes r.
    Q_INVOKABLE void setRect(const QRectF& r);

    // Millimetres per picture pixel across and down. Setting one resizes the outline to match
    // (placement kept) and announces it; values that are not positive and finite are refused.
    double getXScale() const;
    double getYScale() const;
    void setXScale(double value);
    void setYScale(double value);

private:
    VgImagePipeline pipeline() const;
    // A copy with everything but the processed and grey pictures, and those when asked.
    VgImage* copyOf(bool canvasPictures);
    // Resolution and outline of a newly loaded picture, from its dots per metre.
    void measure(int dotsPerMeterX, int dotsPerMeterY);
    // The outline of the picture at the current scales.
    void fitOutline();
    void setScale(double& scale, double value);

    std::unique_ptr<VgImagePrivate> d;
};
