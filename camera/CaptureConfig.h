#pragma once
// The settings of one capture source: its kind and named values. An absent key reads as an
// invalid QVariant, so as empty text, 0, false or 0.0 once converted.
#include <QMetaType>
#include <QVariantMap>

struct CaptureConfig
{
    // 0: a camera attached to the computer; 1: the engraver's own camera over HTTP.
    int type = 0;
    QVariantMap values;
};

Q_DECLARE_METATYPE(CaptureConfig)
