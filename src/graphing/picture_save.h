// picture_save.h - graphing mode's `s` key: the picture as it stands saved
// as NAME-AZ-EL.png and NAME-AZ-EL.svg in the current directory.
#pragma once
#include <string>

// The file name stem for the current graph and view: the graph's name with
// characters unsafe in file names made '_', its azimuth and elevation, and
// -2, -3 .. when a .png or .svg of that stem exists already.
std::string pictureStem();
// Saves both files. Returns 1 with *stem set, or 0 with *error set.
int saveCurrentPicture(std::string *stem, std::string *error);
// The `s` key: saves and shows the file name (or what went wrong) on the
// picture for a moment; the caller draws the picture again afterwards.
void savePictureCommand();
