#pragma once
// How the process asks for memory: large blocks (picture pixels, painters' scratch images) come straight
// from the system and go back to it when freed.
//
// Without this, the C library raises its threshold for such blocks each time one is freed, after which
// large blocks come from its heaps and stay with the process: a first run that paints every picture then
// keeps tens of megabytes it no longer uses.
void ReturnLargeBlocksToTheSystem();
