// terminal_input.h - keys from the real terminal, for the console.
#pragma once

int terminalReadKeyByte();
int terminalKeyWaiting();
// The next code already received, or -1; polls the terminal without
// presenting the screen (no frame-rate wait).
int terminalPeekKeyByte();
