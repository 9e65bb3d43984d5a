#pragma once
// The machine profiles' part of the settings file, kept by the profile controller: stored
// profiles are merged into the controller's list at load, and its list is written at save.
#include "app/shell/SystemConfigFile.h"

class DeviceCtl;

SystemConfigFile::ProfileSection deviceProfilesSection(DeviceCtl* controller);
