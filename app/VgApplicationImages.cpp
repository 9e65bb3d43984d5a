// The image panels' commands: the processing settings of the current image (one undo step each),
// the engraving resolution and the minimum power of the current layer's images, and pictures
// the dialogs show.
#include "app/shell/LogPrefix.h"
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "device/DeviceCtl.h"
#include "document/DesignEnums.h"
#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"
#include "document/commands/CurrImageCommand.h"

#include <QImageReader>
#include <QUrl>
#include <QtDebug>
#include <cmath>

VgImage* VgApplication::getCurrImage() const
{
    // Only a selection of exactly one image counts. With nothing, several shapes or a single other
    // shape selected, the project's default image is meant, so the panel's commands then act on
    // that one.
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    if (selection.size() == 1) {
        if (auto* image = qobject_cast<VgImage*>(selection.first()))
            return image;
    }
    return d->project->getDefaultImage();
}

VgImage* VgApplication::getCurrImage0() const
{
    // The selection plays no part here: this is the image that updateDefaultImage fills.
    return d->project->getDefaultImage();
}

void VgApplication::updateDefaultImage(const QImage& image)
{
    const QSizeF area = d->deviceCtl->size();
    // The picture's size divides below and the area's size is divided, so a zero in either would
    // give an endless scale or one that squeezes the image to nothing.
    if (image.width() <= 0 || image.height() <= 0 || area.width() <= 0 || area.height() <= 0) {
        qWarning().noquote() << VG_LOG_PREFIX << "updateDefaultImage: no picture or no work area" << image.size()
                             << area;
        return;
    }
    VgImage* templateImage = d->project->getDefaultImage();
    templateImage->loadImage(image);
    templateImage->updateProcessedImage();
    templateImage->updateShowImage();
    // The bed photo covers the work area whatever resolution the picture declares.
    templateImage->setXScale(area.width() / image.width());
    // Each direction has its own factor, so the photo is stretched to fit, not cropped: 1600 by
    // 1000 pixels on an area of 400 by 300 give 0.25 across and 0.3 down.
    templateImage->setYScale(area.height() / image.height());
}

void VgApplication::setCurrImageAction(VgImage* image, int show, int mode, int contrastratio, int brightness,
                                       double grayscale, int sharpness, bool invert, double dpiZoom)
{
    if (!image)
        return;
    // The command takes the full set of settings, so the shorter forms below fill in what they do
    // not change from the image's present values. A setting added to the command has to be passed
    // on by each of them, or changing one value would disturb another.
    addNewCommand(
        new CurrImageCommand(image, show, mode, contrastratio, brightness, grayscale, sharpness, invert, dpiZoom));
}

void VgApplication::setCurrImageAction(int show, int mode)
{
    // The sharpness handed on is the image's enhanced radius, the same value the other forms read
    // back.
    if (VgImage* image = getCurrImage())
        setCurrImageAction(image, show, mode, image->getContrastRatio(), image->getBrightness(), image->getGrayscale(),
                           image->getEnhancedRadius(), image->getIsInvert(), image->getDpiZoom());
}

void VgApplication::setCurrImageAction(int contrastratio, int brightness, double grayscale, int sharpness)
{
    if (VgImage* image = getCurrImage())
        setCurrImageAction(image, image->getShow(), image->getMode(), contrastratio, brightness, grayscale, sharpness,
                           image->getIsInvert(), image->getDpiZoom());
}

void VgApplication::setCurrImageAction(int contrastratio, int brightness, double grayscale, int sharpness,
                                       int sharpnessAmount)
{
    // Builds its command directly, because the common form has no place for the sharpness amount.
    if (VgImage* image = getCurrImage())
        addNewCommand(new CurrImageCommand(image, image->getShow(), image->getMode(), contrastratio, brightness,
                                           grayscale, sharpness, sharpnessAmount, image->getIsInvert(),
                                           image->getDpiZoom()));
}

void VgApplication::setCurrImageAction(bool invert)
{
    if (VgImage* image = getCurrImage())
        setCurrImageAction(image, image->getShow(), image->getMode(), image->getContrastRatio(), image->getBrightness(),
                           image->getGrayscale(), image->getEnhancedRadius(), invert, image->getDpiZoom());
}

void VgApplication::setCurrImageDpi(double dpiValue)
{
    // The panel offers 1 to 1270; no picture is sized by a resolution of nothing.
    if (!std::isfinite(dpiValue) || dpiValue <= 0) {
        // The test for a finite number is needed beside the one for zero: NaN compares false with
        // everything and would pass as a resolution.
        qWarning().noquote() << VG_LOG_PREFIX << "image resolution refused:" << dpiValue;
        return;
    }
    // Works on the images of the current layer, whether selected or not, unlike
    // setCurrImageAction, which changes a single image.
    VgLayer* layer = d->project->getCurrLayer();
    if (!layer)
        return;
    for (VgShape* shape : d->project->getLayerShapes(layer)) {
        auto* image = qobject_cast<VgImage*>(shape);
        if (!image)
            continue;
        image->setDpiZoom(dpiValue);
        // No command is made, so an undo does not take the new resolution back; the document is
        // marked changed by hand. A layer without images leaves it unmarked.
        markChangedOutsideHistory();
        emit image->onDpiZoomChanged();
        // The processed picture is made before the shown one, the same order as in
        // updateDefaultImage and setMinPowerChanged.
        image->updateProcessedImage();
        image->updateShowImage();
    }
}

void VgApplication::updateCurrImageDpi()
{
    VgLayer* layer = d->project->getCurrLayer();
    // The interval is a divisor below, so zero must not get through. An interval of 0.1 mm gives
    // 254 lines per inch, and 0.05 mm gives 508.
    if (!layer || layer->getFillInterval() <= 0) {
        qWarning().noquote() << VG_LOG_PREFIX << "no fill interval to take the image resolution from";
        return;
    }
    // Lines per inch of the layer's fill.
    setCurrImageDpi(25.4 / layer->getFillInterval());
}

bool VgApplication::setMinPowerChanged(int value)
{
    VgLayer* layer = d->project->getCurrLayer();
    // Power is set per layer in the current layer only, and only while that layer is in Image
    // mode; otherwise nothing is touched.
    if (!layer || layer->getMode() != VgLayer::Image)
        return false;
    for (VgShape* shape : d->project->getShapes()) {
        if (shape->getLayer() != layer)
            continue;
        auto* image = qobject_cast<VgImage*>(shape);
        if (!image)
            break;
        // Only processed grayscale pictures have a power range.
        if (image->getShow() == vg::design::ProcessedPicture && image->getMode() == vg::design::Grayscale) {
            image->setMinPower(value);
            // As with the resolution, this is no undo step. The mark is set only once an image has
            // taken the value, so a call that meets no processed grayscale picture leaves the
            // document as it was.
            markChangedOutsideHistory();
            emit image->onMinPowerChanged();
            image->updateProcessedImage();
            image->updateShowImage();
        }
    }
    return false;
}

QVariant VgApplication::getImage(const QString& preview) const
{
    // Both a file URL and a plain path are accepted. A path such as C:/a.png parses as a URL with
    // the scheme "c", which is not a local file, so the text is then used as it came.
    const QUrl url(preview, QUrl::TolerantMode);
    QImageReader reader(url.isLocalFile() ? url.toLocalFile() : preview);
    const QImage picture = reader.read();
    // A missing file and one that cannot be decoded both end here; the caller gets an invalid
    // QVariant to test for, and the reason goes to the log only.
    if (picture.isNull()) {
        qDebug().noquote() << VG_LOG_PREFIX << "getImage: cannot read" << preview << reader.errorString();
        return {};
    }
    return QVariant(picture);
}
