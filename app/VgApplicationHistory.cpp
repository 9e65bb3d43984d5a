// Undo and redo as the menu and the shortcuts call them: the stack steps, then everything that
// shows its state follows.
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "canvas/VgCanvas.h"

void VgApplication::undo()
{
    d->undoStack->undo();
    // The copies may name a layer the step just took out.
    keepCopies({});
    refreshUndoEnable();
    refreshSelectionView();
    if (d->canvas)
        d->canvas->reset();
}

void VgApplication::redo()
{
    d->undoStack->redo();
    refreshUndoEnable();
    refreshSelectionView();
}
