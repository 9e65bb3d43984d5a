#pragma once
// A video filter for QML that saves the next frame passing through it as an image file when a
// capture was asked for. Requests come from the GUI thread; frames pass on the video output's
// rendering thread, so the request (path and pending flag) is handed over under one lock.
#include <QAbstractVideoFilter>
#include <QMutex>
#include <QString>
#include <QVariant>
#include <optional>

class ImageCapture : public QAbstractVideoFilter
{
    Q_OBJECT
    Q_PROPERTY(QString capturePath READ capturePath WRITE setCapturePath NOTIFY capturePathChanged FINAL)
public:
    explicit ImageCapture(QObject* parent = nullptr);

    QVideoFilterRunnable* createFilterRunnable() override;

    QString capturePath() const;
    void setCapturePath(const QString& path);
    // Saves the next frame under path; a later call before that frame replaces the path.
    Q_INVOKABLE void capture(const QString& path);
    bool capturePending() const;
    // The rendering thread's side: the path of the pending request, which it consumes; empty when
    // nothing is pending.
    std::optional<QString> takePendingCapture();

signals:
    void capturePathChanged();
    // Emitted on the rendering thread after a frame was saved; preview is the file's path.
    void captured(const QVariant& preview);

private:
    void cancelPending();

    mutable QMutex lock_;
    QString capturePath_;
    bool capturePending_ = false;
};
