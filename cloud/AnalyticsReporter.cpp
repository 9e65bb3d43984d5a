#include "cloud/AnalyticsReporter.h"

#include <QMap>
#include <QSet>

class AnalyticsReporterPrivate
{
public:
    QMap<AnalyticsReporter::EventType, AnalyticsReporter::TriggerReason> pendingReasons;
    QMap<AnalyticsReporter::EventType, QVariant> pendingParams;
    QSet<AnalyticsReporter::EventType> reportedEvents;
};

AnalyticsReporter::AnalyticsReporter(QObject* parent)
    : QObject(parent), d(std::make_unique<AnalyticsReporterPrivate>())
{
}

AnalyticsReporter::~AnalyticsReporter() = default;

void AnalyticsReporter::reportCommonEvent(AnalyticsReporter::EventType e, AnalyticsReporter::TriggerReason reason,
                                          const QVariant& params)
{
    d->pendingReasons.insert(e, reason);
    d->pendingParams.insert(e, params);
    d->reportedEvents.insert(e);
}

AnalyticsReporter::TriggerReason AnalyticsReporter::pendingReason(EventType e) const
{
    return d->pendingReasons.value(e, ReasonNone);
}

QVariant AnalyticsReporter::pendingParams(EventType e) const
{
    return d->pendingParams.value(e);
}

bool AnalyticsReporter::wasReported(EventType e) const
{
    return d->reportedEvents.contains(e);
}
