.pragma library
// Between the file URLs of choosers, drops and other instances and the local paths the program
// reads and writes.

function localPath(url) {
    const text = url.toString()
    return text.startsWith("file://") ? decodeURIComponent(text.substring(7)) : text
}

// The folder URL of a path or file URL; empty for one that names no folder (nothing typed yet,
// or a relative path).
function folderOf(pathOrUrl) {
    const path = localPath(pathOrUrl)
    const slash = path.lastIndexOf("/")
    if (!path.startsWith("/") || slash < 0)
        return ""
    const folder = slash === 0 ? "/" : path.substring(0, slash)
    return "file://" + folder.split("/").map(encodeURIComponent).join("/")
}
