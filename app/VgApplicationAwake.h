#pragma once
// The computer stays awake while the current engraver is connected: the application's
// disableSleep while its status is any connected one (a focus run included), enableSleep once it
// is disconnected or replaced by one that is not connected.
class DeviceCtl;
class VgApplication;

void keepAwakeWhileConnected(VgApplication* application, DeviceCtl* deviceCtl);
