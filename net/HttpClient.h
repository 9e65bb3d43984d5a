#pragma once
// A one-request HTTP client written as a chain of settings ending in one operation: a query, a
// synchronous POST, a multipart upload, a download into a file, or a two-stage download that
// first asks an endpoint for the file's address. A request copies the settings and handlers when
// it starts, so the client may be dropped right after. It runs on the calling thread's event
// loop, with its own access manager per request unless one is handed in. Replies are held to a
// JSON answer's size and time limits (ReplyLimits); a download goes to its file as it comes, up
// to 1 GiB and without a time limit.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class HttpClientPrivate;
class QNetworkAccessManager;

enum class HttpClientMethod { GET = 0, POST = 1, PUT = 2, DELETE = 3, UPLOAD = 4 };

class HttpClient
{
public:
    using SuccessHandler = std::function<void(const QString&)>;
    // A message and Qt's network error number, or -1 for a local file that cannot be opened.
    using FailHandler = std::function<void(const QString&, int)>;
    using CompleteHandler = std::function<void()>;

    explicit HttpClient(const QString& url);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // A null manager makes every request use a manager of its own again. A handed-in manager
    // stays the caller's.
    HttpClient& set_manager(QNetworkAccessManager* manager);
    HttpClient& set_debug(bool debug);
    HttpClient& add_param(const QString& name, const QVariant& value);
    HttpClient& add_params(const QMap<QString, QVariant>& params);
    // Either form makes the body of POST and PUT this JSON text instead of the parameters.
    HttpClient& set_json(const QString& json);
    HttpClient& set_json(const QMap<QString, QVariant>& json);
    HttpClient& add_header(const QString& name, const QString& value);
    HttpClient& add_headers(const QMap<QString, QString>& headers);
    HttpClient& on_success(SuccessHandler handler);
    HttpClient& on_fail(FailHandler handler);
    // Runs after the success or fail handler of a request that was sent.
    HttpClient& on_complete(CompleteHandler handler);
    HttpClient& set_charset(const QString& codecName);
    // Schedules the deletion of the handed-in manager; later requests make their own.
    HttpClient& release_manager();

    void get();
    void post();
    void put();
    void delete_resource();
    // Waits for the reply and returns its body; calls no handler.
    QByteArray sync_post();
    void upload(const QString& path);
    void upload(const QByteArray& data);
    void upload(const QStringList& paths);
    // The reply body goes block by block into the file; the success handler gets "download done.".
    void download(const QString& savePath);
    // True when the file was written and the request succeeded.
    bool sync_download(const QString& savePath);
    void get_download(const QString& savePath);
    bool sync_get_download(const QString& savePath);
    // Posts to this address, reads the file's address from the JSON member "data" of the reply
    // and downloads it with a GET, then calls done. Only http(s) addresses on this client's own
    // host are followed.
    void temp_download(const QString& savePath, std::function<void()> done);
    bool sync_temp_download(const QString& savePath, std::function<void()> done);

private:
    std::unique_ptr<HttpClientPrivate> d;
};
