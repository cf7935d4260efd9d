// port_dialog.cpp - the printer port dialog: the port list and, for a COM
// port, the serial parameters one list after another. Esc in the port list
// changes nothing; Esc in a serial list picks that list's fallback entry.
#include "model/model_state.h"
#include "model/settings.h"
#include "options/options.h"
#include "platform/console/console.h"
#include "tui/choice_list.h"
#include "tui/tui.h"

namespace {
const char *const BAUD_RATES[8] = {"   110", "   150", "   300", "   600", "  1200", "  2400", "  4800", "  9600"};
const char *const PARITIES[3] = {"None", "Odd ", "Even"};
const char *const STOP_BITS[2] = {"1", "2"};
const char *const DATA_BITS[2] = {"7", "8"};

// The entry chosen from the list, or onEsc when Esc is pressed.
int16_t chooseOr(const char *title, int count, const char *const *items, int onEsc) {
  int chosen = chooseFromList(title, count, items);
  return static_cast<int16_t>(chosen == CHOICE_ESC ? onEsc : chosen);
}
}  // namespace

void choosePort() {
  const char *labels[PORT_COUNT];
  for (int k = 0; k < PORT_COUNT; k++) labels[k] = portLabel(k);
  int port = chooseFromList("Port:", PORT_COUNT, labels);
  if (port != CHOICE_ESC) {
    modelState.settings.printerPort = static_cast<int16_t>(port);
    if (port >= FIRST_COM_PORT) {
      modelState.settings.baudRate = chooseOr("Baud Rate:", 8, BAUD_RATES, BAUD_ON_ESC);
      modelState.settings.parity = chooseOr("Parity:", 3, PARITIES, PARITY_ON_ESC);
      modelState.settings.stopBits = chooseOr("Stop Bits:", 2, STOP_BITS, STOP_BITS_ON_ESC);
      modelState.settings.dataBits = chooseOr("Data Bits:", 2, DATA_BITS, DATA_BITS_ON_ESC);
    }
  }
  setWindow(OPTIONS_LEFT, OPTIONS_TOP, OPTIONS_RIGHT, OPTIONS_BOTTOM - 1);
  setAttribute(ATTR_DIALOG);
}
