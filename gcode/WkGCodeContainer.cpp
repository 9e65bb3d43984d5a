/*
 * Builds the parts of a container file and writes it to disk. The design is drawn once into a
 * square master image, which is fitted into each preview size and encoded as PNG; the previews and
 * the layer records are then joined into a head. The head has to exist before the file is written,
 * because its header stores where the program begins. No state is kept between the calls.
 */
#include "gcode/WkGCodeContainer.h"

#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/VgShape.h"
#include "gcode/GcodeProgram.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>

quint16 WkGCodeContainer::crc16Modbus(const QByteArray& bytes)
{
    // The register starts at 0xFFFF, so empty input returns that value unchanged.
    quint16 crc = 0xFFFF;
    for (const char byte : bytes) {
        // The cast keeps a byte of 0x80 or more from being sign-extended into the upper half of
        // the register.
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<quint16>((crc >> 1) ^ 0xA001) : static_cast<quint16>(crc >> 1);
    }
    return crc;
}

// Size "150*150" with thickness -1 and name "Basswood" gives "150*150mm Basswood". Trimming
// removes the space that an empty name leaves at the end.
QString WkGCodeContainer::materialInfo(const QString& size, double thickness, const QString& name)
{
    const QString sizeText = size == QLatin1String("-1") ? QString() : size;
    const QString thicknessText =
        qFuzzyCompare(thickness, -1.0) ? QStringLiteral("mm") : QLatin1Char('*') + QString::number(thickness, 'g', 6) + QStringLiteral("mm");
    return QStringLiteral("%1%2 %3").arg(sizeText, thicknessText, name).trimmed();
}

QJsonObject WkGCodeContainer::layerInfo(const QList<VgLayer*>& layers, const std::function<QString(int)>& nameOf)
{
    QJsonArray list;
    for (VgLayer* layer : layers) {
        QJsonObject record = layer->toPresetJson();
        record.insert(QStringLiteral("materialInfo"),
                      materialInfo(layer->getMaterialSize(), layer->getMaterialThickness(),
                                   nameOf ? nameOf(layer->getMaterialNameCode()) : QString()));
        list.append(record);
    }
    return {{QStringLiteral("list"), list}};
}

QImage WkGCodeContainer::masterPreview(const QList<VgShape*>& shapes, const QRectF& scene)
{
    QImage master(1024, 1024, QImage::Format_ARGB32);
    master.fill(Qt::transparent);
    if (scene.width() <= 0 || scene.height() <= 0)
        return master;
    const QRectF target(4, 4, 1016, 1016);
    const double scale = std::min(target.width() / scene.width(), target.height() / scene.height());
    QTransform view;
    // The step added last acts first: the scene's centre moves to zero, is scaled, then lands on
    // (512, 512). For a scene from (0, 0) to (200, 100) the scale is min(5.08, 10.16), and the
    // corner (0, 0) ends at (4, 258).
    view.translate(target.center().x(), target.center().y());
    view.scale(scale, scale);
    view.translate(-scene.center().x(), -scene.center().y());
    QPainter painter(&master);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::LosslessImageRendering);
    for (VgShape* shape : shapes) {
        if (shape->getType() == QLatin1String("Image")) {
            auto* image = qobject_cast<VgImage*>(shape);
            if (!image)
                continue;
            // transformed drops the translation, so the picture's place comes from the mapped
            // bounds of its path.
            const QImage shown = image->getShowImage().transformed(shape->getTransform(), Qt::SmoothTransformation);
            painter.drawImage(view.mapRect(shape->getPath().boundingRect()), shown);
            continue;
        }
        VgLayer* layer = shape->getLayer();
        if (layer) {
            painter.setPen(*layer->getPen());
            painter.setBrush(*layer->getBrush());
        }
        // The path is mapped instead of the painter, so pen widths are not scaled with the scene.
        painter.drawPath(view.map(shape->getPath()));
    }
    return master;
}

QImage WkGCodeContainer::preview(const QImage& master, const QSize& size)
{
    const QImage fitted =
        master.scaled(size - QSize(10, 10), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage framed(size, QImage::Format_ARGB32);
    framed.fill(Qt::white);
    QPainter painter(&framed);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::LosslessImageRendering);
    painter.drawImage(QPoint((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted);
    return framed;
}

QByteArray WkGCodeContainer::png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray WkGCodeContainer::encodeHead(const QByteArray& smallPng, const QByteArray& largePng, const QJsonObject& layers)
{
    const QByteArray gap(8, '\0');
    QByteArray body;
    QJsonObject header;
    // Each offset is the body's length just before its part is appended, so inserts and appends
    // must keep this order. With previews of 100 and 300 bytes and 50 bytes of layers the offsets
    // are 0, 100, 408 and 466.
    header.insert(QStringLiteral("smallpng_offset"), body.size());
    body += smallPng;
    header.insert(QStringLiteral("bigpng_offset"), body.size());
    body += largePng;
    body += gap;
    header.insert(QStringLiteral("layerinfo_offset"), body.size());
    body += QJsonDocument(layers).toJson(QJsonDocument::Compact);
    body += gap;
    header.insert(QStringLiteral("gcode_offset"), body.size());
    // The program is left out of the checksum.
    header.insert(QStringLiteral("crc"), crc16Modbus(body));
    QByteArray file = QJsonDocument(header).toJson(QJsonDocument::Compact);
    // Compact JSON holds no raw zero byte, so the first one in the file ends the header.
    file += '\0';
    file += body;
    return file;
}

bool WkGCodeContainer::write(const QString& path, const QByteArray& head, const GcodeProgram& program, QString* error)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot make the folder %1").arg(folder);
        return false;
    }
    QSaveFile file(path);
    // The tests stop at the first failure, and leaving without a commit discards the temporary
    // file.
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size() || !program.writeTo(file) || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool WkGCodeContainer::hasContainerSuffix(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("cgc") || suffix == QLatin1String("cgcode");
}
