/*
 * Stores a speed and a power, signalling only when a relative comparison finds a difference; from
 * zero, any nonzero value counts.
 */
#include "document/VgSubLayer.h"

#include <QtGlobal>

VgSubLayer::VgSubLayer(QObject* parent)
    : QObject(parent)
{
}

void VgSubLayer::setSpeed(double value)
{
    if (qFuzzyCompare(m_speed, value))
        return;
    m_speed = value;
    emit speedChanged();
}

void VgSubLayer::setPower(double value)
{
    if (qFuzzyCompare(m_power, value))
        return;
    m_power = value;
    emit powerChanged();
}
