// console_state.cpp - the console's one record.
#include "platform/console/console_state.h"

ConsoleState con;
