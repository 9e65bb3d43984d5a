#pragma once
// The calls the sleep module (SleepInhibitorModule.cpp) hands its loader (SleepInhibitor.cpp). Both
// are built from this header; the version turns away a module left over from another build.
#include <QString>

// One inhibitor's hold on the desktop's screen saver, made and ended by the module.
struct ScreenSaverInhibition;

struct SleepInhibitorTable
{
    int version;
    // An empty address: the session bus, connected at the first inhibit.
    ScreenSaverInhibition* (*create)(const QString& reason, const QString& busAddress);
    void (*inhibit)(ScreenSaverInhibition* inhibition);
    void (*release)(ScreenSaverInhibition* inhibition);
    bool (*isInhibited)(const ScreenSaverInhibition* inhibition);
    // Releases first; an answer still due is handled after it.
    void (*destroy)(ScreenSaverInhibition* inhibition);
};

constexpr int sleepInhibitorTableVersion = 1;
// The module's one exported function, extern "C": const SleepInhibitorTable* scorvaneSleepInhibitorTable().
constexpr const char* sleepInhibitorTableSymbol = "scorvaneSleepInhibitorTable";
