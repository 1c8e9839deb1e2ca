#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/HeapAhead.h"
#include "engine/core/LastingMemory.h"

namespace engine::test {
namespace {

// As the heap grows under blocks made by `new`, its new room is brought into memory by a thread
// of its own, and the blocks hold what was written to them.
TEST(HeapAheadTest, TheHeapsNewRoomIsBroughtInAndTheBlocksKeepWhatTheyHold) {
  if (!LastingMemory::kApart) GTEST_SKIP() << "The address sanitizer makes every block itself";
  const long long before = HeapAhead::PagesBroughtIn();
  const void* const start = sbrk(0);
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int block = 0; block < 4096 && sbrk(0) < static_cast<const char*>(start) + (2 << 20);
       ++block) {
    blocks.push_back(std::make_unique<char[]>(1000));
    std::memset(blocks.back().get(), block % 251, 1000);
  }
  ASSERT_GT(sbrk(0), start) << "the heap did not grow";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (HeapAhead::PagesBroughtIn() == before && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_GT(HeapAhead::PagesBroughtIn(), before);
  for (std::size_t block = 0; block < blocks.size(); ++block) {
    ASSERT_EQ(blocks[block][0], static_cast<char>(block % 251));
    ASSERT_EQ(blocks[block][999], static_cast<char>(block % 251));
  }
}

}  // namespace
}  // namespace engine::test
