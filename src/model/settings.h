// settings.h - the options record: printer type and port, colour, double
// buffering and angle step (kept in setup.dat between runs) and the serial
// parameters of a COM port (kept for the run only).
#pragma once
#include <cstdint>

#include "model/settings_record.h"

// Restores settings to DEFAULT_SETTINGS (start-up and test fixtures).
void resetSettings();
// Puts the five saved options back to their defaults, leaving the serial
// parameters as they are.
void setSavedDefaults();
// The name of port 0..5 as the options show it: "LPT1:" .. "COM4:".
const char *portLabel(int port);
