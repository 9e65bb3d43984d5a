#pragma once
// The online firmware check of a serial engraver's Device: asks the firmware service whether a
// newer firmware exists for the engraver's model and, when one does and may be offered, makes it
// available verified in the package folder. Nothing waits: every step ends on the event loop, in
// exactly one matchSuccess or matchFail per match. An accepted answer for a model is kept and
// reused by later checks of that model.
#include "firmware/FirmwareService.h"
#include "device/IFirmwareMatch.h"

#include <QObject>
#include <QString>
#include <memory>

class OTAOnlineMatchPrivate;

class OTAOnlineMatch : public IFirmwareMatch
{
    Q_OBJECT
public:
    explicit OTAOnlineMatch(QObject* parent = nullptr);
    ~OTAOnlineMatch() override;

    // Applies to later checks.
    void setSettings(const vg::firmware::FirmwareServiceSettings& settings);

    // Checks model's newest firmware against currentVersion and fetches it when newer. A check
    // while one runs is dropped.
    void match(const QString& model, const QString& currentVersion) override;
    // The version of the package the last check found ("V1.2.4"), empty when none.
    QString offeredVersion() const override;
    // Why the last check ended without a package.
    QString errorString() const;

private:
    std::unique_ptr<OTAOnlineMatchPrivate> d;
};
