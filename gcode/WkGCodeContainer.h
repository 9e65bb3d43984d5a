#pragma once
// The G-code container file (".cgc", ".cgcode"): a JSON header with the body offsets and a
// checksum, ended by a zero byte; then a small and a large colour preview (PNG), the layers with
// their materials (JSON) and the program, with eight zero bytes before the layers and the program.
// Offsets count from the first byte after the header.
#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class GcodeProgram;
class VgLayer;
class VgShape;

class WkGCodeContainer
{
public:
    static constexpr QSize kSmallPreview{176, 105};
    static constexpr QSize kLargePreview{320, 240};

    // CRC-16/MODBUS: "123456789" gives 0x4B37.
    static quint16 crc16Modbus(const QByteArray& bytes);
    // "150*150*3mm Basswood": the size (unless "-1"), the thickness (unless -1) in mm, the name.
    static QString materialInfo(const QString& size, double thickness, const QString& name);
    // {"list": [the preset record of every layer with its "materialInfo"]}; nameOf gives the
    // material name of a name code.
    static QJsonObject layerInfo(const QList<VgLayer*>& layers, const std::function<QString(int)>& nameOf);
    // The shapes drawn in their layers' colours (pictures as shown), scene fitted into 1024 x 1024.
    static QImage masterPreview(const QList<VgShape*>& shapes, const QRectF& scene);
    // The master fitted into the size less a 5-pixel margin, centred on white.
    static QImage preview(const QImage& master, const QSize& size);
    static QByteArray png(const QImage& image);
    // The file up to its program: the header and the body before the program.
    static QByteArray encodeHead(const QByteArray& smallPng, const QByteArray& largePng, const QJsonObject& layers);
    // The head, then the program as a program file holds it, written through a temporary file that
    // replaces the target only when complete; false with the reason otherwise, the earlier file
    // untouched.
    static bool write(const QString& path, const QByteArray& head, const GcodeProgram& program, QString* error);
    // The suffixes a container may carry, in any case.
    static bool hasContainerSuffix(const QString& path);
};
