// web_host.h - what the web front end asks of the page around it (the
// JavaScript of web/page.js, or Node.js for the program run by the tests):
// showing a picture, waiting for an event while the browser goes on, and
// encoding a picture as PNG with the host's own encoder.
#pragma once
#include <cstdint>
#include <string>

// 1 when a page is there to show the program (web/page.js set it up), 0
// when the program runs without one (under Node.js).
int hostHasPage();
// Shows width x height pixels, 4 bytes each (red, green, blue, 255), row by row.
void hostShowImage(const uint8_t *rgba, int width, int height);
// Gives the browser its turn until the page passes an event on (wakes the
// program) or timeoutMs have passed (-1: no time limit). The first wait
// tells the page the program is ready.
void hostWaitForEvent(int timeoutMs);
// Gives the browser its turn for at least ms milliseconds.
void hostSleep(int ms);
// The host's monotonic clock in milliseconds.
double hostNowMs();
// The pixels (as for hostShowImage) as a PNG file's bytes; 1 on success.
int hostEncodePng(const uint8_t *rgba, int width, int height, std::string *png);
