#include "cloud/AnalyticsReporter.h"
#include "tests/QtPrinters.h"

#include <gtest/gtest.h>

// One pending entry per event type: a second report of a type replaces its reason and value.
TEST(AnalyticsReporter, queuesOneEntryPerTypeAndRemembersEveryType)
{
    AnalyticsReporter reporter;
    EXPECT_FALSE(reporter.wasReported(AnalyticsReporter::ImportEvent));
    reporter.reportCommonEvent(AnalyticsReporter::ImportEvent, AnalyticsReporter::ReasonNone, QStringLiteral("svg"));
    reporter.reportCommonEvent(AnalyticsReporter::TriggerLoginEvent, AnalyticsReporter::TriggerLoginReasonLogin);
    reporter.reportCommonEvent(AnalyticsReporter::ImportEvent, AnalyticsReporter::ReasonNone, QStringLiteral("dxf"));
    EXPECT_EQ(reporter.pendingParams(AnalyticsReporter::ImportEvent).toString(), "dxf");
    EXPECT_EQ(reporter.pendingReason(AnalyticsReporter::TriggerLoginEvent), AnalyticsReporter::TriggerLoginReasonLogin);
    EXPECT_FALSE(reporter.pendingParams(AnalyticsReporter::TriggerLoginEvent).isValid());
    EXPECT_TRUE(reporter.wasReported(AnalyticsReporter::ImportEvent));
    EXPECT_FALSE(reporter.wasReported(AnalyticsReporter::NewShapeEvent));
    // The names QML uses for the values.
    EXPECT_EQ(AnalyticsReporter::NewShapeEvent, 13);
    EXPECT_EQ(AnalyticsReporter::MaterialLinkReasonWorkSpaceMaterial, 22);
}
