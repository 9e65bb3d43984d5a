#pragma once
// The media player QML uses (CMediaPlayer): the engine's state as properties, its controls as
// slots. Controls that touch playback run as commands on the engine's demuxer thread, in order.
#include "vg_av/QmlAVSource.h"

#include <QString>
#include <QVariantMap>

#include <memory>

class QmlMediaPlayerPrivate;

class QmlMediaPlayer : public QmlAVSource
{
    Q_OBJECT
    Q_PROPERTY(bool autoLoad READ autoLoad WRITE setAutoLoad NOTIFY autoLoadChanged)
    Q_PROPERTY(bool autoPlay READ autoPlay WRITE setAutoPlay NOTIFY autoPlayChanged)
    Q_PROPERTY(bool autoStop READ autoStop WRITE setAutoStop NOTIFY autoStopChanged)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool buffering READ buffering NOTIFY bufferingChanged)
    Q_PROPERTY(bool seekable READ seekable NOTIFY seekableChanged)
    Q_PROPERTY(bool hasAudio READ hasAudio NOTIFY hasAudioChanged)
    Q_PROPERTY(bool hasVideo READ hasVideo NOTIFY hasVideoChanged)
    Q_PROPERTY(qint64 duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(qint64 position READ position NOTIFY positionChanged)
    Q_PROPERTY(QVariantMap metadata READ metadata NOTIFY metadataChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(QString mediaDesc READ mediaDesc NOTIFY mediaDescChanged)
    Q_PROPERTY(QString bytesPerSecs READ bytesPerSecs NOTIFY bytesPerSecsChanged)
    Q_PROPERTY(bool extractSingleChannel READ extractSingleChannel WRITE setExtractSingleChannel NOTIFY
                   extractSingleChannelChanged)
    Q_PROPERTY(int extractChannelIndex READ extractChannelIndex WRITE setExtractChannelIndex NOTIFY
                   extractChannelIndexChanged)

public:
    explicit QmlMediaPlayer(QObject* parent = nullptr);
    ~QmlMediaPlayer() override;

    bool autoLoad() const;
    void setAutoLoad(bool value);
    bool autoPlay() const;
    void setAutoPlay(bool value);
    bool autoStop() const;
    void setAutoStop(bool value);
    double speed() const;
    // Media that cannot seek plays at 1.0 only.
    void setSpeed(double value);
    QString source() const;
    // Starts playing the new source (even the same one again); an empty one stops.
    void setSource(const QString& value);
    bool running() const;
    bool paused() const;
    bool loading() const;
    bool buffering() const;
    bool seekable() const;
    bool hasAudio() const;
    bool hasVideo() const;
    qint64 duration() const;
    qint64 position() const;
    QVariantMap metadata() const;
    QString errorString() const;
    QString mediaDesc() const;
    QString bytesPerSecs() const;
    bool extractSingleChannel() const;
    void setExtractSingleChannel(bool value);
    int extractChannelIndex() const;
    void setExtractChannelIndex(int value);

    // The engine's reports: each stores a changed value and emits its signal, on the calling thread.
    void setRunning(bool value);
    // Also freezes (true) or unfreezes (false) the engine's clocks.
    void setPaused(bool value);
    void setLoading(bool value);
    void setBuffering(bool value);
    void setSeekable(bool value);
    void setHasAudio(bool value);
    void setHasVideo(bool value);
    void setHasAttacedPicture(bool value);
    void setDuration(qint64 value);
    // Ignored while a debounced seek waits.
    void setPosition(qint64 value);
    void setMetadata(const QVariantMap& value);
    void setErrorString(const QString& value);
    void setMediaDesc(const QString& value);
    void setBytesPerSecs(qint64 value);

    void timerTick() override;
    int audioSampleRate() const override;
    void setAudioSampleRate(int rate) override;
    int audioChannelCount() const override;
    void setAudioChannelCount(int channels) override;

public slots:
    void play();
    void pause();
    // 0 ≤ pos ≤ 1 is a fraction of the duration, else milliseconds; without immediate the last of
    // several calls within 200 ms is carried out, 200 ms after it.
    void seek(double pos, bool immediate);
    void seek(double pos);
    void stop();
    void stepForward();
    void stepBackward();
    void playNextOneFrame();
    void playPrevOneFrame();

signals:
    void autoLoadChanged();
    void autoPlayChanged();
    void autoStopChanged();
    void durationChanged();
    void positionChanged();
    void metadataChanged();
    void errorStringChanged();
    void hasAudioChanged();
    void hasVideoChanged();
    void hasAttacedPictureChanged();
    void speedChanged();
    void sourceChanged();
    void mediaDescChanged();
    void runningChanged();
    void pausedChanged();
    void loadingChanged();
    void bufferingChanged();
    void seekableChanged();
    void bytesPerSecsChanged();
    void extractSingleChannelChanged();
    void extractChannelIndexChanged();
    void loaded();
    void errorOccurred(const QString& error);
    void finished(bool isExternallyAborted);

private:
    void enqueueSeek(qint64 target, qint64 tolerance);

    std::shared_ptr<QmlMediaPlayerPrivate> d;
};
