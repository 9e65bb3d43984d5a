#pragma once
// Backing object of the engrave-kit selector of the top tool bar: every change of the kit goes to
// the settings, and by its change signal to the profile controller its owner connects.
#include <QObject>

class UpperToolbarModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int kitIndex READ kitIndex WRITE setKitIndex NOTIFY onKitIndexChanged)
public:
    // Announces itself to its owner, then takes over the kit stored in the settings.
    explicit UpperToolbarModel(QObject* parent = nullptr);

    int kitIndex() const { return m_kitIndex; }
    void setKitIndex(int index);

signals:
    void onKitIndexChanged(int index);

private:
    int m_kitIndex = 0;
};
