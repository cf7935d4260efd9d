// settings.cpp - the one options record and its defaults.
#include "model/settings.h"

#include <cstdio>

Settings settings = DEFAULT_SETTINGS;

void resetSettings() { settings = DEFAULT_SETTINGS; }

void setSavedDefaults() {
  settings.printerType = DEFAULT_SETTINGS.printerType;
  settings.printerPort = DEFAULT_SETTINGS.printerPort;
  settings.graphInColor = DEFAULT_SETTINGS.graphInColor;
  settings.useDoubleBuffering = DEFAULT_SETTINGS.useDoubleBuffering;
  settings.angleStep = DEFAULT_SETTINGS.angleStep;
}

const char *portLabel(int port) {
  static char labels[PORT_COUNT][8];
  if (port < 0 || port >= PORT_COUNT) return "";
  if (!labels[port][0]) std::snprintf(labels[port], sizeof labels[port], "%s:", portName(port));
  return labels[port];
}
