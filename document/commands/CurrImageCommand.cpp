/*
 * Swaps an image between two complete sets of processing settings. Both directions write the whole
 * set through apply, then emit the mode and show signals, and finish in announce, which emits the
 * rest and has the picture recomputed. Since the setters all run before these signals, a directly
 * connected slot reads the complete new set.
 */
#include "document/commands/CurrImageCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/VgImage.h"

#include <QDebug>

// Reads the enhancement quantity when the command is built, not at redo, so image must already be
// valid here.
CurrImageCommand::CurrImageCommand(VgImage* image, int show, int mode, int contrastRatio, int brightness,
                                   double grayscale, int sharpness, bool invert, double dpiZoom)
    : CurrImageCommand(image, show, mode, contrastRatio, brightness, grayscale, sharpness,
                       image->getEnhancementQuantity(), invert, dpiZoom)
{
}

// The braces fill Settings by position, so the argument order must follow its field order.
CurrImageCommand::CurrImageCommand(VgImage* image, int show, int mode, int contrastRatio, int brightness,
                                   double grayscale, int sharpness, int sharpnessAmount, bool invert, double dpiZoom)
    : image(image), next{show, mode, contrastRatio, brightness, grayscale, sharpness, sharpnessAmount, invert, dpiZoom}
{
    qInfo().noquote() << VG_LOG_PREFIX << "CurrImage";
}

void CurrImageCommand::apply(const Settings& settings)
{
    image->setShow(settings.show);
    image->setMode(settings.mode);
    image->setContrastRatio(settings.contrastRatio);
    image->setBrightness(settings.brightness);
    image->setGrayscale(settings.grayscale);
    image->setEnhancedRadius(settings.sharpness);
    image->setEnhancementQuantity(settings.sharpnessAmount);
    image->setIsInvert(settings.invert);
    image->setDpiZoom(settings.dpiZoom);
}

void CurrImageCommand::redo()
{
    // Taken anew at each redo, just before the change, so undo returns to what the image held
    // then. The getters must also keep the field order of Settings: two swapped ints would still
    // compile.
    previous = {image->getShow(),           image->getMode(),       image->getContrastRatio(),
                image->getBrightness(),      image->getGrayscale(),  image->getEnhancedRadius(),
                image->getEnhancementQuantity(), image->getIsInvert(), image->getDpiZoom()};
    apply(next);
    emit image->onModeChanged();
    emit image->onShowChanged();
    announce();
}

void CurrImageCommand::undo()
{
    apply(previous);
    emit image->onShowChanged();
    emit image->onModeChanged();
    announce();
}

void CurrImageCommand::announce()
{
    emit image->onEnhancedRadiusChanged();
    emit image->onEnhancementQuantityChanged();
    emit image->onContrastRatioChanged();
    emit image->onBrightnessChanged();
    emit image->onGrayscaleChanged();
    emit image->onDpiZoomChanged();
    emit image->onIsInvertChanged();
    // Both updates come last, once the settings are in place.
    image->updateProcessedImage();
    image->updateShowImage();
}
