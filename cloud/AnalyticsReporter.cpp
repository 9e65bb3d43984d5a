#include "cloud/AnalyticsReporter.h"

#include <QMap>

class AnalyticsReporterPrivate
{
public:
    struct Entry
    {
        AnalyticsReporter::TriggerReason reason = AnalyticsReporter::ReasonNone;
        QVariant params;
    };
    // Nothing leaves the queue yet, so its types are also every type reported.
    QMap<AnalyticsReporter::EventType, Entry> pending;
};

AnalyticsReporter::AnalyticsReporter(QObject* parent)
    : QObject(parent), d(std::make_unique<AnalyticsReporterPrivate>())
{
}

AnalyticsReporter::~AnalyticsReporter() = default;

void AnalyticsReporter::reportCommonEvent(AnalyticsReporter::EventType e, AnalyticsReporter::TriggerReason reason,
                                          const QVariant& params)
{
    d->pending.insert(e, {reason, params});
}

AnalyticsReporter::TriggerReason AnalyticsReporter::pendingReason(EventType e) const
{
    return d->pending.value(e).reason;
}

QVariant AnalyticsReporter::pendingParams(EventType e) const
{
    return d->pending.value(e).params;
}

bool AnalyticsReporter::wasReported(EventType e) const
{
    return d->pending.contains(e);
}
