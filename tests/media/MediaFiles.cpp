#include "MediaFiles.h"

#include "MediaGenerator.h"

#include <QMap>
#include <QMutex>
#include <QTemporaryDir>

namespace mediatest {
namespace {

QString cached(const QString& name, const MediaSpec& spec)
{
    static QMutex mutex;
    static QTemporaryDir folder;
    static QMap<QString, QString> made;
    QMutexLocker lock(&mutex);
    if (!made.contains(name)) {
        const QString path = folder.filePath(name);
        made.insert(name, generateMedia(spec, path) ? path : QString());
    }
    return made.value(name);
}

} // namespace

QString bframeMp4()
{
    MediaSpec spec;
    spec.withVideo = true;
    return cached(QStringLiteral("bframes.mp4"), spec);
}

QString toneWav()
{
    MediaSpec spec;
    spec.withAudio = true;
    spec.audio.encoder = "pcm_s16le";
    return cached(QStringLiteral("tone.wav"), spec);
}

QString avMp4()
{
    MediaSpec spec;
    spec.seconds = 4.0;
    spec.withVideo = true;
    spec.withAudio = true;
    return cached(QStringLiteral("av.mp4"), spec);
}

QString toneTs()
{
    MediaSpec spec;
    spec.seconds = 4.0;
    spec.startSeconds = 1.5;
    spec.withAudio = true;
    spec.audio.encoder = "mp2";
    return cached(QStringLiteral("tone.ts"), spec);
}

} // namespace mediatest
