/*
 * Exercises an allocator that takes over `operator new` on a thread for as long as a LastingMemory
 * object lives there. The tests make blocks inside and outside such scopes, then ask which memory
 * holds them, how much is in use and how many bytes are resident. Counts are compared with a value
 * read at the start, since the memory is shared by the whole process. MemoryApart, which is called
 * directly and not through `new`, is tested last.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/LastingMemory.h"

namespace engine::test {
namespace {

/// Lets `block` be seen from outside, so that the optimiser cannot leave out the allocation that
/// made it, as it may for a block that nothing reads.
void Keep(const void* block) { asm volatile("" : : "r"(block) : "memory"); }

// Skipping in SetUp keeps the body of each test from running where the memory is not kept apart.
class LastingMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!LastingMemory::kApart) GTEST_SKIP() << "The address sanitizer sees every block itself";
  }
};

TEST_F(LastingMemoryTest, WhatIsMadeWhileOneLivesComesFromItAndAFreedBlockIsTakenAgain) {
  const std::size_t before = LastingMemory::InUse();
  void* kept = nullptr;
  void* large = nullptr;
  {
    const LastingMemory lasting;
    kept = ::operator new(40);
    // One byte above the limit, the smallest request that has to go to the heap.
    large = ::operator new(LastingMemory::kLargest + 1);
    {
      const LastingMemory nested;
      // Two blocks: the string object, and a buffer for its characters, as a hundred are too many
      // to be held inline.
      auto text = std::make_unique<std::string>(100, 'x');
      EXPECT_TRUE(LastingMemory::Holds(text.get()));
      EXPECT_TRUE(LastingMemory::Holds(text->data()));
    }
    EXPECT_TRUE(LastingMemory::Holds(kept));
    EXPECT_FALSE(LastingMemory::Holds(large)) << "a large block comes from the heap";
    // At least 40, since a block may be rounded up to the size it is served from.
    EXPECT_GE(LastingMemory::InUse(), before + 40);
  }
  const auto outside = std::make_unique<int>(1);
  EXPECT_FALSE(LastingMemory::Holds(outside.get()));

  ::operator delete(kept);
  ::operator delete(large);
  // Both blocks were freed after their scope had ended, so a delete must find out where a block
  // came from by its address and not by the current scope.
  EXPECT_EQ(LastingMemory::InUse(), before);
  const LastingMemory lasting;
  void* again = ::operator new(33);  // Of the same size as 40: the block just freed.
  EXPECT_EQ(again, kept);
  ::operator delete(again);
}

TEST_F(LastingMemoryTest, ABlockFreedOnAnotherThreadGoesBackToIt) {
  const LastingMemory lasting;
  auto* block = new std::string(200, 'y');
  // The buffer of characters is a block of its own, apart from the string object.
  void* text = block->data();
  std::thread([&] {
    EXPECT_FALSE(LastingMemory::Holds(std::make_unique<int>(2).get())) << "that thread is outside";
    delete block;
  }).join();
  // Two hundred characters and their terminator, so the request is served from the size of the
  // buffer that the other thread freed.
  void* again = ::operator new(201);
  EXPECT_EQ(again, text);
  ::operator delete(again);
}

TEST_F(LastingMemoryTest, ThreadsTakingAndGivingAtOnceNeverShareABlock) {
  // Each thread fills its blocks with its own mark and finds it unchanged when it frees them: two
  // threads handed the same block, or a list corrupted between them, would overwrite a mark.
  constexpr int kThreads = 4, kRounds = 20'000, kHeld = 32;
  // The part of each block that is marked and checked; it fits in both sizes used below.
  constexpr std::size_t kBytes = 48;
  const std::size_t before = LastingMemory::InUse();
  std::atomic<int> overwritten = 0;
  std::vector<std::thread> threads;
  for (int mark = 1; mark <= kThreads; ++mark) {
    threads.emplace_back([&, mark] {
      const LastingMemory lasting;
      std::array<unsigned char*, kHeld> held{};
      for (int round = 0; round < kRounds; ++round) {
        // A slot comes round again after 32 rounds, so each block is held for a while as the other
        // threads take and free theirs.
        unsigned char*& slot = held[static_cast<std::size_t>(round % kHeld)];
        if (slot) {
          for (std::size_t at = 0; at < kBytes; ++at) overwritten += slot[at] != mark;
          ::operator delete(slot);
        }
        // Every third block is larger, so that two sizes are in use at once. As 32 is no multiple
        // of 3, a slot changes between them.
        slot = static_cast<unsigned char*>(::operator new(round % 3 == 0 ? 700 : kBytes));
        std::memset(slot, mark, kBytes);
      }
      // The blocks still held at the end; without this the use would not return to what it was
      // before.
      for (unsigned char* block : held) ::operator delete(block);
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(overwritten.load(), 0);
  EXPECT_EQ(LastingMemory::InUse(), before);
}

TEST_F(LastingMemoryTest, ALargeFreedBlockHandsBackItsPagesAtOnce) {
  constexpr std::size_t kBytes = 64 * 1024;
  void* block = nullptr;
  {
    const LastingMemory lasting;
    block = ::operator new(kBytes);
  }
  // Writing to the whole block makes all its pages resident, so that the drop on freeing can be
  // compared with its full size.
  std::memset(block, 1, kBytes);
  const std::size_t resident = LastingMemory::Resident();
  ::operator delete(block);
  EXPECT_EQ(resident - LastingMemory::Resident(), kBytes);

  const LastingMemory lasting;
  auto* again = static_cast<unsigned char*>(::operator new(kBytes));
  ASSERT_EQ(again, block) << "the block is taken again, its pages back as they are written";
  // Zero where a 1 was written shows that the old pages went back to the system, which supplies
  // zeroed ones.
  EXPECT_EQ(again[0], 0);
  EXPECT_EQ(again[kBytes - 1], 0);
  again[kBytes - 1] = 2;
  EXPECT_EQ(again[kBytes - 1], 2);
  ::operator delete(again);
}

TEST_F(LastingMemoryTest, APageOnWhichNoBlockIsAliveGoesBackAtTheHandBack) {
  // Blocks of 3 KiB lie across pages, each page shared by two of them.
  constexpr std::size_t kBytes = 3 * 1024, kCount = 64;
  std::array<unsigned char*, kCount> blocks{};
  {
    const LastingMemory lasting;
    for (std::size_t at = 0; at < kCount; ++at) {
      blocks[at] = static_cast<unsigned char*>(::operator new(kBytes));
      std::memset(blocks[at], static_cast<int>(at + 1), kBytes);
    }
  }
  // Pages left empty by earlier work go back first, so that they do not count in the differences
  // measured below.
  LastingMemory::HandBackEmptiedPages();
  const std::size_t resident = LastingMemory::Resident();
  // Every other block is freed, so its neighbours stay alive on the pages it shares with them.
  for (std::size_t at = 0; at < kCount; at += 2) ::operator delete(blocks[at]);
  EXPECT_EQ(LastingMemory::Resident(), resident) << "freed pages stay until the hand back";

  LastingMemory::HandBackEmptiedPages();
  for (std::size_t at = 1; at < kCount; at += 2) {
    // The ends of a block are where it shares a page with a neighbour; had such a page been handed
    // back, its mark would read as 0.
    const std::array<unsigned char, 2> ends = {blocks[at][0], blocks[at][kBytes - 1]};
    EXPECT_EQ(ends, (std::array<unsigned char, 2>{static_cast<unsigned char>(at + 1),
                                                  static_cast<unsigned char>(at + 1)}))
        << "a page that a live block lies on stays as it is";
  }
  const std::size_t withHalf = LastingMemory::Resident();
  // Only 32 blocks of 3 KiB were freed, so no more than 96 KiB can have gone.
  EXPECT_LE(resident - withHalf, kCount / 2 * kBytes);

  for (std::size_t at = 1; at < kCount; at += 2) ::operator delete(blocks[at]);
  LastingMemory::HandBackEmptiedPages();
  // The 64 blocks take 192 KiB; four pages of 4 KiB are allowed for, which leaves at least 176
  // KiB.
  EXPECT_GE(resident - LastingMemory::Resident(), kCount * kBytes - 4 * 4096)
      << "all but the pages shared with blocks made elsewhere go back";

  const LastingMemory lasting;
  auto* again = static_cast<unsigned char*>(::operator new(kBytes));
  // A block whose pages were handed back must be writable again when it is taken anew.
  again[kBytes - 1] = 5;
  EXPECT_EQ(again[kBytes - 1], 5);
  ::operator delete(again);
}

TEST_F(LastingMemoryTest, EveryBlockMadeByThisThreadIsCountedWhereverItComesFrom) {
  const long long before = LastingMemory::MadeOnThisThread();
  auto outside = std::make_unique<int>(1);
  Keep(outside.get());
  {
    const LastingMemory lasting;
    auto inside = std::make_unique<int>(3);
    Keep(inside.get());
  }
  // One block from the heap and one from the scope. This is read before the thread below is
  // started, as starting it may make blocks on this thread too.
  EXPECT_EQ(LastingMemory::MadeOnThisThread() - before, 2);

  long long madeThere = 0;
  std::thread([&] {
    const long long start = LastingMemory::MadeOnThisThread();
    auto other = std::make_unique<int>(2);
    Keep(other.get());
    madeThere = LastingMemory::MadeOnThisThread() - start;
  }).join();
  // The other thread has its own count, which goes up by its one block.
  EXPECT_EQ(madeThere, 1);
}

int aStatic = 0;

TEST_F(LastingMemoryTest, WhatLastsIsStaticOrFromIt) {
  const auto onTheHeap = std::make_unique<int>(1);
  int onTheStack = 2;
  Keep(&onTheStack);
  std::unique_ptr<int> lasting;
  {
    const LastingMemory scope;
    // Made in the scope but checked after it, as where a block lies does not change when the scope
    // ends.
    lasting = std::make_unique<int>(3);
  }
  EXPECT_TRUE(LastingMemory::Lasts(&aStatic));
  EXPECT_TRUE(LastingMemory::Lasts(lasting.get()));
  EXPECT_FALSE(LastingMemory::Lasts(onTheHeap.get()));
  EXPECT_FALSE(LastingMemory::Lasts(&onTheStack));
}

TEST_F(LastingMemoryTest, MemoryApartKeepsABlocksBytesAsItGrowsAndShrinks) {
  const std::size_t before = MemoryApart::InUse();
  void* block = MemoryApart::Allocate(24);
  ASSERT_TRUE(MemoryApart::Holds(block));
  // The two memories are told apart: a block of one is not held by the other.
  EXPECT_FALSE(LastingMemory::Holds(block));
  // Five letters and the terminator, so the string comparison below also shows that the end was
  // copied.
  std::memcpy(block, "apart", 6);
  // Within its size, to larger sizes, and to one for the heap.
  for (const std::size_t bytes :
       {std::size_t(30), std::size_t(700), std::size_t(20'000), LastingMemory::kLargest + 1}) {
    block = MemoryApart::Reallocate(block, bytes);
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(static_cast<const char*>(block), "apart") << bytes;
    // The last size is one byte over the limit, so the block moves to the heap and is no longer
    // held here.
    EXPECT_EQ(MemoryApart::Holds(block), bytes <= LastingMemory::kLargest) << bytes;
  }
  MemoryApart::Free(block);
  MemoryApart::Free(nullptr);
  EXPECT_EQ(MemoryApart::InUse(), before);
  // Reallocating to zero bytes frees the block and returns null; the count after it shows that the
  // 64 bytes went back.
  EXPECT_EQ(MemoryApart::Reallocate(MemoryApart::Allocate(64), 0), nullptr);
  EXPECT_EQ(MemoryApart::InUse(), before);
}

}  // namespace
}  // namespace engine::test
