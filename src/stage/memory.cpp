#include "stage/memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kavanti {

void returnLargeBlocksToTheSystem()
{
#ifdef __GLIBC__
    // A fixed threshold also stops the library from raising it after each large block it frees.
    constexpr int largeBlock = 64 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace kavanti
