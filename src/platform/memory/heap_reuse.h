// heap_reuse.h - keeping freed heap memory for the next allocation in runs
// that allocate and free the same large blocks over and over (cairo's
// stroker, frame after frame), rather than handing it back to the system and
// faulting it in again.
#pragma once

// From now on, freed memory stays with the process until it ends, and blocks
// up to a large size come from the heap rather than their own mapping. For
// short runs only: a long-lived program would keep its peak.
void keepFreedHeap();
