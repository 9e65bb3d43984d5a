// Runs the Qt Quick Test cases of the window's own script modules (tests/qml/quick), with the
// engraver's named numbers registered as the program registers them.
#include "device/Device.h"
#include "device/models/EDeviceType.h"
#include "device/models/EngraverModels.h"

#include <QObject>
#include <QtQml>
#include <QtQuickTest>

class EngraverNames : public QObject
{
    Q_OBJECT
public:
    EngraverNames()
    {
        qmlRegisterUncreatableType<Device>("org.Vg.qml", 1, 0, "Device", QStringLiteral("names only"));
        qmlRegisterUncreatableMetaObject(vg::device::staticMetaObject, "org.Vg.qml", 1, 0, "Engraver",
                                         QStringLiteral("names only"));
        vg::device::EngraverModels::registerQml();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(engraver_side, EngraverNames)

#include "QuickTestMain.moc"
