/*
 * Checks the containers and the rolling average with short sequences of calls whose results can be
 * worked out by hand. The AVL tree is instead driven by random operations next to a std::map that
 * gets the same ones, and its links and balances are checked after each step. The other tests
 * settle the order of ties, the treatment of duplicates, and storage that outlives its elements.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "game/common/collections/Array2D.h"
#include "game/common/collections/AvlTree.h"
#include "game/common/collections/BasicPool.h"
#include "game/common/collections/BetterList.h"
#include "game/common/collections/GenericListPool.h"
#include "game/common/collections/MutableIterator.h"
#include "game/common/collections/OrderedSet.h"
#include "game/common/collections/PriorityList.h"
#include "game/common/math/RollingAverageTracker.h"

namespace quillmoor {
namespace {

using Tree = AvlTree<int, int>;

/// Returns the height, checking links and balances on the way.
int CheckedHeight(const Tree::AvlNode* node, const Tree::AvlNode* parent) {
  // An empty subtree has height 0 and a leaf 1, so a node with just a left leaf must hold the
  // balance 1 - 0 = 1.
  if (!node) return 0;
  const int left = CheckedHeight(node->Left.get(), node);
  const int right = CheckedHeight(node->Right.get(), node);
  EXPECT_EQ(node->Parent, parent);
  EXPECT_EQ(node->Balance, left - right);
  EXPECT_LE(std::abs(node->Balance), 1);
  return 1 + std::max(left, right);
}

TEST(AvlTree, StaysBalancedAndAgreesWithASortedMap) {
  Tree tree;
  std::map<int, int> model;
  // The fixed seed repeats the same operations on each run.
  std::mt19937 random(7);
  // Stops at the first step that fails, before one broken link fills the log with thousands of
  // messages.
  for (int step = 0; step < 3000 && !HasFailure(); ++step) {
    // With only 120 keys for 3000 steps, insertions often meet a key that exists, and deletions
    // meet both present and absent ones.
    const int key = static_cast<int>(random() % 120);
    if (random() % 5 < 3) {
      tree.Insert(key, step);
      model[key] = step;
      EXPECT_EQ(tree.Search(key), step);
    } else {
      EXPECT_EQ(tree.Delete(key), model.erase(key) == 1);
      EXPECT_FALSE(tree.Search(key));
    }
    CheckedHeight(tree.Root(), nullptr);
  }
  auto expected = model.begin();
  for (int value : tree) EXPECT_EQ(value, (expected++)->second);
  // Reaching the end shows that the walk over the tree did not stop early.
  EXPECT_EQ(expected, model.end());
}

TEST(PriorityList, OrdersByPriorityThenAdditionAndOnlySeesDuplicatesInFront) {
  int a = 0, b = 0, c = 0;
  PriorityList<int*> list;
  EXPECT_EQ(list.Add(&a, 5), 0);
  EXPECT_EQ(list.Add(&b, 7), 0);
  EXPECT_EQ(list.Add(&c, 5), 2);
  // The search from the front meets a at index 1 before it has placed priority 6, so the addition
  // is refused.
  EXPECT_EQ(list.Add(&a, 6), -1);
  // Priority 9 belongs before b, so the search ends at index 0 and does not meet the older a. The
  // list is now a, b, a, c.
  EXPECT_EQ(list.Add(&a, 9), 0);
  EXPECT_EQ(list.ElementAt(2), &a);
  EXPECT_THROW(list.Add(nullptr, 1), std::invalid_argument);

  PriorityLinkedList<char> linked;
  linked.Add('x', 1);
  linked.Add('y', 3);
  linked.Add('z', 3);
  EXPECT_FALSE(linked.Remove('q'));
  for (char expected : {'y', 'z', 'x'}) EXPECT_EQ(linked.Pop(), expected);
  EXPECT_THROW(linked.Pop(), std::logic_error);
}

TEST(OrderedSet, AnElementAddedAgainGoesToTheEnd) {
  veltrin::OrderedSet<char> set;
  for (char item : {'a', 'b', 'a', 'c'}) set.Add(item);
  // The loop left b, a, c, because the second a gave up its first place. Taking b out and adding
  // it back gives a, c, b.
  EXPECT_TRUE(set.Remove('b'));
  EXPECT_TRUE(set.Add('b'));
  EXPECT_EQ(std::string(set.begin(), set.end()), "acb");
}

TEST(MutableIterator, VisitsEachElementOnceWhileRemoving) {
  std::vector<int> list{2, 1, 4, 6, 3}, visited;
  MutableIterator<int> it;
  for (it.Begin(&list); it.IsValid(); it.Next()) {
    visited.push_back(list[it.Index()]);
    // Later elements move down by one, so the iterator has to make up for it: the 1 now stands
    // where the 2 was and is still to be visited.
    if (visited.back() % 2 == 0) it.RemoveAt(it.Index());
  }
  EXPECT_EQ(visited, (std::vector{2, 1, 4, 6, 3}));
  EXPECT_EQ(list, (std::vector{1, 3}));
}

TEST(BetterList, GrowsByDoublingAndKeepsItsStorage) {
  BetterList<int> list;
  for (int i = 0; i < 33; ++i) list.Insert(0, i);
  // The 33rd element does not fit into 32 places, so the buffer doubles to 64.
  EXPECT_EQ(list.buffer.size(), 64u);
  list.Sort([](int left, int right) { return left - right; });
  EXPECT_TRUE(list.Remove(0));
  EXPECT_EQ(list.Pop(), 32);
  EXPECT_EQ(list.ToArray().size(), 31u);
  list.Clear();
  // Clear resets the count and leaves the buffer alone. The index operator reads the buffer, where
  // 1 is first after 0 was removed, while Contains heeds the count.
  EXPECT_EQ(list[0], 1);
  EXPECT_FALSE(list.Contains(1));
}

TEST(Array2D, InsertsAndRemovesRowsAndColumns) {
  Array2D<int> grid(2, 3, 0);
  grid.SetAt(1, 2, 5);
  // The new column pushes the 5 from (1, 2) to (2, 2), and the removal of the top row lifts it to
  // (2, 1).
  grid.InsertColumn(1, 7);
  grid.RemoveRow(0);
  EXPECT_EQ(grid.GetAt(1, 0), 7);
  EXPECT_EQ(grid.GetAt(2, 1), 5);
  EXPECT_THROW(grid.RemoveColumn(3), std::out_of_range);
}

TEST(Pools, ReuseWhatWasGivenBack) {
  std::vector<short> list(100);
  GenericListPool<short>::RecycleList(list);
  const auto reused = GenericListPool<short>::GetList();
  EXPECT_TRUE(reused.empty());
  EXPECT_GE(reused.capacity(), 100u);

  BasicPool<std::shared_ptr<int>> pool([] { return std::make_shared<int>(1); },
                                       [](auto& item) { *item = 0; });
  pool.Release(pool.Acquire());
  // The second Acquire gets the same item back, reset to 0 by the pool's second function, hence
  // one allocation for two uses.
  EXPECT_EQ(*pool.Acquire(), 0);
  EXPECT_EQ(pool.Allocations(), 1);
  EXPECT_EQ(pool.Utilization(), 2);
}

TEST(RollingAverageTracker, AveragesTheLastSamples) {
  RollingAverageTracker tracker(10);
  tracker.AddSample(3);
  // With no earlier samples the error is taken from 0, which gives 3 * 3 = 9.
  EXPECT_FLOAT_EQ(tracker.GetLastErrorSquared(), 9);
  for (int sample = 2; sample <= 12; ++sample) tracker.AddSample(static_cast<float>(sample));
  EXPECT_TRUE(tracker.isFull());
  // Twelve samples went in and the window holds ten, so 3 to 12 remain: 75 / 10 = 7.5.
  EXPECT_FLOAT_EQ(tracker.GetMeanAverage(), 7.5f);
}

}  // namespace
}  // namespace quillmoor
