/*
 * Builds single parts of a multipart form and appends them to a form that the caller owns.
 */
#include "cloud/FormData.h"

#include <QFileInfo>
#include <QHttpMultiPart>
#include <QHttpPart>
#include <QNetworkRequest>

void addFormField(QHttpMultiPart* multipart, const QByteArray& name, const QByteArray& body)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"" + name + '"');
    part.setBody(body);
    multipart->append(part);
}

void addFormFile(QHttpMultiPart* multipart, const QByteArray& name, const QString& fileName,
                 const QByteArray& contentType, QIODevice* device)
{
    QByteArray plainName = QFileInfo(fileName).fileName().toUtf8();
    // Works byte by byte: UTF-8 encodes other characters without these three values, so a"b.png
    // becomes a_b.png and accents survive.
    for (char& c : plainName)
        if (c == '"' || c == '\r' || c == '\n')
            c = '_';
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   "form-data; name=\"" + name + "\"; filename=\"" + plainName + '"');
    part.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    // Takes no ownership; the device must stay open until the form has been sent.
    part.setBodyDevice(device);
    multipart->append(part);
}
