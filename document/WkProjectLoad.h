#pragma once
// A project file read, parsed and its pictures decoded, ready for WkProject::open. Reading
// touches no project and no shape object, so it may run on a pool thread while the GUI stays
// responsive; only the cheap building of layers and shapes is left for the project's thread.
#include "document/WkProjectFile.h"

#include <QString>

#include <memory>

class VgImagePreload;

class WkProjectLoad
{
public:
    static WkProjectLoad read(const QString& path);

    QString path;
    bool ok = false;
    // Why the file could not be read; empty when it could.
    QString error;
    WkProjectFile::Content content;
    std::shared_ptr<VgImagePreload> images;
};
