// saved_block.h - the SavedBlock handle: a heap block of screen cells saved
// under a pop-up window (character then attribute, row by row).
#pragma once
#include <cstdint>

using SavedBlock = uint8_t *;
