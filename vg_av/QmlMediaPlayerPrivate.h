#pragma once
// The player engine: plays one source on five threads of its own. The demuxer thread opens the
// source, runs the player's commands in order and reads packets; a decoder thread and a play thread
// for each of video and audio turn packets into frames and hand them, paced by one clock, to the
// outputs bound to the player. State that several threads share is atomic or locked.
#include "app/shell/WorkerThread.h"
#include "vg_av/FrameQueue.h"

#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

extern "C" {
#include <libavutil/rational.h>
}

class AudioTempoSoundTouch;
class Clock;
class DecoderState;
class PacketQueue;
class QmlMediaPlayer;
struct AVFrame;
struct AVPacket;

namespace mxav {
class AVDecoder;
class AVDemuxer;
class AudioResampler;
} // namespace mxav

class QmlMediaPlayerPrivate
{
public:
    QmlMediaPlayerPrivate();
    QmlMediaPlayerPrivate(const QmlMediaPlayerPrivate&) = delete;
    QmlMediaPlayerPrivate& operator=(const QmlMediaPlayerPrivate&) = delete;
    ~QmlMediaPlayerPrivate();

    // Ends any current run and, for a non-empty source, starts a new one.
    void start();
    // Ends the current run; returns when the demuxer thread has closed it.
    void stop();
    // Playback state back to that of an engine with no source open.
    void reset();
    // Freeze and unfreeze the clocks.
    void pause();
    void play();
    // Asks the demuxer thread to seek; tolerance -1 selects the automatic arrival rule.
    void seek(qint64 target, qint64 tolerance);
    void setSpeed(double speed);
    void enqueue(std::function<void()> command);

    // The five thread bodies.
    void runDemuxerThread();
    void runVideoDecodeThread();
    void runVideoPlayThread();
    void runAudioDecodeThread();
    void runAudioPlayThread();

    // The owner's player; set once after construction.
    QmlMediaPlayer* owner = nullptr;

    std::atomic<bool> autoLoad{true};
    std::atomic<bool> autoPlay{true};
    std::atomic<bool> autoStop{true};
    std::atomic<double> speed{1.0};

    // What the player's properties show, written by its update operations.
    std::atomic<bool> running{false};
    std::atomic<bool> paused{false};
    std::atomic<bool> loading{false};
    std::atomic<bool> buffering{false};
    std::atomic<bool> seekable{false};
    std::atomic<bool> hasAudio{false};
    std::atomic<bool> hasVideo{false};
    std::atomic<bool> hasAttachedPicture{false};
    std::atomic<qint64> duration{0};
    std::atomic<qint64> position{0};
    mutable std::mutex textMutex; // guards the four fields below
    QString source;
    QString errorString;
    QString mediaDesc;
    QVariantMap metadata;

    QTimer seekTimer; // the player's debounce, on the GUI thread
    std::atomic<double> pendingSeekPosition{-1.0};
    std::atomic<bool> stepOneFrame{true};
    std::atomic<int> outputSampleRate{44100};
    std::atomic<int> outputChannelCount{2};
    std::atomic<bool> extractSingleChannel{false};
    std::atomic<int> extractChannelIndex{0};
    std::atomic<qint64> byteCounter{0};
    std::atomic<qint64> bytesPerSecond{-1};

private:
    // Where each stream stands after a seek; changed by its own play thread and by the demuxer
    // thread when it seeks.
    struct StreamSeek
    {
        std::atomic<qint64> target{-1};  // still to reach; -1 none
        std::atomic<qint64> arrival{-1}; // position of the frame that reached it
        std::atomic<bool> arrived{false};
        void clear();
    };

    // One stream's packet and frame queues, decoder state and clock (following the packet
    // queue's serial); made by open and released by close. The play threads work on copies.
    struct Pipeline
    {
        std::shared_ptr<PacketQueue> packets;
        std::shared_ptr<FrameQueue> frames;
        std::shared_ptr<DecoderState> state;
        std::shared_ptr<Clock> clock;
        // The end of the current serial has been decoded and all its frames played; false
        // while nothing is built.
        bool finished() const;
    };

    bool open();
    void close();
    void buildPipeline(Pipeline& pipeline, int capacity, mxav::AVDecoder* decoder);
    // True when the video stream's pipeline is built and not just a cover picture.
    bool playsVideo() const { return hasVideo && !hasAttachedPicture; }
    void waitForRead();
    void endBuffering();
    void takeCommand();
    // Carries out a requested seek; true when the demuxer took it.
    bool handleSeekRequest();
    qint64 videoStep(const AVFrame* frame) const;
    bool arrived(qint64 position, qint64 target) const;
    // The loop both decoder threads share: prepare gives the frame to queue (null: none) and its
    // position for each decoded frame.
    void decodeFrames(DecoderState& state, FrameQueue& frames,
                      const std::function<const AVFrame*(const AVFrame*, qint64&)>& prepare);
    // What a play thread does with its current frame.
    enum class FrameAction { Drop, Played, Wait, Paced };
    // The loop both play threads share: stale frames are dropped, play decides on the others.
    void playFrames(FrameQueue& frames, const PacketQueue& packets,
                    const std::function<FrameAction(const FrameQueue::Slot&)>& play);
    // False when the frame falls short of the stream's seek target (it is dropped).
    bool reachesTarget(StreamSeek& seek, qint64 position) const;
    // Restarts the external clock at the frame when this stream is the one to do so.
    void restartClock(Clock& external, qint64 position, bool& setsClock, StreamSeek& own, const char* function);

    std::atomic<bool> m_abort{false};
    std::mutex m_commandMutex;
    std::deque<std::function<void()>> m_commands;

    // Set up by open and released by close on the demuxer thread; the GUI thread reaches the
    // demuxer (to interrupt it) and the clocks (pause, speed) under m_objectMutex.
    mutable std::mutex m_objectMutex;
    std::shared_ptr<mxav::AVDemuxer> m_demuxer;
    std::shared_ptr<Clock> m_externalClock;
    std::shared_ptr<mxav::AVDecoder> m_audioDecoder;
    std::shared_ptr<mxav::AVDecoder> m_videoDecoder;
    std::shared_ptr<mxav::AudioResampler> m_resampler;
    QSharedPointer<AudioTempoSoundTouch> m_tempo;
    Pipeline m_video;
    Pipeline m_audio;
    AVRational m_audioTimeBase{0, 0};
    AVRational m_videoTimeBase{0, 0};
    AVRational m_videoFrameRate{0, 0};

    std::mutex m_continueReadMutex;
    std::condition_variable m_continueRead;
    AVPacket* m_flushPacket = nullptr;
    AVPacket* m_endPacket = nullptr;

    std::atomic<qint64> m_audioStartPosition{-1};
    std::atomic<bool> m_seekRequest{false};
    std::atomic<qint64> m_seekTarget{-1};
    std::atomic<qint64> m_seekTolerance{-1};
    std::atomic<qint64> m_seekTime{-1};
    StreamSeek m_audioSeek;
    StreamSeek m_videoSeek;
    bool m_extractionOn = false;
    int m_extractionChannel = 0;

    WorkerThread m_demuxerThread;
    WorkerThread m_videoDecoderThread;
    WorkerThread m_videoPlayThread;
    WorkerThread m_audioDecoderThread;
    WorkerThread m_audioPlayThread;
};
