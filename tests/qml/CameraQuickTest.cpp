// The camera panel and calibration dialog in Qt Quick Test tables (tests/qml/camera), driven by
// scripted camera objects that record what the documents ask of them.
#include "CameraQmlStandIns.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest/quicktest.h>

#include <cstdio>

namespace cameraQuickTest {

// Hands the documents a data folder whose "image" folder holds every photo they may show.
class Setup : public QObject
{
    Q_OBJECT
public:
    bool start()
    {
        if (!dir.isValid() || !QDir(dir.path()).mkpath(QStringLiteral("image")))
            return false;
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(Qt::gray);
        for (int n = 0; n <= 10; ++n) {
            if (!photo.save(dir.filePath(QStringLiteral("image/%1.jpg").arg(n))))
                return false;
        }
        return true;
    }

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testAppDir"), dir.path());
    }

private:
    QTemporaryDir dir;
};

} // namespace cameraQuickTest

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    cameraQml::registerStandIns(QStringLiteral(SCORVANE_CAMERA_QML_DIR));
    cameraQuickTest::Setup setup;
    if (!setup.start()) {
        std::fprintf(stderr, "the photo folder could not be made\n");
        return 1;
    }
    return quick_test_main_with_setup(argc, argv, "camera_documents", SCORVANE_CAMERA_QML_DIR, &setup);
}

#include "CameraQuickTest.moc"
