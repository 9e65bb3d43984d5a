// Arms the crash handler with the folder given as argument, then crashes.
#include "app/QBreakpadHandler.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QBreakpadHandler::instance()->setDumpPath(QString::fromLocal8Bit(argv[1]));
    std::puts(QBreakpadHandler::instance()->dumpPath().toLocal8Bit().constData());
    std::fflush(stdout);
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return 0;
}
