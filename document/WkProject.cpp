#include "document/WkProject.h"

WkProject::WkProject(QObject* parent)
    : QObject(parent)
{
}

void WkProject::setProjectId(const QString& projectId)
{
    if (m_projectId == projectId)
        return;
    m_projectId = projectId;
    emit projectIdChanged();
}
