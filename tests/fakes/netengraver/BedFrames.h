#pragma once
// The camera frames of the fake engraver run by hand, as JPEG files of the size asked for: the
// calibration card in each of its nine places in turn, then the bed with the four round marks of
// the alignment pattern around its middle and a workpiece, again and again. Not thread-safe.
#include <QByteArray>
#include <QString>

class BedFrames
{
public:
    // A material code, when given, lies on the bed as a QR code beside the workpiece.
    explicit BedFrames(const QString& materialCode = QString());
    QByteArray next(int width, int height);

private:
    QString materialCode;
    int taken = 0;
};
