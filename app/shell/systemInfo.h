#pragma once
// Facts about the host and the program for crash reports, as one compact JSON text.
#include <QObject>
#include <QString>
#include <functional>

class systemInfo : public QObject
{
    Q_OBJECT
public:
    explicit systemInfo(QObject* parent = nullptr);

    // The name of the engraver connected now, as its owner reads it; empty without a source.
    void setDeviceNameSource(std::function<QString()> source);

    // Nine keys, every value a string: app, cpu, deviceName, hostName, lang, macAddress, mem, os,
    // screen (Base64 of the screen descriptions).
    QString toJson();

    QString cpu();
    // One compact JSON object a screen, joined by newlines (kept in screens), as UTF-8 in Base64.
    QString screenDescription();

private:
    QString cpuName;
    QString memory;
    QString screens;
    QString language;
    std::function<QString()> deviceNameSource;
};
