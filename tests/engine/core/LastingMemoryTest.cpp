#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/LastingMemory.h"

namespace engine::test {
namespace {

/// Lets `block` be seen from outside, so that the optimiser cannot leave out the allocation that
/// made it, as it may for a block that nothing reads.
void Keep(const void* block) { asm volatile("" : : "r"(block) : "memory"); }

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
    large = ::operator new(LastingMemory::kLargest + 1);
    {
      const LastingMemory nested;
      auto text = std::make_unique<std::string>(100, 'x');
      EXPECT_TRUE(LastingMemory::Holds(text.get()));
      EXPECT_TRUE(LastingMemory::Holds(text->data()));
    }
    EXPECT_TRUE(LastingMemory::Holds(kept));
    EXPECT_FALSE(LastingMemory::Holds(large)) << "a large block comes from the heap";
    EXPECT_GE(LastingMemory::InUse(), before + 40);
  }
  const auto outside = std::make_unique<int>(1);
  EXPECT_FALSE(LastingMemory::Holds(outside.get()));

  ::operator delete(kept);
  ::operator delete(large);
  EXPECT_EQ(LastingMemory::InUse(), before);
  const LastingMemory lasting;
  void* again = ::operator new(33);  // Of the same size as 40: the block just freed.
  EXPECT_EQ(again, kept);
  ::operator delete(again);
}

TEST_F(LastingMemoryTest, ABlockFreedOnAnotherThreadGoesBackToIt) {
  const LastingMemory lasting;
  auto* block = new std::string(200, 'y');
  void* text = block->data();
  std::thread([&] {
    EXPECT_FALSE(LastingMemory::Holds(std::make_unique<int>(2).get())) << "that thread is outside";
    delete block;
  }).join();
  void* again = ::operator new(201);
  EXPECT_EQ(again, text);
  ::operator delete(again);
}

TEST_F(LastingMemoryTest, ALargeFreedBlockHandsBackItsPagesButTheFirst) {
  constexpr std::size_t kBytes = 64 * 1024;
  void* block = nullptr;
  {
    const LastingMemory lasting;
    block = ::operator new(kBytes);
  }
  std::memset(block, 1, kBytes);
  const std::size_t resident = LastingMemory::Resident();
  ::operator delete(block);
  EXPECT_EQ(resident - LastingMemory::Resident(), kBytes - 4096);

  const LastingMemory lasting;
  auto* again = static_cast<unsigned char*>(::operator new(kBytes));
  ASSERT_EQ(again, block) << "the block is taken again, its pages back as they are written";
  EXPECT_EQ(again[kBytes - 1], 0);
  again[kBytes - 1] = 2;
  EXPECT_EQ(again[kBytes - 1], 2);
  ::operator delete(again);

  auto small = std::make_unique<std::array<char, 8 * 1024>>();
  small->fill(3);
  const std::size_t withSmall = LastingMemory::Resident();
  small.reset();
  EXPECT_EQ(LastingMemory::Resident(), withSmall) << "a small block keeps its pages for the next";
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
  EXPECT_EQ(LastingMemory::MadeOnThisThread() - before, 2);

  long long madeThere = 0;
  std::thread([&] {
    const long long start = LastingMemory::MadeOnThisThread();
    auto other = std::make_unique<int>(2);
    Keep(other.get());
    madeThere = LastingMemory::MadeOnThisThread() - start;
  }).join();
  EXPECT_EQ(madeThere, 1);
}

}  // namespace
}  // namespace engine::test
