// settings.h - the options record and the setup file. Chief header of the
// files subsystem.
#pragma once

// Reads setup.dat at start-up.
void loadSettings();
