#pragma once
// The engraver's work area drawn under the design: a white rectangle with grid lines and,
// when the camera has a picture of the bed, that picture between them. Never part of a
// project; its owner takes it out of the live-shape registry.
#include "document/VgShape.h"

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

class VgBackgroundGrid : public VgShape
{
    Q_OBJECT
    Q_PROPERTY(double width READ getWidth WRITE setWidth NOTIFY onWidthChanged)
    Q_PROPERTY(double height READ getHeight WRITE setHeight NOTIFY onHeightChanged)
    Q_PROPERTY(double interval READ getInterval WRITE setInterval NOTIFY onIntervalChanged)
    Q_PROPERTY(bool isShow READ getIsShow WRITE setIsShow NOTIFY onIsShowChanged)
    Q_PROPERTY(bool isFade READ getIsFade WRITE setIsFade NOTIFY onIsFadeChanged)
    Q_PROPERTY(int opacity READ getOpacity WRITE setOpacity NOTIFY opacityChanged)
    Q_PROPERTY(double xTranslation READ getXTranslation WRITE setXTranslation NOTIFY onXTranslationChanged)
    Q_PROPERTY(double yTranslation READ getYTranslation WRITE setYTranslation NOTIFY onYTranslationChanged)
    Q_PROPERTY(QString color READ getColor WRITE setColor NOTIFY colorChanged)
public:
    explicit VgBackgroundGrid(QObject* parent = nullptr);

    using VgShape::clone;

    int getOpacity() const { return m_opacity; }
    void setOpacity(int value);
    QString getColor() const { return m_color; }
    void setColor(const QString& value);
    QRectF getImageRect() const { return m_imageRect; }
    QImage getImage() const { return m_image; }
    double getXLaserTranslation() const { return m_xLaserTranslation; }
    double getYLaserTranslation() const { return m_yLaserTranslation; }
    int getLaserOriginIndex() const { return m_laserOriginIndex; }

public slots:
    // Rebuilds the grid lines and the picture rectangle; an interval of 0 or less draws no lines.
    virtual void genPath();
    VgShape* clone() override;
    // transfrom maps work coordinates to the painter's coordinates.
    void paint(QPainter* painter, const QTransform& transfrom);
    void paint(QPainter* painter);
    double getWidth() const;
    void setWidth(double value);
    double getHeight() const;
    void setHeight(double value);
    double getInterval() const { return m_interval; }
    void setInterval(double value) { m_interval = value; }
    void updateImage(const QImage& image);
    void setIsShow(bool value) { m_isShow = value; }
    bool getIsShow() const { return m_isShow; }
    void setIsFade(bool value) { m_isFade = value; }
    bool getIsFade() const { return m_isFade; }
    double getXTranslation() const { return m_xTranslation; }
    void setXTranslation(double value);
    double getYTranslation() const { return m_yTranslation; }
    void setYTranslation(double value);
    void setLaserOriginIndex(int value) { m_laserOriginIndex = value; }
    // Mirrors the grid for the corner holding the laser origin (0 none, 1 x, 2 y, 3 both).
    void updateLaserOrigin(int laserorigin);
    // Scales the grid in object space, before its existing mapping.
    void preScale(double scale);
    void setXLaserTranslation(double x) { m_xLaserTranslation = x; }
    void setYLaserTranslation(double y) { m_yLaserTranslation = y; }

signals:
    void onWidthChanged();
    void onHeightChanged();
    void onContrastChanged();
    void onIntervalChanged();
    void onIsShowChanged();
    void onIsFadeChanged();
    void onXTranslationChanged();
    void onYTranslationChanged();
    void opacityChanged();
    void colorChanged();

private:
    double m_interval = 10.0;
    // Most lines drawn across or down the area; a finer grid is left out.
    static constexpr double kMaxLinesEachWay = 20000;
    QRectF m_imageRect;
    QImage m_image;
    bool m_isShow = true;
    bool m_isFade = true;
    double m_xTranslation = 0;
    double m_yTranslation = 0;
    double m_xLaserTranslation = 0;
    double m_yLaserTranslation = 0;
    int m_laserOriginIndex = 0;
    int m_opacity = 0;
    QString m_color = QStringLiteral("#F1F1F1");
};
