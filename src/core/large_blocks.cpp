#include "core/large_blocks.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void ReturnLargeBlocksToTheSystem()
{
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    // 128 KiB is the C library's own starting value for both; setting them explicitly keeps them there.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}
