#pragma once
// Writer of the program's G-code dialect (GRBL with the laser in dynamic-power mode). One adapter
// serves one program: it tracks the controller's modal state so that each line carries only the
// words that changed.
#include "gcode/GcodeLines.h"

#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <string>

namespace cv {
class Mat;
}
struct MachineSetup;
struct VgJobItem;
class GcodeAdapterPrivate;

// x in fixed notation with the given decimals, trailing zeros (and a bare point) removed; "0" near zero.
QString formatNumber(double x, int decimals);
// units / 10^decimals (decimals 0 to 18), written as formatNumber writes it.
QString formatUnits(qint64 units, int decimals);

class GcodeAdapter : public QObject
{
    Q_OBJECT
public:
    enum RotateType { NONE = 0, Y = 1, Z = 2, A = 3 };
    Q_ENUM(RotateType)

    // For the given machine; the forms without one write for a flat bed with no engraver.
    GcodeAdapter(const MachineSetup& machine, bool metric, bool absolute, bool silent);
    GcodeAdapter(bool metric, bool absolute, bool silent);
    explicit GcodeAdapter(QObject* parent);
    ~GcodeAdapter() override;

    // False when the rotary set-up found no usable axis scale; the program must not be written.
    bool isValid() const;
    QString errorString() const;

    void setPower(int power);
    void setFeed(double mmPerMinute);
    void setBounds(const QRectF& bounds);
    void setStartPosition(const QPointF& position);
    void setContourLive(bool live);

    // homeFirst puts the homing line before it, the program's first line.
    void genHeader(bool homeFirst = false);
    void appendBody(const QStringList& lines);
    void airOn();
    void airOff();
    void genVectorPath(QPainterPath path);
    // Both return false when the item cannot be engraved; errorString() then says why.
    bool genItem(VgJobItem item);
    bool genRaster(const cv::Mat& image, QRectF rect, double interval, double overScan, double minFraction,
                   double maxFraction);
    QString travelTo(const QPointF& point);
    QString cutTo(const QPointF& point);
    QString coords(const QPointF& point);
    void genFooter();
    // Lines may leave the program while it is written: once the body holds flushBytes or more, at
    // the end of a raster row or of an item, its lines go to out and it starts empty again, so a
    // large program is never held whole. gcodes(), program() and takeProgram() then give only what
    // followed. For a program whose header is made first and not again.
    void setFlush(GcodeLineSink out, size_t flushBytes);
    QStringList gcodes() const;
    // The same program in one buffer; take it to move the body out instead of copying it.
    GcodeLines program() const;
    GcodeLines takeProgram();

    QString number(double value) const;
    double toUnit(double millimetres) const;
    double rotaryY(double y) const;

private:
    void setupRotary();
    void appendCoords(std::string& line, const QPointF& point);
    // Build the move line in the line buffer; the emit forms add it to the body.
    void buildTravel(const QPointF& point);
    void buildCut(const QPointF& point);
    void emitTravel(const QPointF& point);
    void emitCut(const QPointF& point);
    void flushIfFull();
    struct RasterRow;
    // A run of a raster row ending at x, at power s, where the row's own form of cut cannot take it.
    // Returns whether the next ends may take that form.
    bool endRunInGeneralForm(double x, const RasterRow& row, int s, bool& travelPending);

    GcodeAdapterPrivate* d;
};
