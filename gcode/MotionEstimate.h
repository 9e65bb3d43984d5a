#pragma once
// A program's run time as the controller's motion makes it, with its parts: cutting, travel and
// the controller's own stops, each layer's share, and how far into the job each line is done.
#include <QMetaType>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

struct MotionEstimate
{
    struct Layer
    {
        QString name;
        double seconds = 0.0;
    };

    double totalSeconds = 0.0;
    double cutSeconds = 0.0;    // moves with the laser firing
    double travelSeconds = 0.0; // every other move
    double waitSeconds = 0.0;   // dwells and the stops' idle-lock delays
    double cutMillimetres = 0.0;
    double travelMillimetres = 0.0;
    // Layers in the order the program names them first, their passes together.
    QVector<Layer> layers;
    // Feed moves before any feed was set: the controller refuses them, so they take no time.
    int unfedMoves = 0;
    // Seconds into the job when each line's motion is done; shared, since a copy is handed on.
    std::shared_ptr<const std::vector<float>> lineEnds;

    bool isValid() const { return lineEnds != nullptr; }
    // What remains once the controller has taken the first lines of the program.
    double remainingAfter(int lines) const;
};

Q_DECLARE_METATYPE(MotionEstimate)
