#pragma once
// Makes the factory station's objects known to QML before any document that declares them loads.
#include <QObject>

class QQmlApplicationEngine;

class FirmwareQmlRegistrar : public QObject
{
    Q_OBJECT
public:
    explicit FirmwareQmlRegistrar(QObject* parent = nullptr);

    // Registers QM44Calib, FirmwareFlasher and UserFirmwareFlasher in "org.Vg.qml" 1.0; nothing
    // without an engine.
    void registerTypes(QQmlApplicationEngine* engine);
};
