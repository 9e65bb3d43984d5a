#pragma once
// Reads G-code lines back into motion segments with the total path length (mm) and run time (s).
#include "gcode/GcodeSegment.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QStringList>

class GcodeParser : public QObject
{
    Q_OBJECT
public:
    explicit GcodeParser(QObject* parent = nullptr);

    QList<GcodeSegment> parse(const QStringList& lines);

    double totalLength() const { return m_totalLength; }
    double totalTime() const { return m_totalTime; }

    static QString stripComments(const QString& line);
    static QStringList splitWords(const QString& line);

private:
    void readWord(const QByteArray& word, QList<GcodeSegment>& segments);
    void completeSegment(QList<GcodeSegment>& segments);

    double m_totalLength = 0.0;
    double m_totalTime = 0.0;
    bool m_metric = true;
    bool m_absolute = true;
    int m_motionMode = 0;
    QPointF m_position;
    double m_deltaX = 0.0;
    double m_deltaY = 0.0;
    double m_power = 0.0;
    double m_feed = 0.0;
};
