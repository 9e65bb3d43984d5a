#pragma once
// The camera frames of the fake engraver run by hand, as JPEG files of the size asked for: the
// calibration card in each of its nine places in turn, then the bed with the four round marks of
// the alignment pattern around its middle and a workpiece, again and again. Not thread-safe.
#include <QByteArray>

class BedFrames
{
public:
    QByteArray next(int width, int height);

private:
    int taken = 0;
};
