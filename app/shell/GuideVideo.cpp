#include "app/shell/GuideVideo.h"

#include <QVersionNumber>

namespace vg::util {

namespace {
struct GuideVideo
{
    const char* version;
    const char* md5;
};
// Sorted by version text. The digest is a build setting: the video is published apart from the program.
const GuideVideo guideVideos[] = {{"1.7.8", SCORVANE_GUIDE_VIDEO_MD5}};

const GuideVideo& chosenGuideVideo()
{
    static const GuideVideo* chosen = [] {
        const QString version = normalisedVersion();
        const GuideVideo* best = &guideVideos[0];
        for (const GuideVideo& video : guideVideos) {
            if (QString::fromLatin1(video.version) <= version)
                best = &video;
        }
        return best;
    }();
    return *chosen;
}
} // namespace

QString programVersion()
{
    return QStringLiteral(SCORVANE_VERSION);
}

QString normalisedVersion()
{
    return QVersionNumber::fromString(programVersion()).toString();
}

QString guideVideoFileName()
{
    return QStringLiteral("Novice_Guide_%1.mp4").arg(QLatin1String(chosenGuideVideo().version));
}

QString guideVideoMd5()
{
    return QLatin1String(chosenGuideVideo().md5);
}

} // namespace vg::util
