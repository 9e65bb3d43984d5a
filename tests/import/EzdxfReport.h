#pragma once
// The independent DXF reader of the export tests: ezdxf, run through a small script.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

// What ezdxf finds in the file, or an empty object when ezdxf cannot be run.
inline QJsonObject ezdxfReport(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(SCORVANE_TEST_DATA_DIR "/import/check_dxf.py"), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << "ezdxf could not read the file: " << python.readAllStandardError().toStdString();
        return {};
    }
    QJsonObject report = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    // ezdxf adds its own "Defpoints" layer to every drawing it loads.
    QJsonArray layers = report.value(QStringLiteral("layers")).toArray();
    for (int i = layers.size() - 1; i >= 0; --i)
        if (layers[i].toString() == QLatin1String("Defpoints"))
            layers.removeAt(i);
    report.insert(QStringLiteral("layers"), layers);
    return report;
}
