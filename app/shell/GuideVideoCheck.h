#pragma once
// The guide video kept in the data folder: checked by MD5 at start and, when missing or damaged,
// fetched through a ".tmp" file that replaces the video only once its digest is right. percent:
// 0 before any news, 1..99 while downloading, 100 ready to play, -1 failed.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

class GuideVideoCheck : public QObject
{
    Q_OBJECT
public:
    explicit GuideVideoCheck(QObject* parent = nullptr);
    ~GuideVideoCheck() override;

    int percent() const { return currentPercent; }
    // expectedMd5: 32 lower-case hex digits; an empty one means no video is published.
    void start(QNetworkAccessManager* network, const QString& videoPath, const QString& url, const QString& expectedMd5);

signals:
    void percentChanged(int percent);

private:
    void setPercent(int value);
    void fail();
    // Calls then with the file's lower-case hex MD5 (empty when unreadable), read on the pool.
    void digestOf(const QString& path, std::function<void(const QString&)> then);
    void download();
    void onProgress(qint64 received, qint64 total);
    void onFinished();

    QNetworkAccessManager* network = nullptr;
    QString videoPath;
    QString url;
    QString expectedMd5;
    QFile* temporary = nullptr;
    QPointer<QNetworkReply> reply;
    int currentPercent = 0;
};
