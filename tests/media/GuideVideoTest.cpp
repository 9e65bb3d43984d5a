/*
 * Opens the guide dialog from its QML source in a real view and lets its player run a short clip
 * on a sped-up clock. The test gets the player through the root item's property, records its
 * events, and waits until the clip has ended twice and been loaded again after that.
 */
#include "MediaFiles.h"
#include "PlayerTestSupport.h"

#include "vg_av/MediaQmlTypes.h"
#include "vg_av/QmlMediaPlayer.h"
#include "vg_av/QmlVideoOutput.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <gtest/gtest.h>

TEST(GuideVideo, playsTheVideoTwiceInARow)
{
    mediatest::FastClock fast(4);
    registerMediaQmlTypes();
    mediatest::PlayerEvents events; // outlives the view and its player
    QQuickView view;
    view.setSource(QUrl::fromLocalFile(QStringLiteral(SCORVANE_SOURCE_DIR "/qml/GuideVideoDialog.qml")));
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    view.resize(800, 520);
    view.show();
    QQuickItem* root = view.rootObject();
    auto* player = root->property("player").value<QmlMediaPlayer*>();
    ASSERT_NE(player, nullptr);
    events.watch(player);

    QMetaObject::invokeMethod(root, "open", Q_ARG(QVariant, mediatest::shortAvMp4()));
    // The third load shows that playback starts over after the second end too.
    ASSERT_TRUE(mediatest::waitUntil([&] { return events.finished.size() >= 2 && events.loaded >= 3; }))
        << events.order.join(' ').toStdString();
    // More ends may arrive before the wait returns, so just the first two are compared.
    EXPECT_EQ(events.finished.mid(0, 2), (QList<bool>{false, false}));
    EXPECT_EQ(events.errors, 0);
    EXPECT_TRUE(player->hasVideo());
    EXPECT_TRUE(player->hasAudio());
    const QList<QmlVideoOutput*> outputs = root->findChildren<QmlVideoOutput*>();
    ASSERT_EQ(outputs.size(), 1);
    EXPECT_NE(outputs[0]->videoSurface(), nullptr) << "the VideoOutput item hands its surface over";
}
