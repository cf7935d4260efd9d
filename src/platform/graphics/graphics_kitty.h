// graphics_kitty.h - the kitty graphics protocol's commands for a picture.
#pragma once
#include <string>

// Base64 of bytes, with padding.
std::string base64Encode(const std::string &bytes);
// Kitty graphics protocol commands that show the PNG picture over cols x rows
// cells at the cursor, the payload in chunks of 4096 base64 characters.
std::string kittyImageCommands(const std::string &png, int cols, int rows);
// The command that deletes every kitty picture we placed.
const char *kittyDeleteCommand();
