// terminal_state.cpp - the terminal front end's one record.
#include "platform/terminal/terminal_state.h"

TerminalState term;

void resetTerminalState() { term = TerminalState(); }
