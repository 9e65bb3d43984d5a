#pragma once
// The document: for now what start-up needs of it, the cloud project identifier.
#include <QObject>
#include <QString>

class WkProject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString projectId READ projectId WRITE setProjectId NOTIFY projectIdChanged)
public:
    explicit WkProject(QObject* parent = nullptr);

    QString projectId() const { return m_projectId; }
    void setProjectId(const QString& projectId);

signals:
    void projectIdChanged();

private:
    QString m_projectId;
};
