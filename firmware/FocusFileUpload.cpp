/*
 * Builds the multipart upload form in two ways that differ in how the archive is supplied: read
 * from a device during the transfer, or held as bytes in the part. Both start from the same form
 * with the module field. The returned form has no parent, so the caller must keep it until the
 * request has finished.
 */
#include "firmware/FocusFileUpload.h"

#include <QHttpMultiPart>
#include <QIODevice>

namespace {

QHttpMultiPart* focusFormWithModule()
{
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart module;
    module.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"module\""));
    module.setBody(QByteArrayLiteral("ota-focus-files"));
    form->append(module);
    return form;
}

QString focusFileDisposition(const QString& fileName)
{
    return QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(fileName);
}

} // namespace

QHttpMultiPart* FocusFileUpload::streamed(const QString& fileName, QIODevice* file)
{
    QHttpMultiPart* form = focusFormWithModule();
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, focusFileDisposition(fileName));
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/zip"));
    // The part keeps only the pointer and reads the device while sending, so the device must be
    // open and live as long as the form; the parent set next ties the two.
    part.setBodyDevice(file);
    file->setParent(form);
    form->append(part);
    return form;
}

QHttpMultiPart* FocusFileUpload::inMemory(const QString& fileName, const QByteArray& archive)
{
    QHttpMultiPart* form = focusFormWithModule();
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/zip"));
    part.setHeader(QNetworkRequest::ContentDispositionHeader, focusFileDisposition(fileName));
    part.setBody(archive);
    form->append(part);
    return form;
}
