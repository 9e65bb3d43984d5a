#include "firmware/OTAOnlineMatch.h"

OTAOnlineMatch::OTAOnlineMatch(QObject* parent)
    : QObject(parent)
{
}

bool OTAOnlineMatch::match(const QString& model, const QString& currentVersion)
{
    m_error = QStringLiteral("No firmware service is set up to look up %1 newer than %2").arg(model, currentVersion);
    return false;
}

void OTAOnlineMatch::downloadFirmware()
{
    emit matchFail(QStringLiteral("No firmware service is set up"));
}

QString OTAOnlineMatch::errorString() const
{
    return m_error;
}
