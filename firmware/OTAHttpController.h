#pragma once
// The online firmware check for the engraver models that have a firmware model code, on either
// link: asks the firmware service for the model's newest package, compares its version with the
// engraver's, and fetches a newer, acceptable package. The service is asked at most once per
// controller, without blocking: the answer arrives on the event loop.
#include "firmware/OTAController.h"

#include <optional>

namespace vg::device::feature {

class OTAHttpController : public OTAController
{
    Q_OBJECT
public:
    OTAHttpController(vg::device::IDeviceBase* device, vg::firmware::FirmwareServiceSettings settings,
                      CurrentDevice currentDevice, QObject* parent = nullptr);

    // True when the model of the display name has a firmware model code.
    static bool isSupported(const QString& displayName);
    static std::optional<QString> modelCodeForType(int type);

    bool hasCheckResult() const override;
    void checkUpgradable() override;
    void downloadPackage() override;

private:
    void onAnswer(const QString& model, const std::optional<vg::firmware::FirmwareInfo>& info);

    bool m_querying = false;
};

} // namespace vg::device::feature
