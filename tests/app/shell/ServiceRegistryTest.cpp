/*
 * Checks lookup by class: the object registered last wins, an entry of another class gives a
 * present null, and a missing entry ends the process.
 */
#include "app/shell/ServiceRegistry.h"

#include <QTimer>
#include <gtest/gtest.h>

TEST(ServiceRegistry, lookupGivesTheLastRegisteredObjectOfItsClass)
{
    ServiceMap map;
    QTimer first, second;
    registerService(map, &first);
    EXPECT_EQ(*getService<QTimer>(map), &first);
    registerService(map, &second);
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(*getService<QTimer>(map), &second);
    EXPECT_EQ(map.count("QTimer"), 1u);
}

TEST(ServiceRegistry, entryOfAnotherClassGivesPresentNull)
{
    ServiceMap map;
    QObject plain;
    // Writing the map directly leaves an entry that exists but is not a QTimer.
    map["QTimer"] = &plain;
    const auto timer = getService<QTimer>(map);
    ASSERT_TRUE(timer.has_value());
    EXPECT_EQ(*timer, nullptr);
}

TEST(ServiceRegistryDeathTest, unregisteredLookupEndsTheProcess)
{
    EXPECT_DEATH(getService<QTimer>(serviceRegistry()), "not registered");
}
