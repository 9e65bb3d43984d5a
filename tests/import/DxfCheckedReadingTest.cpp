// The check run on a thread of its own must hand the sink what the check on the calling thread
// hands it: the same groups in the same order, the same answer and reason, on files of many
// batches, with restated counts (texts that are not in the file) and with a fault late in the
// file; a sink that throws gets its exception back once the checking thread has stopped.
#include "import/DxfCheckedReading.h"
#include "import/DxfGroupSink.h"
#include "import/DxfInputCheck.h"
#include "ImportTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class GroupRecorder : public DxfGroupSink
{
public:
    explicit GroupRecorder(size_t throwAt = 0)
        : m_throwAt(throwAt)
    {
    }
    void group(int code, std::string_view value) override
    {
        if (m_throwAt && groups.size() + 1 == m_throwAt)
            throw std::runtime_error("the sink gave up");
        groups.push_back(std::to_string(code) + '|' + std::string(value));
    }
    std::vector<std::string> groups;

private:
    size_t m_throwAt;
};

struct Reading
{
    bool passed;
    QString problem;
    std::vector<std::string> groups;
};

// The check on this thread, or beside it.
Reading read(const QByteArray& bytes, bool beside)
{
    GroupRecorder sink;
    Reading r{false, {}, {}};
    r.passed = beside ? DxfCheckedReading::check(bytes, &sink, &r.problem) : DxfInputCheck::check(bytes, &sink, &r.problem);
    r.groups = std::move(sink.groups);
    return r;
}

void expectSameReading(const QByteArray& bytes, const std::string& name)
{
    const Reading expected = read(bytes, false);
    const Reading actual = read(bytes, true);
    EXPECT_EQ(actual.passed, expected.passed) << name;
    EXPECT_EQ(actual.problem.toStdString(), expected.problem.toStdString()) << name;
    ASSERT_EQ(actual.groups.size(), expected.groups.size()) << name;
    for (size_t i = 0; i < expected.groups.size(); ++i)
        ASSERT_EQ(actual.groups[i], expected.groups[i]) << name << ", group " << i;
}

// Entities enough for many batches of groups: polylines and splines whose counts are restated
// (one stated wrong), lines, and at the end, if given, a tail that may spoil the file.
QByteArray largeDrawing(int entities, const QByteArray& tail = "0\nENDSEC\n0\nEOF\n")
{
    QByteArray out = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < entities; ++i) {
        const QByteArray n = QByteArray::number(i);
        switch (i % 3) {
        case 0:
            out += "0\nLWPOLYLINE\n90\n" + QByteArray::number(i % 7) + "\n70\n1\n10\n" + n + "\n20\n0\n42\n0.5\n10\n" + n
                + ".5\n20\n1\n10\n" + n + "\n20\n2\n";
            break;
        case 1:
            out += "0\nSPLINE\n71\n2\n72\n6\n73\n3\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n10\n" + n
                + "\n20\n0\n10\n" + n + ".5\n20\n1\n10\n" + n + "\n20\n2\n";
            break;
        default:
            out += "0\nLINE\n8\nCut\n10\n" + n + "\n20\n0\n11\n" + n + "\n21\n3\n";
        }
    }
    return out + tail;
}

TEST(DxfCheckedReading, handsOnWhatTheCheckHandsOn)
{
    forEachDxfFixture(expectSameReading);
    expectSameReading(largeDrawing(30000), "many batches");
    expectSameReading(QByteArray(), "empty");
    // Late faults: a number that is not one, and a drawing cut short.
    expectSameReading(largeDrawing(30000, "0\nLINE\n10\nx\n0\nEOF\n"), "a bad number late");
    expectSameReading(largeDrawing(30000, "0\nLINE\n10\n1\n"), "cut short");
}

TEST(DxfCheckedReading, aSinkThatThrowsStopsTheChecking)
{
    const QByteArray drawing = largeDrawing(30000);
    for (const size_t throwAt : {size_t(1), size_t(5000), size_t(100000)}) {
        GroupRecorder sink(throwAt);
        QString problem;
        EXPECT_THROW(DxfCheckedReading::check(drawing, &sink, &problem), std::runtime_error) << throwAt;
        EXPECT_EQ(sink.groups.size(), throwAt - 1);
    }
}

} // namespace
