#include "platform/freed_memory.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0); // 0: keep no spare room at the heap's top either
#endif
}

} // namespace platform
