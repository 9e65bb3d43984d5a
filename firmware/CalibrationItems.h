#pragma once
// The calibration tasks an engraver model has, as rows for the factory dialog: caption, label,
// whether the engraver holds the result, the last check and upload labels, and the tool to open.
#include <QVariantList>

struct FlasherDeviceInfo;

class CalibrationItems
{
public:
    // Empty for a model without calibration tasks.
    static QVariantList of(int deviceType, const FlasherDeviceInfo& record);
};
