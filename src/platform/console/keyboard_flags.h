// keyboard_flags.h - the bits of the BIOS keyboard-flags byte (bios.h) the
// program uses. Apart from bios.h so that the console's record can start the
// byte without including the BIOS services.
#pragma once
#include <cstdint>

// The Num Lock bit of the keyboard-flags byte.
constexpr uint8_t NUM_LOCK_FLAG = 0x20;
