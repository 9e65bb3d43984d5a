#pragma once
// What a Device asks of the online firmware check: whether a newer firmware exists for a model,
// answered by exactly one matchSuccess or matchFail per match. The firmware update offers it; the
// Device knows only this.
#include <QObject>
#include <QString>

class IFirmwareMatch : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Checks model's newest firmware against currentVersion and fetches it when newer.
    virtual void match(const QString& model, const QString& currentVersion) = 0;
    // The version of the package the last check found ("V1.2.4"), empty when none.
    virtual QString offeredVersion() const = 0;

signals:
    // The absolute path of the verified newer firmware and its digest.
    void matchSuccess(const QString& path, const QString& md5);
    // Why there is none.
    void matchFail(const QString& text);
};
