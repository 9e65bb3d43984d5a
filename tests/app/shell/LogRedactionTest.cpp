// The log forms of replies and headers.
#include "app/shell/LogRedaction.h"

#include <gtest/gtest.h>

TEST(LogRedaction, TextEndsWhereItsByteArrayEnds)
{
    // A byte array over raw data need not be followed by a NUL: nothing past its end is read.
    const QByteArray buffer("x=1&token=secret");
    const QByteArray head = QByteArray::fromRawData(buffer.constData(), 3);
    EXPECT_EQ(vg::util::loggedBody(head), QStringLiteral("x=1"));
    EXPECT_EQ(vg::util::loggedHeaderValue("x-trace", head), QStringLiteral("x=1"));
}
