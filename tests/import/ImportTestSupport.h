#pragma once
// Shared by the import tests.
#include <QString>

// A file of tests/data/import.
inline QString importFixture(const char* name)
{
    return QStringLiteral(SCORVANE_TEST_DATA_DIR "/import/") + QLatin1String(name);
}
