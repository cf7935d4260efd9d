// web_keys.h - keys as the browser names them (KeyboardEvent.key) turned
// into the program's key codes (platform/console/keys.h).
#pragma once

// The key code of a key the page reports: name is KeyboardEvent.key ("a",
// "Enter", "ArrowUp", "F1", ...), ctrl whether Control was held. -1 for a
// key the program has no code for (Shift alone, say). Codes of 0x80 and over
// are extended keys (0 then the scan code to the reader).
int webKeyCode(const char *name, bool ctrl);
