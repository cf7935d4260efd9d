// preview.cpp - the print preview: follows a printer stream command by
// command as a Star 9-pin or 24-pin printer would, puts every dot on its page
// at its place on paper, and writes the pages as PNG pictures.
#include "print/preview.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <utility>

#include "platform/command_line/option_table.h"
#include "platform/files/read_file.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_braille.h"
#include "meshview_version.h"

namespace {
// Both units are fine enough to make every distance used here a whole number: columns 1/60, 1/180,
// 1/240 and 1/360 inch apart are 12, 4, 3 and 2 units, and vertical steps of 1/216 and 1/180 inch
// are 5 and 6. Positions therefore add up without rounding, which the common divisors of a page
// rely on.
constexpr int H_UNITS = 720;             // horizontal positions, 1/720 inch
constexpr int V_UNITS = 1080;            // vertical positions, 1/1080 inch
constexpr int LINE_UNITS = 8 * H_UNITS;  // the 8-inch line
// 180 units, in force until ESC 3 or ESC A sets another spacing.
constexpr int DEFAULT_LINE_SPACING = V_UNITS / 6;
constexpr int DEFAULT_H_PITCH = H_UNITS / 60;  // a page without images: 60 dots an inch
constexpr int DEFAULT_V_PITCH = V_UNITS / 60;

constexpr uint8_t ESC = 0x1B, CR = 0x0D, LF = 0x0A, FF = 0x0C;

// A bit-image mode on one printer family.
struct ImageMode {
  int printer;         // PREVIEW_9_PIN or PREVIEW_24_PIN
  int mode;            // the m of ESC * m
  int bytesPerColumn;  // 1: 8 dots; 3: 24 dots
  int columnUnits;     // horizontal distance of columns
  int pinUnits;        // vertical distance of dots in a column
};
const ImageMode IMAGE_MODES[] = {
    {PREVIEW_9_PIN, 0, 1, 12, 15}, {PREVIEW_9_PIN, 3, 1, 3, 15},  {PREVIEW_24_PIN, 0, 1, 12, 18},
    {PREVIEW_24_PIN, 3, 1, 3, 18}, {PREVIEW_24_PIN, 39, 3, 4, 6}, {PREVIEW_24_PIN, 40, 3, 2, 6},
};

// Vertical units of one step of ESC 3 and ESC J (1/216 or 1/180 inch), and
// of ESC A (1/72 or 1/60 inch).
int fineStep(int printer) { return printer == PREVIEW_9_PIN ? 5 : 6; }
int coarseStep(int printer) { return printer == PREVIEW_9_PIN ? 15 : 18; }

// The state of one pass over a stream. It refers to the caller's bytes, page list and message
// instead of holding them, so these must outlive it. The command methods return 1 to go on and 0
// once fail has filled the message.
struct Printer {
  const std::string &in;
  size_t pos = 0;    // next byte to read
  int printer;       // family, or PREVIEW_UNKNOWN_PRINTER until a command tells
  int x = 0, y = 0;  // print head on the page
  int lineSpacing = DEFAULT_LINE_SPACING;
  std::vector<std::pair<int, int>> dots;  // dots of the page being printed
  // Zero means no image yet, and works as a start value because gcd(0, n) is n.
  int hPitch = 0, vPitch = 0;             // common divisors of the image positions on the page
  int used = 0;                           // the page has been printed on or moved
  std::vector<PreviewPage> *pages;
  std::string *error;

  Printer(const std::string &bytes, int family, std::vector<PreviewPage> *out, std::string *message)
      : in(bytes), printer(family), pages(out), error(message) {}

  // Returns 0 so that a command can leave with "return fail(..)". The offset counts from 0 and is
  // that of the command's first byte, not of the byte found wrong.
  int fail(size_t offset, const char *format, int value = 0) {
    char text[200];
    std::snprintf(text, sizeof text, format, value);
    *error = std::string(text) + " at byte " + std::to_string(offset);
    return 0;
  }

  // The family for a command only one of them sends, when not yet known.
  void learnPrinter(int family) {
    // A family given by the caller or learnt earlier stays, even when a later command belongs to
    // the other one.
    if (printer == PREVIEW_UNKNOWN_PRINTER) printer = family;
  }

  // Turns the collected dots into a grid with one pixel for each pitch step, then resets the page.
  // Line spacing and printer family carry over to the next page.
  void finishPage() {
    PreviewPage page;
    int hp = hPitch ? hPitch : DEFAULT_H_PITCH, vp = vPitch ? vPitch : DEFAULT_V_PITCH;
    int bottom = y;
    // The page reaches at least one pitch below its lowest dot, which keeps that dot's row inside
    // the height computed next.
    for (const auto &dot : dots) bottom = std::max(bottom, dot.second + vp);
    page.width = (LINE_UNITS + hp - 1) / hp;
    page.height = (bottom + vp - 1) / vp;
    page.widthInches = double(LINE_UNITS) / H_UNITS;
    page.heightInches = double(bottom) / V_UNITS;
    page.dots.assign(static_cast<size_t>(page.width) * static_cast<size_t>(page.height), 0);
    // Both divisions are exact, since each pitch divides the position of every dot on the page.
    // Dots printed twice in one place just set the same pixel again.
    for (const auto &dot : dots) page.dots[static_cast<size_t>(dot.second / vp) * page.width + dot.first / hp] = 1;
    pages->push_back(std::move(page));
    dots.clear();
    x = y = hPitch = vPitch = used = 0;
  }

  // The column is left alone; a caller that also wants the head at the left edge sets x itself.
  void lineFeed() {
    y += lineSpacing;
    used = 1;
  }

  // ESC * m nL nH and its data, from the byte after ESC.
  int bitImage(size_t start) {
    if (pos + 3 > in.size()) return fail(start, "the stream ends inside the bit image");
    int m = static_cast<uint8_t>(in[pos]);
    // The low byte comes first: 224 and 1 make 224 + 256 = 480 columns.
    int columns = static_cast<uint8_t>(in[pos + 1]) + 256 * static_cast<uint8_t>(in[pos + 2]);
    pos += 3;
    // Mode 0 exists in both families, so it teaches nothing and needs the family to be known
    // already.
    if (m == 3) learnPrinter(PREVIEW_9_PIN);
    if (m == 39 || m == 40) learnPrinter(PREVIEW_24_PIN);
    if (printer == PREVIEW_UNKNOWN_PRINTER)
      return fail(start, "ESC * %d does not say which printer it is for (give --printer 9 or 24)", m);
    const ImageMode *im = nullptr;
    for (const ImageMode &candidate : IMAGE_MODES)
      if (candidate.printer == printer && candidate.mode == m) im = &candidate;
    if (!im) return fail(start, "ESC * %d is not a bit-image mode of this printer", m);
    size_t length = static_cast<size_t>(columns) * im->bytesPerColumn;
    // This check and the next come before any dot is placed, so a refused image leaves the page as
    // it was. The width check also keeps each dot's column inside the page's pixel row.
    if (pos + length > in.size()) return fail(start, "the stream ends inside the bit image");
    if (x + columns * im->columnUnits > LINE_UNITS) return fail(start, "the bit image runs past the 8-inch line");
    hPitch = std::gcd(std::gcd(hPitch, im->columnUnits), x);
    // The start position counts as well as the pin distance. Three 9-pin passes at y = 0, 5 and 10
    // with pins 15 apart give 15, then 5, then 5, so their interleaved dots fall on separate rows.
    vPitch = std::gcd(std::gcd(vPitch, im->pinUnits), y);
    int pins = 8 * im->bytesPerColumn;
    for (int c = 0; c < columns; c++, x += im->columnUnits) {
      for (int pin = 0; pin < pins; pin++) {
        // The first byte of a column holds its upper eight dots, the highest bit on top. Pin 13 of
        // a 24-dot column is in byte 1 under mask 0x04, 13 * 6 = 78 units below the head.
        uint8_t byte = static_cast<uint8_t>(in[pos + static_cast<size_t>(c * im->bytesPerColumn + pin / 8)]);
        if (byte & (0x80 >> (pin % 8))) dots.emplace_back(x, y + pin * im->pinUnits);
      }
    }
    pos += length;
    used = 1;
    // 480 columns of 12 units fill the 5760 exactly. On the 9-pin printer with a line spacing of
    // 5, this feed and an ESC J 23 (115 units) add up to 120, the height of eight pins.
    if (x == LINE_UNITS) {  // a full line ends by itself
      x = 0;
      lineFeed();
    }
    return 1;
  }

  // An ESC command, from the byte after ESC.
  int escape(size_t start) {
    if (pos >= in.size()) return fail(start, "the stream ends inside an ESC command");
    uint8_t c = static_cast<uint8_t>(in[pos++]);
    if (c == '*') return bitImage(start);
    if (c == ESC) {
      // The third byte is looked at before it is consumed; the sequence then ends the page just as
      // a lone FF does.
      if (pos >= in.size() || in[pos] != FF) return fail(start, "unknown command 1B 1B");
      pos++;
      finishPage();
      return 1;
    }
    if (c != '3' && c != 'A' && c != 'J') return fail(start, "unknown command 1B %02X", c);
    if (pos >= in.size()) return fail(start, "the stream ends inside an ESC command");
    int n = static_cast<uint8_t>(in[pos++]);
    // The family must be settled before the steps below are computed, because fineStep and
    // coarseStep take anything but 9-pin as 24-pin. Only ESC J can still find it unknown here.
    if (c == '3') learnPrinter(PREVIEW_9_PIN);
    if (c == 'A') learnPrinter(PREVIEW_24_PIN);
    if (printer == PREVIEW_UNKNOWN_PRINTER)
      return fail(start, "ESC J does not say which printer it is for (give --printer 9 or 24)");
    if (c == '3') lineSpacing = n * fineStep(printer);
    if (c == 'A') lineSpacing = n * coarseStep(printer);
    // The paper moves at once, while the column and the line spacing stay as they are.
    if (c == 'J') y += n * fineStep(printer), used = 1;
    return 1;
  }

  // Reads one command at a time until the bytes run out or one fails.
  int run() {
    while (pos < in.size()) {
      size_t start = pos;
      uint8_t c = static_cast<uint8_t>(in[pos++]);
      int ok = 1;
      if (c == ESC)
        ok = escape(start);
      else if (c == CR)
        x = 0;
      else if (c == LF)
        lineFeed();
      else if (c == FF)
        finishPage();
      else
        ok = fail(start, "unknown byte %02X", c);
      if (!ok) break;
    }
    // Also runs after a failure, so the dots printed before it are kept as a last page. A page
    // already ended by FF leaves nothing set here and adds no empty one.
    if (used || !dots.empty()) finishPage();
    return error->empty() ? 1 : 0;
  }
};
}  // namespace

int previewStream(const std::string &bytes, int *printer, std::vector<PreviewPage> *pages, std::string *error) {
  pages->clear();
  // run judges success by this text being empty, so an old message would turn a good stream into a
  // failure.
  error->clear();
  Printer p(bytes, *printer, pages, error);
  int ok = p.run();
  *printer = p.printer;
  return ok;
}

namespace {
// The height of a page's picture `width` pixels across, in its proportions on paper.
int scaledHeight(const PreviewPage &page, int width) {
  // Inches are used because dots need not be square: 9-pin high quality has 240 an inch across and
  // 216 down. A page 11 inches long at 800 pixels across becomes 1100 high.
  return std::max(1, static_cast<int>(width * page.heightInches / page.widthInches + 0.5));
}
}  // namespace

int writePreviewPng(const PreviewPage &page, int width, const char *path) {
  int outWidth = page.width, outHeight = page.height;
  // A copy, since the values are inverted below and the page must stay unchanged.
  std::vector<uint8_t> pixels = page.dots;
  if (width > 0) {
    outWidth = width;
    outHeight = scaledHeight(page, width);
    pixels.assign(static_cast<size_t>(outWidth) * static_cast<size_t>(outHeight), 0);
    scalePage(page.dots.data(), page.width, page.height, pixels.data(), outWidth, outHeight);
  }
  for (uint8_t &p : pixels) p = p ? 0 : 255;  // black dots on white paper
  // libpng's simplified interface needs the structure zeroed and its version set before the call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(outWidth);
  image.height = static_cast<png_uint_32>(outHeight);
  image.format = PNG_FORMAT_GRAY;
  // The row stride of 0 tells libpng that the rows follow each other without padding.
  int done = png_image_write_to_file(&image, path, 0, pixels.data(), 0, nullptr);
  png_image_free(&image);
  return done ? 1 : 0;
}

namespace {
const char PROGRAM[] = "meshview-preview";

enum PreviewOptionId { OPT_PRINTER, OPT_WIDTH, OPT_OUT, OPT_HELP, OPT_VERSION };

const char *const PRINTER_PINS[] = {"9", "24", nullptr};
const int PRINTER_FAMILIES[] = {PREVIEW_9_PIN, PREVIEW_24_PIN};  // ORDER PRINTER_PINS

const CommandOption OPTIONS[] = {
    {OPT_PRINTER, "--printer", OptionValue::Choice, nullptr, PRINTER_PINS, 0, 0,
     "the printer the bytes are for (default: from the stream)"},
    {OPT_WIDTH, "--width", OptionValue::Number, "N", nullptr, 1, 100000,
     "scale each page to N pixels across, keeping its proportions"},
    {OPT_OUT, "--out", OptionValue::Text, "PREFIX", nullptr, 0, 0,
     "names of the pictures (default: FILE without .prn)"},
    {OPT_HELP, "--help", OptionValue::None, nullptr, nullptr, 0, 0, "show this text"},
    {OPT_VERSION, "--version", OptionValue::None, nullptr, nullptr, 0, 0, "show the version"},
};

const char HELP_HEAD[] =
    "Usage: meshview-preview [options] FILE\n"
    "Writes each page printed into FILE (the bytes Meshview sent to a printer\n"
    "port, such as lpt1.prn) as PREFIX-1.png, PREFIX-2.png, ..: black dots on\n"
    "white, one pixel a dot, or scaled to N pixels across.\n"
    "\n";

}  // namespace

std::span<const CommandOption> previewOptionTable() { return OPTIONS; }

std::string previewHelp() { return HELP_HEAD + optionHelp(OPTIONS); }

int previewMain(int argc, char **argv) {
  int printer = PREVIEW_UNKNOWN_PRINTER, width = 0;
  std::string prefix, error;
  CommandLine line;
  if (!readCommandLine(argc, argv, OPTIONS, &line, &error)) return reportUsageError(PROGRAM, error);
  // Settings are taken in order, so a later one replaces an earlier one. Help and version return
  // before the operands are checked, and so work without a file.
  for (const GivenOption &given : line.options) switch (given.option->id) {
      case OPT_HELP: std::fputs(previewHelp().c_str(), stdout); return 0;
      case OPT_VERSION: std::printf("%s (%s)\n", PROGRAM, MESHVIEW_VERSION_LINE); return 0;
      // The choice is an index shared by both arrays: 0 for "9", 1 for "24".
      case OPT_PRINTER: printer = PRINTER_FAMILIES[given.choice]; break;
      case OPT_WIDTH: width = static_cast<int>(given.number); break;
      case OPT_OUT: prefix = given.text; break;
    }
  if (line.operands.empty()) return reportUsageError(PROGRAM, "no file given");
  if (line.operands.size() > 1)
    return reportUsageError(PROGRAM, std::string("unexpected argument ") + line.operands[1]);
  std::string path = line.operands[0], bytes;
  if (!readUserFile(path.c_str(), SIZE_MAX, &bytes, &error)) {
    std::fprintf(stderr, "%s: %s\n", PROGRAM, error.c_str());
    return 1;
  }
  if (prefix.empty()) {
    prefix = path;
    // lpt1.prn gives lpt1-1.png and so on. A file named just .prn keeps its name, as the prefix
    // would otherwise be empty.
    if (prefix.size() > 4 && prefix.compare(prefix.size() - 4, 4, ".prn") == 0) prefix.resize(prefix.size() - 4);
  }
  std::vector<PreviewPage> pages;
  int ok = previewStream(bytes, &printer, &pages, &error);
  int status = 0;
  // The pages read before the error are still written below; only the exit status remembers it.
  if (!ok) {
    std::fprintf(stderr, "%s: %s: %s\n", PROGRAM, path.c_str(), error.c_str());
    status = 1;
  }
  if (pages.empty()) std::printf("%s: no page printed\n", path.c_str());
  for (size_t k = 0; k < pages.size(); k++) {
    std::string name = prefix + "-" + std::to_string(k + 1) + ".png";
    // Cleared so that a failure which sets no errno is not reported with the reason of an earlier
    // call.
    errno = 0;
    if (!writePreviewPng(pages[k], width, name.c_str())) {
      std::fprintf(stderr, "%s: %s: %s\n", PROGRAM, name.c_str(), errno ? std::strerror(errno) : "cannot write");
      // The first picture that cannot be written ends the program; pictures already written stay.
      return 1;
    }
    const PreviewPage &page = pages[k];
    std::printf("%s: page of %d x %d dots, %.2f x %.2f inches (%d-pin printer)", name.c_str(), page.width, page.height,
                page.widthInches, page.heightInches, printer);
    if (width > 0) std::printf(", picture %d x %d", width, scaledHeight(page, width));
    std::printf("\n");
  }
  return status;
}
