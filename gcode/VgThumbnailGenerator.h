#pragma once
// Renders a project's shapes into the small and the big preview picture of a cloud upload.
#include <QByteArray>
#include <QObject>
#include <QRectF>
#include <QSize>

class WkProject;

class VgThumbnailGenerator : public QObject
{
    Q_OBJECT
public:
    explicit VgThumbnailGenerator(QObject* parent = nullptr);

    // Both pictures as PNG data: the content rectangle scaled to fit each size without
    // distortion, at the top-left corner. False without a project or when an encoding is empty.
    bool generate(WkProject* project, const QRectF& contentRect, const QSize& smallSize, const QSize& bigSize,
                  QByteArray& smallImage, QByteArray& bigImage);
};
