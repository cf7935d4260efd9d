// preview.h - the print preview: reads the byte stream the band writers send
// (a .prn file) as the printer would and gives back each page as a picture
// of its dots, to be written as PNG. The meshview-preview program.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/command_line/option_table.h"

// Printer families the preview knows.
constexpr int PREVIEW_UNKNOWN_PRINTER = 0;
constexpr int PREVIEW_9_PIN = 9;
constexpr int PREVIEW_24_PIN = 24;

// One printed page: a pixel for each place a dot can land, row by row, with
// the page's size on paper.
struct PreviewPage {
  int width, height;          // pixels
  double widthInches;         // the 8-inch line
  double heightInches;        // from the top of the page to where the paper stopped
  std::vector<uint8_t> dots;  // width x height: 1 where a dot was printed
};

// Interprets a printer stream: ESC 3, ESC A, ESC J, ESC * in modes 0, 3, 39
// and 40, the line end after a full 8-inch line, ESC ESC FF (and CR, LF,
// FF). `printer` is PREVIEW_9_PIN, PREVIEW_24_PIN, or PREVIEW_UNKNOWN_PRINTER
// to take it from the first command that only one family's driver sends
// (ESC 3 or mode 3: 9-pin; ESC A or modes 39 and 40: 24-pin); *printer tells
// which it was. Returns 1 with every page, or 0 with the message of what
// stopped it (naming its byte offset) and the pages up to that point, an
// unfinished last page included.
int previewStream(const std::string &bytes, int *printer, std::vector<PreviewPage> *pages, std::string *error);

// Writes a page as a grey PNG picture, black dots on white: one pixel a dot
// when width is 0, else scaled to that width with the page's proportions on
// paper. Returns 1 on success.
int writePreviewPng(const PreviewPage &page, int width, const char *path);

// The meshview-preview program: command line, files, messages; its exit
// status: 0, 1 when the stream stops early or a file cannot be read or
// written (the system's reason on standard error), 2 a bad command line.
int previewMain(int argc, char **argv);
// Its options, in the order --help lists them, and the text of --help.
std::span<const CommandOption> previewOptionTable();
std::string previewHelp();
