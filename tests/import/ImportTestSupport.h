#pragma once
// Shared by the import tests.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <string>

// A file of tests/data/import.
inline QString importFixture(const char* name)
{
    return QStringLiteral(SCORVANE_TEST_DATA_DIR "/import/") + QLatin1String(name);
}

// Hands every DXF fixture, of tests/data/import and its fuzz folder, to use with its name.
template<typename Use>
void forEachDxfFixture(Use use)
{
    for (const char* folder : {"", "fuzz/"}) {
        const QDir dir(importFixture(folder));
        for (const QString& name : dir.entryList({QStringLiteral("*.dxf")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            use(file.readAll(), name.toStdString());
        }
    }
}
