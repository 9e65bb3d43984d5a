#pragma once
// Adds the shapes selected on the canvas to the account's own images: draws them into an SVG
// file, has the outside SVG cleaner tidy it, and hands the cleaned file to the cloud client's
// library upload, whose signals tell the outcome.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QPainter;
class VgShape;
class WebCommon;
class WkProject;

class VgUserService : public QObject
{
    Q_OBJECT
public:
    // Paints one shape in work coordinates, leaving the painter as it found it.
    using ShapePainter = std::function<void(VgShape* shape, QPainter& painter)>;
    using ProjectProvider = std::function<WkProject*()>;

    explicit VgUserService(QObject* parent = nullptr);

    // The cloud client: login state, application folder and the upload.
    void setWebCommon(WebCommon* webCommon);
    void setProjectProvider(ProjectProvider provider);
    void setShapePainter(ShapePainter painter);
    // The cleaner program (default: "svgcleaner-cli" beside the program) and its limit (30 s).
    void setCleanerPath(const QString& path);
    QString cleanerPath() const;
    void setCleanerTimeoutMs(int milliseconds);

    // True when the selection was drawn and handed to the cleaning, off this thread; the cleaned
    // file then goes to the library upload, whose signals tell the outcome (a drawing the cleaner
    // did not clean fails there, without a request). False, and nothing sent, for a logged-out
    // account, an empty selection or while an earlier selection is still being cleaned.
    Q_INVOKABLE bool addSvgToCollect();
    // The cleaned copy's path, or "" when the cleaner is missing, did not start, did not finish
    // in time or did not end with code 0; waits for the cleaner.
    Q_INVOKABLE QString cleanSvg(const QString& originSvgPath);

private:
    QPointer<WebCommon> webCommon;
    ProjectProvider projectProvider;
    ShapePainter shapePainter;
    QString cleaner;
    int cleanerTimeoutMs = 30000;
    // A drawing is being cleaned.
    bool cleaning = false;
};
