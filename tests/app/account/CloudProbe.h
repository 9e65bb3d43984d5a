#pragma once
// The loopback fakes as the window's account tests see them from QML: the cloud services with one
// account and what they were sent, a scripted answer for a failure, the background-removal
// service's requests, and everything put back to its start between tests.
#include "tests/fakes/FakeCloudServer.h"
#include "tests/fakes/FakeRmbgService.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

class CloudProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString baseUrl READ baseUrl CONSTANT)
    Q_PROPERTY(QString loginCode READ loginCode CONSTANT)
    Q_PROPERTY(QVariantMap account READ account CONSTANT)
public:
    CloudProbe(fakes::FakeCloudServer& cloud, fakes::FakeRmbgService& removal, QObject* parent = nullptr);

    QString baseUrl() const;
    // The code the login page hands back, which the account service takes as the session.
    QString loginCode() const;
    QVariantMap account() const { return userInfo().toVariantMap(); }
    static QJsonObject userInfo();

    // Every service answers as at the start (the account, its login page, file uploads, cloud
    // space records, the own images, own materials, feedback), and nothing was sent yet.
    Q_INVOKABLE void reset();
    // The next requests to path get the envelope {code, data, msg}.
    Q_INVOKABLE void answer(const QString& path, int code, const QVariant& data, const QString& msg);
    Q_INVOKABLE int requestCount(const QString& path) const;
    // Of the requests to path, the one at index (from the end when negative): its JSON body, a
    // header, or its multipart parts by name, where a file part gives its file name.
    Q_INVOKABLE QVariantMap json(const QString& path, int index = -1) const;
    Q_INVOKABLE QString header(const QString& path, const QString& name, int index = -1) const;
    Q_INVOKABLE QVariantMap parts(const QString& path, int index = -1) const;
    Q_INVOKABLE int removalRequests() const;
    // A feedback form of the dialog is sent to the fake instead of the built-in service.
    Q_INVOKABLE void takeFeedbackOf(QObject* reporter) const;

private:
    // No request when there is none at index.
    std::optional<fakes::HttpRequest> request(const QString& path, int index) const;

    fakes::FakeCloudServer& cloud;
    fakes::FakeRmbgService& removal;
};
