/*
 * Keeps two complete value snapshots of a text's settings, so either state can be applied without
 * reading the current one.
 */
#pragma once
// Changes a text's font, size and spacing together, and builds its outline again.
#include <QFont>
#include <QUndoCommand>

class VgText;

class VgTextSettingsCommand : public QUndoCommand
{
public:
    struct Settings
    {
        QFont font;
        double letterSpace = 0;
        double lineSpace = 0;

        static Settings of(const VgText* text);
        void applyTo(VgText* text) const;
        // Spacings compare exactly, so a difference from rounding alone counts as a change.
        bool operator==(const Settings& other) const
        {
            return font == other.font && letterSpace == other.letterSpace && lineSpace == other.lineSpace;
        }
    };

    VgTextSettingsCommand(VgText* text, const Settings& before, const Settings& after);
    void undo() override;
    void redo() override;

private:
    // Not deleted by this command.
    VgText* text;
    Settings before;
    Settings after;
};
