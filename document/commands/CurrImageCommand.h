#pragma once
// Sets an image's processing settings together and reprocesses it.
#include <QUndoCommand>

class VgImage;

class CurrImageCommand : public QUndoCommand
{
public:
    // The sharpening amount is kept as the image has it.
    CurrImageCommand(VgImage* image, int show, int mode, int contrastRatio, int brightness, double grayscale,
                     int sharpness, bool invert, double dpiZoom);
    CurrImageCommand(VgImage* image, int show, int mode, int contrastRatio, int brightness, double grayscale,
                     int sharpness, int sharpnessAmount, bool invert, double dpiZoom);
    void undo() override;
    void redo() override;

private:
    struct Settings
    {
        int show = 0;
        int mode = 0;
        int contrastRatio = 0;
        int brightness = 0;
        double grayscale = 0;
        int sharpness = 0;        // the image's enhancedRadius
        int sharpnessAmount = 0;  // its enhancementQuantity
        bool invert = false;
        double dpiZoom = 0;
    };

    void apply(const Settings& settings);
    // The change signals after mode and show, then the picture is processed again.
    void announce();

    VgImage* image;
    Settings next;
    Settings previous;
};
