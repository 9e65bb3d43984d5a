/*
 * Checks how media sources and sinks find and forget each other. A counting sink is attached to a
 * source by pointer or by id, and the tests read the source's two output lists and the counters
 * after deliveries and resets. Destroying either end first shows what the other one keeps.
 */
#include "PlayerTestSupport.h"

#include "vg_av/QmlAVSink.h"
#include "vg_av/QmlAVSource.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A sink that counts what reaches it.
class CountingSink : public QmlAVSink
{
public:
    // Detaching here happens while this class's overrides still apply; in the base destructor they
    // no longer would.
    ~CountingSink() override { detach(); }
    bool sendFrameV(int, const AVFrame* frame) override
    {
        ++pictures;
        nullPictures += frame == nullptr;
        return true;
    }
    void resetAudio() override { ++resets; }
    int pictures = 0;
    int nullPictures = 0;
    int resets = 0;
};

// The list property carries its own accessor functions, which expect a pointer to the property
// itself. The by-value parameter provides an object to point to.
int count(QQmlListProperty<QmlAVSink> list)
{
    return list.count(&list);
}

QmlAVSink* at(QQmlListProperty<QmlAVSink> list, int index)
{
    return list.at(&list, index);
}

} // namespace

TEST(MediaObjectModel, idsAreSharedBySourcesAndSinksAndNeverReused)
{
    auto first = std::make_unique<QmlAVSource>();
    auto second = std::make_unique<CountingSink>();
    EXPECT_EQ(second->id(), first->id() + 1);
    const int gone = second->id();
    second.reset();
    CountingSink third;
    // The destroyed sink's number is not handed out again.
    EXPECT_EQ(third.id(), gone + 1);
}

TEST(MediaObjectModel, sinkBindsToBothListsOfItsSource)
{
    QmlAVSource source;
    auto sink = std::make_unique<CountingSink>();
    QSignalSpy changed(sink.get(), &QmlAVSink::sourceChanged);
    sink->setSource(&source);
    sink->setSource(&source);
    EXPECT_EQ(changed.count(), 1) << "the same source again changes nothing";
    ASSERT_EQ(count(source.audioOutputs()), 1);
    ASSERT_EQ(count(source.videoOutputs()), 1);
    EXPECT_EQ(at(source.videoOutputs(), 0), sink.get());

    source.appendVideoSink(sink.get());
    EXPECT_EQ(count(source.videoOutputs()), 1) << "no duplicates";
    // Removing an id that isn't in the list leaves the bound sink in place.
    source.removeAudioSinkId(12345);
    EXPECT_EQ(count(source.audioOutputs()), 1);

    source.deliverFrameV(nullptr);
    source.resetAudioSinks();
    EXPECT_EQ(sink->nullPictures, 1);
    EXPECT_EQ(sink->resets, 1);

    // Unbinding takes the sink out of both lists and counts as the second change of source.
    sink->setSource(nullptr);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(count(source.audioOutputs()), 0);
    EXPECT_EQ(count(source.videoOutputs()), 0);

    sink->setSource(&source);
    sink.reset();
    EXPECT_EQ(count(source.videoOutputs()), 0) << "a bound sink leaves when it is destroyed";
}

TEST(MediaObjectModel, idOfADestroyedSinkIsSkipped)
{
    QmlAVSource source;
    auto sink = std::make_unique<CountingSink>();
    source.appendVideoSinkId(sink->id());
    sink.reset();
    // The entry outlives its sink: the list still counts it, but looking it up gives null.
    ASSERT_EQ(count(source.videoOutputs()), 1);
    EXPECT_EQ(at(source.videoOutputs(), 0), nullptr);
    // Delivery passes over the dead entry and still reports success.
    EXPECT_TRUE(source.deliverFrameV(nullptr));

    auto orphan = std::make_unique<CountingSink>();
    {
        // The source dies first here, and the surviving sink must end up with no source instead of
        // a dangling pointer.
        QmlAVSource gone;
        orphan->setSource(&gone);
    }
    EXPECT_EQ(orphan->source(), nullptr);
}
