#pragma once
// The members of FocusCalibController and the steps its parts share.
#include "focus/FocusCalibController.h"
#include "focus/NetEngraverLookup.h"

#include "device/serial/HandOver.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <opencv2/core/types.hpp>
#include <optional>
#include <vector>

namespace vg::device {
class DeviceManager;
}

namespace vgd {
struct HttpResponse;
}

class FocusCalibControllerPrivate
{
public:
    using Text = FocusCalibController::Text;

    FocusCalibControllerPrivate(FocusCalibController* owner, FocusCalibController::Flavor flavor);

    // The current networked engraver; none, with its message, when there is no such device
    // (noDevice is that message) or its connection is not set up.
    std::optional<vg::focus::NetEngraver> engraver();
    // Runs work on the controller's thread later, only while it exists.
    vg::device::HandOver<FocusCalibController> toSelf() const { return vg::device::HandOver<FocusCalibController>(q); }
    // Emits errorString with the text unless it is empty.
    void say(const QString& message) const;
    void say(Text id) const;
    // A failed reply's message: "%1" the payload's text ("未知错误" when empty), "%2" the code.
    QString failure(Text id, const vgd::HttpResponse& response) const;
    void setFocusing(bool focusing);
    QString calibrationFile() const;

    // Measuring and generating.
    void measured(int index, int code, const cv::Point& spot);
    void upload();

    // Online focus.
    void probeAnswered(bool failed, const vgd::HttpResponse& response, const std::shared_ptr<vgd::HttpDeviceDriver>& driver);
    void readFocusZ(const std::shared_ptr<vgd::HttpDeviceDriver>& driver);
    void compensate(double currentZ);

    FocusCalibController* q;
    QString appDir;
    QPointer<vg::device::DeviceManager> devices;

    QString cameraType = QStringLiteral("800W");
    QVariantList boardThickness;
    int exposure = 0;
    bool readsSettingsFile = false;

    // One entry per slot: the thickness, the spot, and whether a photo found the spot.
    std::vector<double> thickness;
    std::vector<cv::Point> spots;
    std::vector<bool> measuredSlots;

    double focusZ = 0.0;
    double currentZ = 0.0;
    // The online focus read its Z: the compensation has its reference.
    bool focusZKnown = false;
    bool focusing = false;
};
