#include "camera/CalibrationCard.h"

#include "camera/CardCalibration.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

bool CalibrationCard::writePdf(const QString& path)
{
    QPdfWriter writer(path);
    writer.setTitle(QStringLiteral("Camera Calibration Card"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    constexpr int dotsPerInch = 1200;
    writer.setResolution(dotsPerInch);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const double dotsPerMm = dotsPerInch / 25.4;
    painter.scale(dotsPerMm, dotsPerMm);
    painter.setRenderHint(QPainter::Antialiasing);
    // The grid spans 56 x 80 mm between centres; it sits in the middle of the 210 x 297 mm page
    // with a white margin around it that the detector needs.
    const QPointF origin((210.0 - 56.0) / 2.0, (297.0 - 80.0) / 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const auto& point : CardCalibration::gridPoints())
        painter.drawEllipse(origin + QPointF(point.x, point.y), circleRadiusMm, circleRadiusMm);
    QFont font = painter.font();
    // In the page's millimetres.
    font.setPixelSize(4);
    painter.setFont(font);
    painter.setPen(Qt::darkGray);
    painter.drawText(QRectF(0, origin.y() + 95.0, 210.0, 10.0), Qt::AlignCenter,
                     QStringLiteral("Camera Calibration Card - print at 100 %"));
    return painter.end();
}
