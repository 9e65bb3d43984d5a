#pragma once
// The engraver a G-code program is written for, as one value: the application reads it once when
// a program starts (on the GUI thread for background work) and hands it to the writer, so that
// nothing changes under a program while it is written.
#include <QPointF>
#include <array>
#include <optional>

struct MachineSetup
{
    // Whether an engraver state exists; without one the writer sets up no rotary axis.
    bool hasDevice = false;
    // The engraver state's model type (vg::device::EDeviceType), -1 until the engraver reports it.
    int deviceType = -1;
    // The model the connection was made for; the calibration pattern's size follows it.
    int connectionModel = -1;
    // Engrave kit: 0 standard plate, 1 honeycomb plate, 2 roller kit, 3 chuck kit.
    int kit = 0;
    // Steps per millimetre of axes 1 to 4 ($100 to $103), as the controller reported them.
    std::array<std::optional<float>, 4> stepsPerMm;
    // The model whose head steps down into the material on Cut layers.
    bool motorisedZ = false;
    // Reached over HTTP: programs carry comments and the header's feed, no homing line.
    bool networked = false;
    // Where the machine's origin lies, in millimetres.
    QPointF originOffset;
    // Diameter in millimetres of the workpiece held by the chuck kit.
    double rotaryDiameter = 0.0;
    // The engraver's jog and framing feed in mm/min.
    double feed = 6000.0;

    // The same machine with the standard plate: no rotary axis, plain Y moves.
    MachineSetup flatBed() const;
    std::optional<float> steps(int axis) const;
};
