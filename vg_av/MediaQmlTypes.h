#pragma once
// Registers the media player's QML types (CMediaPlayer, CAudioOutput, CVideoOutput) in
// "org.Vg.qml" 1.0.
void registerMediaQmlTypes();
