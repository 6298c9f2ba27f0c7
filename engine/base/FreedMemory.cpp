#include "stage/base/FreedMemory.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace stage {

void keepLargeBlocksApart() {
#ifdef __GLIBC__
  // A fixed threshold: glibc's moving one would rise past picture sizes after the first free and put
  // them in the heap, whose freed middle the process keeps.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void giveFreedMemoryBack() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace stage
