#pragma once
// Makes the capture source of a kind: 0 a camera attached to the computer, 1 the engraver's own
// camera; null for any other kind.
class QObject;
class VGImageCaptureBase;

VGImageCaptureBase* createCapture(int type, QObject* parent);
