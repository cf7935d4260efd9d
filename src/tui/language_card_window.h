// language_card_window.h - the formula language's card on the screen, which
// F1 opens from a field that asks for it.
#pragma once

// Shows the card in a window over the screen, a page at a time when it is
// longer than the window (PgDn and PgUp turn the pages), until any other
// key, which is swallowed. The screen, and the console's window, cursor and
// attribute, are then as they were. Does nothing when no memory is left to
// save the screen under the window.
void showLanguageCard();
