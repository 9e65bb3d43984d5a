#pragma once
// The "Trace Image" preview: traces the current image with potrace, or finds the contours of its
// own picture with OpenCV and fits them with curves, both on a pool thread, and shows the
// outlines in red over the picture, with pan and zoom. The outlines are published as contours,
// which the canvas turns into shapes.
#include <QImage>
#include <QQuickPaintedItem>
#include <functional>
#include <memory>

class VgContours;
class VgContoursShowPrivate;

class VgContoursShow : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QImage image READ getImage WRITE setImage NOTIFY onImageChanged)
    Q_PROPERTY(int maxThreshold READ getMaxThreshold WRITE setMaxThreshold NOTIFY maxThresholdChanged)
    Q_PROPERTY(int minThreshold READ getMinThreshold WRITE setMinThreshold NOTIFY minThresholdChanged)
    Q_PROPERTY(int denoisingStrength READ getDenoisingStrength WRITE setDenoisingStrength NOTIFY denoisingStrengthChanged)
    Q_PROPERTY(double smoothness READ getSmoothness WRITE setSmoothness NOTIFY smoothnessChanged)
    Q_PROPERTY(double maxerr READ getMaxerr WRITE setMaxerr NOTIFY maxerrChanged)
    Q_PROPERTY(int turdsize READ getTurdsize WRITE setTurdsize NOTIFY turdsizeChanged)
    Q_PROPERTY(double alphamax READ getAlphamax WRITE setAlphamax NOTIFY alphamaxChanged)
    Q_PROPERTY(double opttolerance READ getOpttolerance WRITE setOpttolerance NOTIFY opttoleranceChanged)
    Q_PROPERTY(int opticurve READ getOpticurve WRITE setOpticurve NOTIFY opticurveChanged)
    Q_PROPERTY(int threshold READ getThreshold WRITE setThreshold NOTIFY thresholdChanged)
    Q_PROPERTY(int traceIndex READ getTraceIndex WRITE setTraceIndex NOTIFY traceIndexChanged)
    Q_PROPERTY(VgContours* contours READ getContours NOTIFY onContoursChanged)
    // True while a trace or a contour run works on the outlines.
    Q_PROPERTY(bool loading READ getLoading NOTIFY onLoadingChanged)
    // True when the outline shown is only part of the trace: the time limit stopped it.
    Q_PROPERTY(bool cutOff READ getCutOff NOTIFY cutOffChanged)
public:
    // Gives the picture a potrace preview traces: the unprocessed picture of the current image
    // (the selected image, else the project's current one), handed in by the owner; none without.
    using PictureSource = std::function<QImage()>;

    explicit VgContoursShow(QQuickItem* parent = nullptr);
    ~VgContoursShow() override;

    void setPictureSource(PictureSource source);
    void paint(QPainter* painter) override;

signals:
    void onImageChanged();
    void onContoursChanged();
    void minThresholdChanged();
    void maxThresholdChanged();
    void denoisingStrengthChanged();
    void smoothnessChanged();
    void maxerrChanged();
    void turdsizeChanged();
    void alphamaxChanged();
    void opttoleranceChanged();
    void opticurveChanged();
    void thresholdChanged();
    void traceIndexChanged();
    void onLoadingChanged();
    void controlTimer();
    void cutOffChanged();

public slots:
    QImage getImage() const;
    void setImage(const QImage& image);
    void updatePath();
    void updateImagePath();
    int getMaxThreshold() const;
    void setMaxThreshold(int value);
    int getMinThreshold() const;
    void setMinThreshold(int value);
    int getDenoisingStrength() const;
    void setDenoisingStrength(int value);
    double getSmoothness() const;
    void setSmoothness(double value);
    double getMaxerr() const;
    void setMaxerr(double value);
    int getTurdsize() const;
    void setTurdsize(int value);
    double getAlphamax() const;
    void setAlphamax(double value);
    double getOpttolerance() const;
    void setOpttolerance(double value);
    int getOpticurve() const;
    void setOpticurve(int value);
    int getThreshold() const;
    void setThreshold(int value);
    int getTraceIndex() const;
    void setTraceIndex(int value);
    VgContours* getContours() const;
    void fitToScreen();
    void filterContours();
    bool getLoading() const;
    bool getCutOff() const;
    void loadbegin(int seconds);
    void loadend();
    void onTimout();
    void slot_onLoadingChanged();
    void clearPath();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void startTrace();
    void installTrace(const QList<QPainterPath>& paths, const QPainterPath& combined, bool cutOff);
    void startExtraction();
    void setLoading(bool loading);

    std::unique_ptr<VgContoursShowPrivate> d;
};
