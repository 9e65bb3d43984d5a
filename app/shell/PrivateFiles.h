#pragma once
// The program's own files are its user's alone: folders 0700, files 0600. Shared folders
// (the temporary folder) get a folder of this user's own inside them, checked before use.
#include <QString>

class QFileDevice;

namespace vg::util {

// Creates the folder and any missing parents, then leaves the folder to its owner alone (0700).
// False when it cannot be created.
bool makePrivateFolder(const QString& path);
// Owner read and write only (0600), for an open file (or a save file before its commit).
bool makeFilePrivate(QFileDevice& file);
// "<temporary folder>/scorvane-<uid>": this user's own folder there, created 0700. Empty when
// the name is taken by anything but a folder of this user (another user's folder, a link).
QString privateTempFolder();
// The folder for this user's sockets: XDG_RUNTIME_DIR when it is this user's own and closed
// to others, else privateTempFolder().
QString privateRuntimeFolder();

} // namespace vg::util
