/*
 * Checks random streams, GUID text and the reading of settings from arguments and files. The
 * random tests rest on repeatability: equal seeds or a restored state must give equal draws.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/system/Guid.h"
#include "engine/system/Random.h"
#include "engine/system/Settings.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

TEST(Random, PlayIsUndisturbedByTheOtherStreamsAndCanBeRewound) {
  Random::Seed(7);
  const Random::State start = Random::GetState();
  const float first = Random::Value();

  Random::SetState(start);
  // Neither call may advance the play stream, or the next value would differ from the first.
  Random::Cosmetic().Value();
  Guid::NewGuid();
  EXPECT_EQ(Random::Value(), first);
}

TEST(Random, IntegersExcludeTheUpperBound) {
  RandomStream random(1);
  std::set<int> seen;
  for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  // Equal bounds give that bound instead of failing.
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_THROW(random.Pick(std::vector<int>()), std::out_of_range);
}

TEST(Random, TakingDrawsAsPickingAndLeavesTheRest) {
  // With equal seeds, the first draw of both streams selects the same item.
  RandomStream picking(3), taking(3);
  std::vector<int> items{10, 20, 30, 40};
  const int picked = picking.Pick(items);
  EXPECT_EQ(taking.Take(items), picked);
  EXPECT_EQ(items.size(), 3u);
  EXPECT_EQ(std::ranges::count(items, picked), 0);
  while (!items.empty()) taking.Take(items);
  EXPECT_THROW(taking.Take(items), std::out_of_range);
}

TEST(Guid, TextRoundTrips) {
  const Guid guid = Guid::NewGuid();
  // The fixed 4 and the [89ab] digit are the version and variant marks of a random GUID.
  EXPECT_THAT(guid.ToString(), testing::MatchesRegex("[0-9a-f]{8}-.{4}-4.{3}-[89ab].{3}-.{12}"));
  EXPECT_EQ(Guid::TryParse(guid.ToString("N")), guid);
  // The length is right, so the letter g alone must cause the rejection.
  EXPECT_FALSE(Guid::TryParse(std::string(32, 'g')));
}

TEST(Settings, ArgumentsHoldOverFilesInAnyOrder) {
  const std::string path = testing::TempDir() + Guid::NewGuid().ToString();
  std::ofstream(path) << "# A comment\ntest.a = 1\ntest.b = on\n";
  const auto others =
      Settings::ApplyArguments({"level", "--set", "test.a=x=y", "--settings", path});
  std::filesystem::remove(path);

  EXPECT_THAT(others, testing::ElementsAre("level"));
  EXPECT_EQ(Settings::GetString("test.a"), "x=y");
  EXPECT_TRUE(Settings::GetBool("test.b"));
  EXPECT_THROW(Settings::GetInt("test.a"), FormatError);
  EXPECT_THROW(Settings::ApplyArguments({"--set"}), FormatError);
  // The file has been removed by now, so naming it must throw.
  EXPECT_THROW(Settings::ApplyArguments({"--settings", path}), FormatError);
}

}  // namespace
}  // namespace engine
