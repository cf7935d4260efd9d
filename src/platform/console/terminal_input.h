// terminal_input.h - keys from the real terminal, for the console.
#pragma once

int terminalReadKeyByte();
int terminalKeyWaiting();
