#pragma once

// Set by the "gc" option before the QML engine starts; never reset.
extern bool factoryMode;
