// Moves of a networked engraver's head to given coordinates: relative jogs from the position the
// engraver reports, one axis after the other, each sent once the previous one was answered.
#include "device/profiles/DeviceConfig.h"
#include "device/HttpDevice.h"
#include "device/HttpDevicePrivate.h"

#include <QDebug>

namespace vg::device {

namespace {

constexpr int moveSpeed = 10000;
constexpr int homeAllAxes = 6;
constexpr int axisA = 3;

// The list order is the axis numbering that the position map and the jogs use, so "Z" gives 2 and
// reordering the names would move the wrong axis. The match is exact, which is why the caller
// trims and upper-cases first; an unknown name gives -1.
int axisIndex(const QString& name)
{
    static const QStringList names{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"), QStringLiteral("A")};
    return names.indexOf(name);
}

// The reply's callback holds the shared move, which keeps it alive until the engraver answers even
// when the device has already let go of it.
void readPosition(const std::shared_ptr<CoordinateMove>& move)
{
    move->driver->workMpos(true, [move](bool failed, const vgd::HttpResponse& response) {
        // A move that was given up has been ended on the device's side already, so its late reply
        // must neither jog nor report.
        if (move->cancelled)
            return;
        if (!vgd::succeeded(failed, response)) {
            qWarning() << "Get workeMpos error";
            move->end(QObject::tr("The engraver did not report its position"));
            return;
        }
        const QString text = response.payload.toMap().value(QStringLiteral("mpos")).toString();
        qDebug() << "get current mpos:" << text;
        CoordinateMove::start(move, text);
    });
}

} // namespace

void CoordinateMove::start(const std::shared_ptr<CoordinateMove>& move, const QString& positionText)
{
    // An empty queue ends without error before the position is parsed: with no axis to move, an
    // unreadable position does not matter.
    if (move->queue.isEmpty()) {
        move->end(QString());
        return;
    }
    move->position = HttpDevice::parseLaserPos(positionText);
    if (move->position.isEmpty()) {
        move->end(QObject::tr("The engraver reported a position that could not be read"));
        return;
    }
    step(move);
}

// At most one jog is under way: after sending one the function returns, and the reply calls it
// again for the next axis. The loop only goes round for axes that are already in place.
void CoordinateMove::step(const std::shared_ptr<CoordinateMove>& move)
{
    while (!move->cancelled) {
        if (move->queue.isEmpty()) {
            move->end(QString());
            return;
        }
        const QPair<int, double> entry = move->queue.takeFirst();
        const int axis = entry.first;
        // Z targets are given without the focal length, which is taken off here. A Z value of 50
        // with a focal length of 20 aims at 30, so from a reported 12 the jog is 18.
        const double target = axis == 2 ? entry.second - move->focalLength : entry.second;
        const double distance = target - move->position.value(axis);
        // This test comes before the refusal of the A axis, so an A value equal to the reported
        // one does not fail the move.
        if (distance == 0.0)
            continue;
        // The engraver jogs X, Y and Z only; the move could never be confirmed.
        if (axis == axisA) {
            move->end(QObject::tr("The A axis cannot be moved on this engraver"));
            return;
        }
        qDebug() << axis << " moveDistance:" << distance;
        move->driver->workSetJog(axis, static_cast<float>(distance), moveSpeed,
                                 [move](bool failed, const vgd::HttpResponse& response) {
                                     if (move->cancelled)
                                         return;
                                     if (vgd::succeeded(failed, response))
                                         step(move);
                                     else
                                         move->end(QObject::tr("The engraver did not take the move"));
                                 });
        return;
    }
}

void CoordinateMove::end(const QString& error) const
{
    const int moveId = id;
    // Only the number and the text cross to the device's thread, where endMove compares the number
    // with the current move.
    device([moveId, error](HttpDevice* owner) { owner->d->endMove(moveId, error); });
}

void HttpDevicePrivate::endMove(int id, const QString& error)
{
    // The end of an older move is ignored: when move 4 is running, a late end of move 3 must not
    // stop it.
    if (!moving || id != moveCount)
        return;
    // The move is cleared before the signals go out, so a slot that asks for a new move at once is
    // not turned away by the moving flag.
    cancelMove();
    emit state->sigStopWaiting();
    if (!error.isEmpty()) {
        qWarning().noquote() << error;
        emit state->sigOperationFailed(Device::CoordinateMovement, error);
    }
}

void HttpDevicePrivate::cancelMove()
{
    // Replies still on their way hold their own reference to the move, so dropping ours is not
    // enough; the flag is what stops them from sending the next jog.
    if (move)
        move->cancelled = true;
    move.reset();
    moving = false;
    moveTimer.stop();
}

void HttpDevice::movingCoordinates(const QVariantList& coordinates, const QVariantList& values, bool needResetting)
{
    if (coordinates.isEmpty() || coordinates.size() != values.size()) {
        qWarning() << "coordinates and values length mismatch!";
        return;
    }
    if (d->state->status() != Device::READY)
        return;
    emit d->state->sigStartWaiting(Device::CoordinateMovement);
    // A second request during a move starts nothing; the waiting it has just announced ends when
    // endMove closes the running one.
    if (d->moving)
        return;
    auto move = std::make_shared<CoordinateMove>();
    for (int i = 0; i < coordinates.size(); ++i) {
        const QString name = coordinates.at(i).toString().toUpper().trimmed();
        const int axis = axisIndex(name);
        // Unknown names are skipped and the remaining axes still move. If no name is known the
        // queue stays empty and the move ends without error once the position was read.
        if (axis < 0) {
            qWarning() << "Unknown axis string:" << name;
            continue;
        }
        move->queue.append(qMakePair(axis, values.at(i).toDouble()));
    }
    const DeviceConfig* config = d->state->getConfig();
    // The move has to be filled completely before the first request leaves, because the replies
    // read it on another thread. Without a profile the focal length is 0 and Z values count as
    // they are.
    move->focalLength = config ? config->focalLength() : 0.0;
    move->driver = d->driver;
    move->device = d->toSelf;
    move->id = ++d->moveCount;
    d->moving = true;
    d->move = move;
    // Started once for the whole move, so homing, the position query and all jogs share this one
    // limit.
    d->moveTimer.start(d->limits.moveMs);
    if (!needResetting) {
        readPosition(move);
        return;
    }
    d->driver->workHome(homeAllAxes, [move](bool failed, const vgd::HttpResponse& response) {
        if (move->cancelled)
            return;
        if (!vgd::succeeded(failed, response)) {
            qWarning() << "Get workeMpos error";
            move->end(QObject::tr("The engraver did not home"));
            return;
        }
        // Where homing left the head is the engraver's to say.
        readPosition(move);
    });
}

} // namespace vg::device
