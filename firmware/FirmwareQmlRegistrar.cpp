/*
 * Registers three QObject classes as creatable types of one QML module.
 */
#include "firmware/FirmwareQmlRegistrar.h"

#include "firmware/FirmwareFlasher.h"
#include "firmware/QM44Calib.h"
#include "firmware/UserFirmwareFlasher.h"

#include <QQmlApplicationEngine>
#include <QtQml>

FirmwareQmlRegistrar::FirmwareQmlRegistrar(QObject* parent)
    : QObject(parent)
{
}

void FirmwareQmlRegistrar::registerTypes(QQmlApplicationEngine* engine)
{
    if (!engine)
        return;
    // The calls don't use engine: qmlRegisterType makes a type known to the whole process, not to
    // one engine.
    qmlRegisterType<QM44Calib>("org.Vg.qml", 1, 0, "QM44Calib");
    qmlRegisterType<FirmwareFlasher>("org.Vg.qml", 1, 0, "FirmwareFlasher");
    qmlRegisterType<UserFirmwareFlasher>("org.Vg.qml", 1, 0, "UserFirmwareFlasher");
}
