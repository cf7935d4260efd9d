// quit.cpp - the Quit command: offers to save changed graphs, then gives the
// console back as it was found and ends the program with status 0. When the
// save fails the program goes on, so no changes are lost unasked. The
// question can be answered on a terminal too small for the screen (its
// notice shows it); Ctrl-C there is Esc.
#include "app/app.h"
#include "model/model_state.h"
#include "model/records.h"
#include "platform/console/bios.h"
#include "platform/console/frontend.h"
#include "tui/tui.h"

namespace {
constexpr char SAVE_QUESTION[] = "Save changes before exiting? (y/n)";
}

void quitProgram() {
  if (modelState.graphTable.modified) {
    Window dialog = openDialog(38, 8, 2);
    moveCursor(3, 3);
    consolePrint("%s", SAVE_QUESTION);
    hideCursor(ATTR_HIDDEN_RED);
    setUrgentQuestion(SAVE_QUESTION, "yYnN");
    int key;
    do {
      key = readKey();
    } while (key != 'y' && key != 'Y' && key != 'n' && key != 'N' && key != KEY_ESC);
    setUrgentQuestion(nullptr, nullptr);
    takeQuitRequest();  // a Ctrl-C here only closes the question
    closeWindow(dialog);
    if (key == KEY_ESC) return;
    if (key == 'y' || key == 'Y') {
      saveGraphsCommand();
      // A save that failed has said so; ending now would throw the user's
      // changes away, so stay in the program (Quit and 'n' still leave).
      if (modelState.graphTable.modified) return;
    }
  }
  setTextMode(appState.SavedTextInfo.currentMode);
  if (appState.savedScreen)
    restoreCells(appState.SavedTextInfo.winLeft, appState.SavedTextInfo.winTop, appState.SavedTextInfo.winRight,
                 appState.SavedTextInfo.winBottom, appState.savedScreen);
  setWindow(appState.SavedTextInfo.winLeft, appState.SavedTextInfo.winTop, appState.SavedTextInfo.winRight,
            appState.SavedTextInfo.winBottom);
  moveCursor(appState.SavedTextInfo.curX, appState.SavedTextInfo.curY);
  setAttribute(appState.SavedTextInfo.attribute);
  writeKeyboardFlags(appState.savedKeyboardFlags);
  platformExit(0);
}
