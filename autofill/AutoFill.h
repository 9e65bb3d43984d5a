#pragma once
// Intelligent fill: holds the latest camera picture of the work bed (full resolution and one
// pixel per canvas unit) and, for one fill run of the canvas, the pattern the user framed, the
// design items inside it and the places where further workpieces were found.
#include "autofill/AutoFillMatch.h"
#include "imageedit/VisionCalls.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTransform>

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <atomic>
#include <optional>

class VgShape;
class VgUser;

class AutoFill : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasMat READ hasMat WRITE setHasMat NOTIFY hasMatChanged)
public:
    explicit AutoFill(QObject* parent = nullptr);

    // The work-area picture: worldImage at full resolution, image at one pixel per canvas unit,
    // width and height the work area in canvas units. Re-centres the search area. A picture set
    // while a fill run is under way takes its place when the run has ended.
    Q_INVOKABLE void setMat(const QImage& worldImage, const QImage& image, int width, int height);
    Q_INVOKABLE int getMatchRunFlag() const { return runFlag ? 1 : 0; }
    bool hasMat() const { return m_hasMat; }
    void setHasMat(bool value);

    bool hasPicture() const { return m_hasPicture; }
    // Where patterns are sought, in canvas units.
    cv::Rect getArea() const { return area; }
    cv::Rect getPatternRect() const { return patternRect; }
    // Stores the selection relative to the area when it lies inside the area.
    void setPatternRect(const cv::Rect& rect);
    // A deep copy of the area of the reduced picture; empty without a picture.
    cv::Mat getMat() const;

    // Marks a fill run on the worker thread, for as long as it lives.
    class RunScope
    {
    public:
        explicit RunScope(AutoFill& fill);
        ~RunScope();
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;

    private:
        AutoFill& fill;
    };

    // The account: the filling library receives the picture only while it is logged in.
    void setUser(VgUser* value);
    // The filling library call (the library's own unless replaced).
    void setVisionCalls(const VisionCalls& calls) { vision = calls; }

    // The finders: 0 done, -1 failure. The local one fills the matches, the filling-library
    // one the transforms.
    virtual int matchPattern();
    virtual int intelligentFill();

    // The design items inside the selection (not owned).
    QList<VgShape*> getShapes() const { return shapes; }
    void setShapes(const QList<VgShape*>& value) { shapes = value; }
    QList<AutoFillMatch> getMatches() const { return matches; }
    AutoFillMatch getChosenMatch() const { return chosenMatch; }
    void setChosenMatch(const AutoFillMatch& match) { chosenMatch = match; }
    bool getMatchChosen() const { return matchChosen; }
    void setMatchChosen(bool value) { matchChosen = value; }
    QList<QTransform> getTransforms() const { return transforms; }
    QTransform getReferenceTransform() const { return referenceTransform; }
    // A display copy of the area picture written by the canvas.
    QImage getImage() const { return image; }
    void setImage(const QImage& value) { image = value; }
    // The user is framing the pattern on the picture.
    bool getTemplateSelect() const { return templateSelect; }
    void setTemplateSelect(bool value) { templateSelect = value; }

signals:
    void matchThresholdChanged();
    void hasMatChanged();
    // A new work-area picture took the place of the last one.
    void pictureChanged();

protected:
    QList<AutoFillMatch> matches;
    QList<QTransform> transforms;

private:
    struct PendingPicture
    {
        QImage worldImage;
        QImage image;
        int width = 0;
        int height = 0;
    };
    void applyMat(const QImage& worldImage, const QImage& image, int width, int height);
    void beginRun();
    void endRun();

    cv::Rect area{100, 100, 250, 250};
    bool m_hasPicture = false;
    cv::Mat reducedPicture;
    cv::Mat reducedAreaPicture;
    cv::Mat fullPicture;
    cv::Mat fullAreaPicture;
    int scale = 1;
    cv::Rect patternRect;
    QList<VgShape*> shapes;
    AutoFillMatch chosenMatch;
    bool matchChosen = false;
    QTransform referenceTransform;
    bool runFlag = true;
    bool m_hasMat = false;
    QImage image;
    bool templateSelect = false;
    VisionCalls vision = VisionCalls::libraries();
    QPointer<VgUser> user;
    // Read by the run on the worker thread; follows the account on the GUI thread.
    std::atomic<bool> uploadAllowed{false};
    QMutex runMutex;
    bool running = false;
    std::optional<PendingPicture> pending;
};
