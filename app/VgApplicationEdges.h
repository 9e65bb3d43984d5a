#pragma once
// What the application object keeps for the edges of the program's life and its outward
// requests: its own network access, the materials side, the guide video, the update check and
// the 3D-to-2D program.
#include <QProcess>
#include <QTimer>

class GuideVideoCheck;
class QNetworkAccessManager;
class UpdateCheck;
class VgApplication;
class VgApplicationMaterials;

struct VgApplicationEdges
{
    explicit VgApplicationEdges(VgApplication* app);
    ~VgApplicationEdges();
    VgApplicationEdges(const VgApplicationEdges&) = delete;
    VgApplicationEdges& operator=(const VgApplicationEdges&) = delete;

    // Made when first asked for: the first network access of a process starts Qt's bearer
    // management, which the window's first frame does not need.
    QNetworkAccessManager* network();
    VgApplicationMaterials* materials;
    GuideVideoCheck* guideVideo;
    UpdateCheck* updateCheck;
    QProcess converter;
    // The 3D-to-2D program; none unless the build or a test names one.
    QString converterProgram;
    // The crash report goes out a while after start, and only in an instance that runs.
    QTimer crashReportTimer;
    bool quitDone = false;

private:
    VgApplication* app;
    QNetworkAccessManager* madeNetwork = nullptr;
};
