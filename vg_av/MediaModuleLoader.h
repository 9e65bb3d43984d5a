#pragma once
// The media player comes in a module of its own (FFmpeg and its some eighty shared libraries with
// it), loaded the first time a video is to play rather than at every start.

namespace media {

// Loads the module and registers the player's QML types ("org.Vg.qml" 1.0: CMediaPlayer,
// CAudioOutput, CVideoOutput), once a process, on the GUI thread. False, with one warning in the
// log, when the module is missing or belongs to another build; the types are then not there.
bool loadPlayerTypes();

} // namespace media
