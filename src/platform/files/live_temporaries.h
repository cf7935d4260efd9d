// live_temporaries.h - the named temporaries a save has made and not yet
// renamed: listed where a fatal signal's handler can remove them, named so
// that the next save can tell ours from a killed run and remove them.
#pragma once
#include <string>

// Lists the temporary name in directory dirFd (which must stay open until it
// is unlisted). Returns its slot, or -1 when every slot is taken (the
// temporary then goes unlisted).
int listTemporary(int dirFd, const std::string &name);
// Takes slot (from listTemporary; -1 is ignored) off the list.
void unlistTemporary(int slot);

// Unlinks every listed temporary. Async-signal-safe (unlinkat only): meant
// for the handler of a fatal signal, just before the program ends.
void removeLiveTemporaries();

// For a program that does not hold the terminal (a render): a signal that
// ends it first unlinks the listed temporaries, then ends it as it would
// have; a write past the file size limit fails with EFBIG instead.
void removeTemporariesOnEndingSignals();

// A fresh name for a temporary of this process: ".meshview-PID-XXXXXX",
// short enough for any directory that holds the target's name.
std::string temporaryName();

// Removes from directory dirFd the temporaries of ours that no running
// process owns any more: regular files of ours named as temporaryName
// makes them whose process has ended (one killed in the middle of a save).
void removeStaleTemporaries(int dirFd);
