/*
 * Checks that the crash handler is one object however many threads ask for it, and that a dump
 * folder which cannot be made leaves its path empty.
 */
#include "app/shell/QBreakpadHandler.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <future>
#include <vector>

TEST(QBreakpadHandler, oneInstanceForAllThreads)
{
    std::vector<std::future<QBreakpadHandler*>> calls;
    for (int i = 0; i < 8; ++i)
        calls.push_back(std::async(std::launch::async, [] { return QBreakpadHandler::instance(); }));
    for (auto& call : calls)
        EXPECT_EQ(call.get(), QBreakpadHandler::instance());
}

TEST(QBreakpadHandler, folderThatCannotBeCreatedArmsNothing)
{
    QTemporaryDir dir;
    // A plain file where a parent folder is needed, so creating CrashDumps below it must fail.
    QFile blocker(dir.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QBreakpadHandler::instance()->setDumpPath(dir.path() + "/file/CrashDumps");
    EXPECT_TRUE(QBreakpadHandler::instance()->dumpPath().isEmpty());
}
