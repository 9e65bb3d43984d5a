#pragma once
// The form with which an archive of calibration files goes to the cloud file service: the field
// "module" naming the kind of file, then the field "file" carrying the zip archive.
#include <QByteArray>
#include <QString>

class QHttpMultiPart;
class QIODevice;

class FocusFileUpload
{
public:
    // The archive is read from file, which the form takes over.
    static QHttpMultiPart* streamed(const QString& fileName, QIODevice* file);
    // The archive's bytes are in memory; the file part names its content type first.
    static QHttpMultiPart* inMemory(const QString& fileName, const QByteArray& archive);
};
