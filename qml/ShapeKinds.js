.pragma library
// What the selection's kind allows, as the application names kinds ("Image", "Text", "VgGroup",
// "Invalid", ...).

// Nodes belong to one outline: a text or a group has none of its own to edit, and a picture's
// are traced first.
function nodesCanBeEdited(selectedCount, selectedType) {
    return selectedCount === 1 && ["Text", "VgGroup", "Invalid"].indexOf(selectedType) < 0
}
