#pragma once
// The engraver models' rules that the window asks too, so that C++ and QML read one table:
// registered for QML as the singleton EngraverModels of org.Vg.qml.
#include <QObject>

namespace vg::device {

class EngraverModels : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the model is driven over HTTP rather than a serial line.
    Q_INVOKABLE bool isNetworked(int type) const;

    static void registerQml();
};

} // namespace vg::device
