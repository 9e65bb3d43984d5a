#pragma once
// Asks the firmware service whether a newer firmware exists for a model and downloads it. This is
// the stand-in the engraver control works with until the firmware subsystem brings the service
// client: no service is set up, so it never finds a newer firmware and says so.
#include <QObject>
#include <QString>

class OTAOnlineMatch : public QObject
{
    Q_OBJECT
public:
    explicit OTAOnlineMatch(QObject* parent = nullptr);

    // True when the service offers a newer firmware for the model than currentVersion.
    virtual bool match(const QString& model, const QString& currentVersion);
    // Downloads the matched file; ends in matchSuccess with its path or matchFail.
    virtual void downloadFirmware();
    // The last failure.
    virtual QString errorString() const;

signals:
    void matchSuccess(const QString& path);
    void matchFail(const QString& text);

protected:
    QString m_error;
};
