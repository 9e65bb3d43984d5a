/*
 * Finds further places for a design on a camera-style picture, either by matching a chosen pattern
 * locally or by asking a filling library. setMat supplies a reduced and a full-size picture and
 * centres the working area; setPatternRect then chooses the pattern inside that area. matchPattern
 * and intelligentFill scale the pattern up, work on the full-size area and store their results
 * scaled back down. RunScope marks a run in progress, during which a new picture is parked and
 * applied afterwards. Both searches clear their old results first, so a failed one leaves an empty
 * list.
 */
#include "autofill/AutoFill.h"

#include "autofill/PatternMatcher.h"
#include "cloud/VgUser.h"
#include "document/VgShape.h"
#include "imageedit/ImageConversion.h"

#include <QDebug>
#include <QMutexLocker>
#include <QPainterPath>

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace autofill_detail {

// Centres a span of length `length` in `total`, shrinking it first when it does not fit.
void centreSpan(int& origin, int& length, int total)
{
    // With total 500 a length of 300 starts at 100. With total 200 it is cut to 200 and starts at
    // 0. The cut is written back to the caller, so a larger picture later does not restore the old
    // length.
    if (total < length) {
        length = total;
        origin = 0;
    } else {
        origin = (total - length) / 2;
    }
}

} // namespace autofill_detail

AutoFill::AutoFill(QObject* parent)
    : QObject(parent)
{
}

void AutoFill::setHasMat(bool value)
{
    if (m_hasMat == value)
        return;
    m_hasMat = value;
    emit hasMatChanged();
}

void AutoFill::setMat(const QImage& worldImage, const QImage& image, int width, int height)
{
    if (image.isNull() || worldImage.isNull()) {
        qWarning() << "AutoFill::setMat - an empty picture is ignored";
        return;
    }
    QMutexLocker lock(&runMutex);
    // The run reads the pictures and the area without a lock of its own; the GUI thread must not
    // wait for it (the filling library may wait on the network), so the picture waits instead.
    if (running) {
        // Only the newest waiting picture is kept; one that was already parked is overwritten.
        pending = PendingPicture{worldImage, image, width, height};
        return;
    }
    // The lock is still held here, so beginRun has to wait and no run can start with half-replaced
    // pictures.
    applyMat(worldImage, image, width, height);
}

void AutoFill::applyMat(const QImage& worldImage, const QImage& image, int width, int height)
{
    m_hasPicture = true;
    autofill_detail::centreSpan(area.x, area.width, width);
    autofill_detail::centreSpan(area.y, area.height, height);
    // The clone gives the Mat pixels of its own, independent of the QImage's lifetime.
    reducedPicture = qImageToMat(image).clone();
    // The area is clipped to the picture because OpenCV throws when a sub-rectangle reaches
    // outside its Mat.
    const cv::Rect reducedArea = area & cv::Rect(0, 0, reducedPicture.cols, reducedPicture.rows);
    // A view into reducedPicture, not a copy: drawing on one would change the other.
    reducedAreaPicture = reducedPicture(reducedArea);
    // Whole-number ratio of the two widths, at least 1: 4000 over 1000 gives 4. The divisor cannot
    // be zero, since setMat turns null images away.
    scale = std::max(1, worldImage.width() / image.width());
    fullPicture = qImageToMat(worldImage).clone();
    // The same area in full-size pixels: at scale 4, (100, 50, 300, 200) becomes (400, 200, 1200,
    // 800).
    const cv::Rect fullArea(area.x * scale, area.y * scale, area.width * scale, area.height * scale);
    fullAreaPicture = fullPicture(fullArea & cv::Rect(0, 0, fullPicture.cols, fullPicture.rows));
    emit pictureChanged();
}

// Ties the run to a scope, so endRun is reached on early returns and exceptions too. Scopes must
// not be nested or overlap: running is a plain flag, and the first one to end would clear it for
// the other.
AutoFill::RunScope::RunScope(AutoFill& fill)
    : fill(fill)
{
    fill.beginRun();
}

AutoFill::RunScope::~RunScope()
{
    fill.endRun();
}

void AutoFill::beginRun()
{
    QMutexLocker lock(&runMutex);
    running = true;
}

void AutoFill::endRun()
{
    std::optional<PendingPicture> next;
    {
        QMutexLocker lock(&runMutex);
        running = false;
        // Taking the picture and clearing the flag under one lock means a concurrent setMat either
        // parks its picture before this point or sees that no run is active.
        next.swap(pending);
    }
    if (next) {
        // Queued, so the picture is applied in this object's thread and not in the one that ended
        // the run. If another run has started by then, setMat parks it again.
        QMetaObject::invokeMethod(
            this, [this, picture = *next] { setMat(picture.worldImage, picture.image, picture.width, picture.height); },
            Qt::QueuedConnection);
    }
}

void AutoFill::setUser(VgUser* value)
{
    if (user == value)
        return;
    // Without this, a login change of the former user would still reach the slot below.
    if (user)
        disconnect(user, nullptr, this, nullptr);
    user = value;
    // The login state is mirrored in a flag, so intelligentFill can check it without calling the
    // user object. No user means no upload.
    uploadAllowed = user && user->loginStatus();
    if (!user)
        return;
    connect(user, &VgUser::loginStatusChanged, this, [this] { uploadAllowed = user && user->loginStatus(); });
    // A destroyed user withdraws the permission as well, since no status change need precede the
    // destruction.
    connect(user, &QObject::destroyed, this, [this] { uploadAllowed = false; });
}

cv::Mat AutoFill::getMat() const
{
    // Returns a copy, so the caller can draw on it without touching the stored picture.
    return reducedAreaPicture.empty() ? cv::Mat() : reducedAreaPicture.clone();
}

void AutoFill::setPatternRect(const cv::Rect& rect)
{
    if (getMat().empty())
        return;
    // The rectangle must lie wholly inside the area, shared borders included; otherwise the
    // previous pattern stays in force.
    if (rect.x >= area.x && rect.y >= area.y && area.x + area.width >= rect.x + rect.width
        && area.y + area.height >= rect.y + rect.height) {
        // Stored relative to the area's corner: with the area at (100, 50), a rectangle at (150,
        // 80) is kept as (50, 30).
        patternRect = cv::Rect(rect.x - area.x, rect.y - area.y, rect.width, rect.height);
    } else {
        qDebug() << "rect is out of range!";
    }
}

int AutoFill::matchPattern()
{
    matches.clear();
    PatternMatcher matcher;
    const cv::Rect scaled(patternRect.x * scale, patternRect.y * scale, patternRect.width * scale,
                          patternRect.height * scale);
    cv::Mat grey;
    if (fullAreaPicture.channels() == 1)
        grey = fullAreaPicture.clone();
    else if (!fullAreaPicture.empty())
        cv::cvtColor(fullAreaPicture, grey, cv::COLOR_BGR2GRAY);
    // An empty picture arrives here as an empty grey image; when setTemplate refuses its input,
    // matches stays empty.
    if (!matcher.setTemplate(grey, scaled))
        return -1;
    matcher.learnPattern();
    matcher.match();
    for (const PatternMatch& found : matcher.results()) {
        // A score of exactly 0.6 is kept.
        if (found.score < 0.6)
            continue;
        AutoFillMatch match;
        match.angle = found.angle;
        // Back to reduced pixels, still measured from the area's corner: at scale 4, a centre at
        // (800, 400) becomes (200, 100).
        match.position = QPointF(found.center.x / scale, found.center.y / scale);
        match.score = found.score;
        const cv::Point2d top = found.topRight - found.topLeft;
        const cv::Point2d side = found.bottomLeft - found.topLeft;
        // The size comes from the lengths of the top and left sides, the angle from the top side's
        // direction. A top side of (30, 40) at scale 2 gives a width of 25 and about 53 degrees.
        match.rect = cv::RotatedRect(cv::Point2f(found.center / scale),
                                     cv::Size2f(static_cast<float>(std::hypot(top.x, top.y) / scale),
                                                static_cast<float>(std::hypot(side.x, side.y) / scale)),
                                     static_cast<float>(std::atan2(top.y, top.x) * 180.0 / CV_PI));
        matches.append(match);
    }
    return 0;
}

int AutoFill::intelligentFill()
{
    transforms.clear();
    // The work bed's picture goes to the filling service only for a logged-in account.
    if (!uploadAllowed) {
        qWarning() << "AutoFill::intelligentFill - no account is logged in; nothing was sent";
        return -1;
    }
    const cv::Rect pattern(patternRect.x * scale, patternRect.y * scale, patternRect.width * scale,
                           patternRect.height * scale);
    // Corners run top left, bottom left, bottom right, top right, in pixels of the full-size area.
    const std::vector<cv::Point> referenceBox{{pattern.x, pattern.y},
                                              {pattern.x, pattern.y + pattern.height},
                                              {pattern.x + pattern.width, pattern.y + pattern.height},
                                              {pattern.x + pattern.width, pattern.y}};
    // The designs' bounds, each rounded to whole canvas units, then in pixels of the area picture.
    int left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < shapes.size(); ++i) {
        const QRectF b = shapes.at(i)->getPath().boundingRect();
        const int x = qRound(b.x()), y = qRound(b.y());
        const int r = x + qRound(b.width()), t = y + qRound(b.height());
        // The first design sets the bounds; starting from the zeros would pull left to 0 for
        // designs that begin at 120.
        left = i == 0 ? x : std::min(left, x);
        top = i == 0 ? y : std::min(top, y);
        right = i == 0 ? r : std::max(right, r);
        bottom = i == 0 ? t : std::max(bottom, t);
    }
    const cv::Point designCorner((left - area.x) * scale, (top - area.y) * scale);
    // Offset from the pattern's centre to the designs' top-left corner. With scale 4, area.x 100
    // and left 150, the corner is at 200; a pattern at 200 with width 160 has its centre at 280,
    // so the offset is -80.
    const cv::Point anchor(designCorner.x - (pattern.x + pattern.width / 2),
                           designCorner.y - (pattern.y + pattern.height / 2));
    // The library is handed the picture with the reference box outlined.
    cv::Mat picture = fullAreaPicture.clone();
    // Drawn on the clone, so matchPattern keeps working on unmarked pixels.
    if (!picture.empty())
        cv::rectangle(picture, pattern, cv::Scalar(255, 255, 0, 255), 1, cv::LINE_8);
    std::vector<cv::Mat_<double>> results;
    const int status = vision.filling(picture, referenceBox, anchor, 0.0, results);
    if (status != 0) {
        qWarning() << "itgf::intelligentFilling:" << status;
        return -1;
    }
    qInfo() << "itgf::intelligentFilling:" << results.size();
    for (const cv::Mat_<double>& m : results) {
        // The elements are read by fixed index below, so a matrix of another size is skipped.
        if (m.rows != 3 || m.cols != 3)
            continue;
        // QTransform multiplies row vectors, so it needs the transposed matrix. For a rotation,
        // with or without uniform scaling, m(0, 1) equals -m(1, 0), and the two negated terms give
        // just that. Only the shift depends on the resolution: 400 at scale 4 becomes 100.
        transforms.append(QTransform(m(0, 0), -m(0, 1), 0, -m(1, 0), m(1, 1), 0, m(0, 2) / scale, m(1, 2) / scale, 1));
    }
    // Zero means the library call succeeded; transforms may still be empty.
    return 0;
}
