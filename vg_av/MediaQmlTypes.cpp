/*
 * Ties three C++ classes to their QML names; this must run before a document using them is loaded.
 */
#include "vg_av/MediaQmlTypes.h"

#include "vg_av/QmlAudioOutput.h"
#include "vg_av/QmlMediaPlayer.h"
#include "vg_av/QmlVideoOutput.h"

#include <QtQml>

void registerMediaQmlTypes()
{
    qmlRegisterType<QmlMediaPlayer>("org.Vg.qml", 1, 0, "CMediaPlayer");
    qmlRegisterType<QmlAudioOutput>("org.Vg.qml", 1, 0, "CAudioOutput");
    qmlRegisterType<QmlVideoOutput>("org.Vg.qml", 1, 0, "CVideoOutput");
}
