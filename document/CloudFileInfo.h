#pragma once
// Where the open project lives in the cloud storage; the cloud uploader receives copies.
#include <QMetaType>
#include <QString>

struct CloudFileInfo
{
    qint64 fileId = 0;             // 0 when none
    QString fileName;
    QString vnxPath;               // cloud path of the project file
    QString vnxImage;              // cloud path of the preview image
    QString gcodePath;
    qint64 targetDraftFileId = 0;  // 0 when none
    bool isCloud = false;
    QString cloudUrl;
    QString fileUrl;               // download address
    QString uploadTime;            // ISO 8601, local time
    QString deviceType;
    qint64 sourceType = 0;         // 0 the recent-files list
};

Q_DECLARE_METATYPE(CloudFileInfo)
