#pragma once
// Parts of the multipart forms the cloud services take.
#include <QByteArray>
#include <QString>

class QHttpMultiPart;
class QIODevice;

// A part with a text body.
void addFormField(QHttpMultiPart* multipart, const QByteArray& name, const QByteArray& body);
// A part whose body is streamed from device; the file name goes without folders, and quotes and
// line breaks in it cannot break the part's header.
void addFormFile(QHttpMultiPart* multipart, const QByteArray& name, const QString& fileName,
                 const QByteArray& contentType, QIODevice* device);
