// gif_frames.h - GIFs read back with giflib and played as a viewer plays
// them: each frame drawn over the picture so far at its own place, its
// transparent pixels leaving what was there. Pictures come out as palette
// indexes, or as RGB through the colour map.
#pragma once
#include <gif_lib.h>

#include <cstdint>
#include <string>
#include <vector>

struct PlayedGif {
  bool read = false;  // false when giflib could not read the file
  int width = 0, height = 0, background = 0;
  std::vector<GifColorType> colours;         // the global colour map
  std::vector<std::vector<uint8_t>> frames;  // the whole picture after each frame
  std::vector<int> delays;                   // hundredths of a second, per frame

  std::vector<uint8_t> rgb(size_t frame) const {
    std::vector<uint8_t> out;
    for (uint8_t index : frames[frame])
      out.insert(out.end(), {colours[index].Red, colours[index].Green, colours[index].Blue});
    return out;
  }
};

inline PlayedGif playGif(const std::string &path) {
  PlayedGif played;
  int error = 0;
  GifFileType *gif = DGifOpenFileName(path.c_str(), &error);
  if (!gif) return played;
  if (DGifSlurp(gif) == GIF_OK && gif->SColorMap) {
    played.read = true;
    played.width = gif->SWidth;
    played.height = gif->SHeight;
    played.background = gif->SBackGroundColor;
    played.colours.assign(gif->SColorMap->Colors, gif->SColorMap->Colors + gif->SColorMap->ColorCount);
    std::vector<uint8_t> screen(static_cast<size_t>(gif->SWidth) * gif->SHeight,
                                static_cast<uint8_t>(played.background));
    for (int f = 0; f < gif->ImageCount; f++) {
      const SavedImage &image = gif->SavedImages[f];
      GraphicsControlBlock control{};
      control.TransparentColor = NO_TRANSPARENT_COLOR;
      DGifSavedExtensionToGCB(gif, f, &control);
      const GifImageDesc &d = image.ImageDesc;
      for (int y = 0; y < d.Height; y++)
        for (int x = 0; x < d.Width; x++) {
          int index = image.RasterBits[y * d.Width + x];
          if (index != control.TransparentColor && d.Left + x < played.width && d.Top + y < played.height)
            screen[static_cast<size_t>(d.Top + y) * played.width + d.Left + x] = static_cast<uint8_t>(index);
        }
      played.frames.push_back(screen);
      played.delays.push_back(control.DelayTime);
    }
  }
  DGifCloseFile(gif, &error);
  return played;
}
