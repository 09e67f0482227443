#include "platform/freed_memory.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The sanitizer's allocator, or another C library's, keeps its pages its own way.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapKeepsFreedPages = true;
#else
constexpr bool kHeapKeepsFreedPages = false;
#endif

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

} // namespace

// Freed blocks below a live one stay with the allocator, which cannot shrink its heap past the live
// block: only handing back the pages in the middle lowers the resident memory.
TEST(FreedMemory, FreedBlocksUnderALiveOneLeaveTheProcess) {
    if (!kHeapKeepsFreedPages) GTEST_SKIP() << "this allocator is not the C library's";
    constexpr std::size_t kBlock = 16 * 1024; // small enough to come from the heap, not a mapping
    constexpr int kBlocks = 4096;             // 64 MB
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < kBlocks; ++i) {
        blocks.emplace_back(new char[kBlock]);
        std::memset(blocks.back().get(), 1, kBlock); // resident only once written
    }
    const auto keeper = std::make_unique<char[]>(kBlock);
    blocks.clear();
    const double freed = residentMb();
    platform::returnFreedMemory();
    EXPECT_LT(residentMb(), freed - 48.0);
}
