#pragma once
// An X server of the test's own (Xvfb) on the first free display number, which the server picks
// and reports itself, so that test programs running side by side never meet. It ends with this
// object, or with the test process if that dies first.
#include <QByteArray>
#include <sys/types.h>

class VirtualDisplay
{
public:
    // width x height at 24 bits; check name() for success.
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when the server did not start.
    QByteArray name() const { return m_name; }

private:
    pid_t m_pid = -1;
    QByteArray m_name;
};
