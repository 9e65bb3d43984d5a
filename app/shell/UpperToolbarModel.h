#pragma once
// Backing object of the engrave-kit selector of the top tool bar: every change of the kit goes to
// the settings, and by its change signal to the profile controller its owner connects.
#include <QObject>
#include <QPointer>

class SystemConfigCtl;

class UpperToolbarModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int kitIndex READ kitIndex WRITE setKitIndex NOTIFY onKitIndexChanged)
public:
    // Announces itself to its owner, which hands it the settings.
    explicit UpperToolbarModel(QObject* parent = nullptr);

    // Takes over the kit stored in the settings; later changes are stored there.
    void setSettings(SystemConfigCtl* settings);

    int kitIndex() const { return m_kitIndex; }
    void setKitIndex(int index);

signals:
    void onKitIndexChanged(int index);

private:
    QPointer<SystemConfigCtl> m_settings;
    int m_kitIndex = 0;
};
