// preview_main.cpp - meshview-preview: turns the bytes Meshview sent to a printer
// port (a .prn file) into one PNG picture per printed page.
#include "print/preview.h"

int main(int argc, char **argv) { return previewMain(argc, argv); }
