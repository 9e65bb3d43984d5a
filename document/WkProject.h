#pragma once
// The document: for now what start-up needs of it, the cloud project identifier, and the work
// transform the canvas and its overlays share.
#include <QObject>
#include <QString>
#include <QTransform>

class WkProject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString projectId READ projectId WRITE setProjectId NOTIFY projectIdChanged)
public:
    explicit WkProject(QObject* parent = nullptr);

    QString projectId() const { return m_projectId; }
    void setProjectId(const QString& projectId);
    // Work millimetres to canvas pixels; shared by reference so that zoom and pan reach every view.
    QTransform& getTransformWork() { return m_transformWork; }

signals:
    void projectIdChanged();

private:
    QString m_projectId;
    QTransform m_transformWork;
};
