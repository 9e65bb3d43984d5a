// The program without its QML resources: the set-up must report the missing main document.
#include "app/VgApplication.h"

int main(int argc, char** argv)
{
    VgApplication app(argc, argv);
    app.initQmlEngine();
    return app.exec();
}
