/*
 * Checks that the ordered containers keep insertion order and stay correct through growth, erasure
 * and copying. The map is run against a plain vector of keys as a model, and copies are changed to
 * show that the original does not follow.
 */
#include <gmock/gmock.h>

#include "engine/containers/OrderedMap.h"
#include "engine/containers/OrderedSet.h"
#include "engine/system/Random.h"

namespace engine {
namespace {

TEST(OrderedMap, AgreesWithAPlainListThroughGrowthAndErasure) {
  RandomStream random(1);
  OrderedMap<int, int> map;
  std::vector<int> keys;
  for (int step = 0; step < 3000; ++step) {
    const int key = random.Range(0, 200);
    if (random.Range(0, 3) == 0) {
      // Both calls return how many were removed, so erasing an absent key must give 0 on both
      // sides.
      ASSERT_EQ(map.erase(key), std::erase(keys, key));
    } else if (map.insert_or_assign(key, step).second) {
      // Only a new key is appended: assigning to a present one keeps its old place in the order.
      keys.push_back(key);
    }
  }
  EXPECT_EQ(map.Keys(), keys);
  EXPECT_EQ(OrderedMap(map).Values(), map.Values());
  EXPECT_THROW(map.at(-1), std::out_of_range);
}

TEST(OrderedMap, ACopyFindsEachKeyAndGrowsApart) {
  for (const int size : {3, 100}) {  // Below and above the size at which keys are indexed.
    OrderedMap<std::string, int> map;
    OrderedSet<std::string> set;
    for (int index = 0; index < size; ++index) {
      map[std::to_string(index)] = index;
      set.insert(std::to_string(index));
    }
    OrderedMap<std::string, int> copy = map;
    const OrderedSet<std::string> setCopy = set;
    for (int index = 0; index < size; ++index) {
      ASSERT_NE(copy.Find(std::to_string(index)), nullptr) << index;
      EXPECT_EQ(*copy.Find(std::to_string(index)), index);
      EXPECT_TRUE(setCopy.contains(std::to_string(index))) << index;
    }
    // Key "1" is present, so this overwrites and adds nothing; the size grows only by "new" below.
    EXPECT_FALSE(copy.insert_or_assign("1", -1).second);
    EXPECT_TRUE(copy.try_emplace("new", 7).second);
    EXPECT_EQ(copy.size(), size + 1u);
    EXPECT_EQ(map.at("1"), 1);
    EXPECT_FALSE(map.contains("new"));
    EXPECT_EQ(copy.Keys().back(), "new");
  }
}

TEST(OrderedMap, ReferencesSurviveGrowth) {
  OrderedMap<std::string, int> map;
  // Taken while the map holds one entry; the hundred insertions that follow must not move it.
  const int* first = &map["first"];
  for (int index = 0; index < 100; ++index) map[std::to_string(index)] = index;
  EXPECT_EQ(map.Find("first"), first);
}

TEST(OrderedSet, TakesKeysWithoutAHash) {
  using Cell = std::pair<int, int>;
  // The standard library has no hash for a pair, so this would not compile if the set demanded
  // one.
  OrderedSet<Cell> cells;
  // Forty insertions make twenty distinct cells, as index % 20 repeats each once.
  for (int index = 0; index < 40; ++index) cells.insert({index % 20, 0});
  cells.EraseIf([](Cell cell) { return cell.first > 1; });
  EXPECT_THAT(cells.ToVector(), testing::ElementsAre(Cell(0, 0), Cell(1, 0)));
}

}  // namespace
}  // namespace engine
