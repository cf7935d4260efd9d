// settings.cpp - the one options record and its defaults.
#include "model/model_state.h"
#include "model/settings.h"

#include <cstdio>

void resetSettings() { modelState.settings = DEFAULT_SETTINGS; }

void setSavedDefaults() {
  // Copied field by field, since assigning the whole record as resetSettings does would also reset
  // the serial parameters.
  modelState.settings.printerType = DEFAULT_SETTINGS.printerType;
  modelState.settings.printerPort = DEFAULT_SETTINGS.printerPort;
  modelState.settings.graphInColor = DEFAULT_SETTINGS.graphInColor;
  modelState.settings.useDoubleBuffering = DEFAULT_SETTINGS.useDoubleBuffering;
  modelState.settings.angleStep = DEFAULT_SETTINGS.angleStep;
}

const char *portLabel(int port) {
  if (port < 0 || port >= PORT_COUNT) return "";
  char *label = modelState.portLabels[port];
  // An empty first character means the label is not made yet. Later calls return the same buffer,
  // so the pointer outlives the call.
  if (!label[0]) std::snprintf(label, sizeof modelState.portLabels[port], "%s:", portName(port));
  return label;
}
