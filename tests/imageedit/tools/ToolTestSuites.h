#pragma once
// The QtTest classes of the picture tools, run by one program.
#include <QObject>
#include <memory>

std::unique_ptr<QObject> makeImageEditToolTest();
std::unique_ptr<QObject> makeImageCropToolTest();
std::unique_ptr<QObject> makeEventForwarderTest();
