#pragma once
// The outlines of a trace: all of them in one path, and one path per outline in the order found.
// The contour preview fills it; the canvas turns it into shapes.
#include <QList>
#include <QObject>
#include <QPainterPath>

class VgContours : public QObject
{
    Q_OBJECT
public:
    explicit VgContours(QObject* parent = nullptr);

    QPainterPath getPath() const { return m_path; }
    void setPath(const QPainterPath& path) { m_path = path; }
    const QList<QPainterPath>& getPaths() const { return m_paths; }
    // Appends one outline to both the path and the list.
    void append(const QPainterPath& outline);
    // Appends many outlines, the path's room taken once for all of them.
    void append(const QList<QPainterPath>& outlines);
    // Appends outlines whose combined path the caller has made already (PotraceTracer::trace).
    void append(const QList<QPainterPath>& outlines, const QPainterPath& combined);
    void clear();

private:
    QPainterPath m_path;
    QList<QPainterPath> m_paths;
};
