#pragma once

namespace orvu {

// Hands the heap's free pages back to the system. glibc keeps what the
// threads freed in their arenas (one per thread that allocated, the pools'
// workers among them) and returns it only when asked; elsewhere this does
// nothing. For the end of a pass that freed much at once (a large file's
// parse) and for a window that stopped painting (IdleHeapTrim). Any thread;
// it walks every arena, a few milliseconds on a large heap.
void trimHeap();

}  // namespace orvu
