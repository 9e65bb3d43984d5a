/*
 * Describes the test clips as generator specs and makes each one when it is first asked for. Every
 * public function fills in a spec and passes it with a file name to one shared cache, which
 * returns the path.
 */
#include "MediaFiles.h"

#include "MediaGenerator.h"

#include <QMap>
#include <QMutex>
#include <QTemporaryDir>

namespace mediatest {
namespace {

// The name alone is the key, so two different specs must not share one. A failed generation is
// stored as an empty path and is not tried again.
QString cached(const QString& name, const MediaSpec& spec)
{
    static QMutex mutex;
    static QTemporaryDir folder;
    static QMap<QString, QString> made;
    // The lock is held while the file is written, so a second thread waits for the finished file.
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
    // At the default 25 fps, 55 frames make the 2.2 s between key frames.
    spec.video.gopSize = 55;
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

QString shortAvMp4()
{
    MediaSpec spec;
    spec.seconds = 1.2;
    spec.withVideo = true;
    spec.withAudio = true;
    return cached(QStringLiteral("short-av.mp4"), spec);
}

QString shortSoundAvMp4()
{
    MediaSpec spec;
    spec.seconds = 3.0;
    spec.audioSeconds = 1.0;
    spec.withVideo = true;
    spec.withAudio = true;
    return cached(QStringLiteral("short-sound.mp4"), spec);
}

QString shortToneWav()
{
    MediaSpec spec;
    spec.seconds = 4.0;
    spec.withAudio = true;
    spec.audio.encoder = "pcm_s16le";
    return cached(QStringLiteral("tone-4s.wav"), spec);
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
