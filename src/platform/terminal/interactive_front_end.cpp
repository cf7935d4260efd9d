// interactive_front_end.cpp - in this build a person uses the terminal.
#include "platform/console/interactive_front_end.h"

#include "platform/terminal/terminal.h"

FrontEnd &interactiveFrontEnd() { return terminalFrontEnd(); }
