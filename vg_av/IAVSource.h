#pragma once
// The source side of the media object model; castable from a QObject by interface id.
#include "vg_av/IAVObject.h"

#include <QtPlugin>

class IAVSource : public IAVObject
{
public:
    IAVSource() = default;
    ~IAVSource() override;
};

Q_DECLARE_INTERFACE(IAVSource, "IAVSource")
