#pragma once

namespace platform {

// Hands the pages of freed memory back to the system. The allocator keeps what a process freed for
// its next requests, so a long game stays at its busiest level; call this at a calm moment, since
// it walks the whole heap (about 0.1 ms undrawn, 1-3 ms with drawing).
void returnFreedMemory();

} // namespace platform
