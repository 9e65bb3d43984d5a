// Runs the Qt Quick Test cases of the window's own script modules (tests/qml/quick).
#include <QtQuickTest>

QUICK_TEST_MAIN(engraver_side)
