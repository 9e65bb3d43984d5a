#pragma once
// What the factory station's objects take from the program around them: the cloud servers the
// operator may choose, the camera calibration document of the application, the program's data
// folder and the list of plugged-in USB devices. The application hands one to each of those
// objects; without it they use the build's server addresses and nothing else.
#include <QJsonDocument>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class FactoryEnvironment : public QObject
{
    Q_OBJECT
public:
    struct Server
    {
        QString name;
        // Scheme, host and optional port, no trailing slash.
        QString address;
    };
    using CameraDocumentSource = std::function<QJsonDocument()>;
    using UsbIdSource = std::function<QStringList()>;

    explicit FactoryEnvironment(QObject* parent = nullptr);

    // Test environment, pre-release, production, production proxy: in this order.
    QList<Server> servers() const;
    void setServers(const QList<Server>& servers);
    // The production address, where the end-user tool sends its files.
    QString productionAddress() const;

    // The camera calibration records as written to engravers; an empty document without a source.
    QJsonDocument cameraDocument() const;
    void setCameraDocumentSource(CameraDocumentSource source);

    QString appDir() const;
    void setAppDir(const QString& appDir);

    // Instance ids of the present USB devices (udev unless replaced).
    QStringList usbInstanceIds() const;
    void setUsbIdSource(UsbIdSource source);

    // The given one, else a shared one with the build's addresses.
    static const FactoryEnvironment& orDefault(const FactoryEnvironment* environment);

private:
    QList<Server> m_servers;
    CameraDocumentSource m_cameraSource;
    QString m_appDir;
    UsbIdSource m_usbSource;
};
