/*
 * Replays the stored corpus of each fuzz target as an ordinary test. A test's name has to match
 * both the name its target registered under and a directory of the corpus, because `Replay` uses
 * the one string for both lookups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/support/Fuzzing.h"

namespace {

/// Runs a target on each file of its corpus: the seeds and every input that once found a fault.
void Replay(const std::string& name) {
  const fuzz::Body body = fuzz::Find(name);
  ASSERT_TRUE(body) << "No fuzz target is called " << name;
  std::vector<std::filesystem::path> inputs;
  // The path is relative, so the tests must run from the directory that holds `tests`.
  for (const auto& entry : std::filesystem::directory_iterator("tests/fuzz/corpus/" + name))
    inputs.push_back(entry.path());
  // Directory order is unspecified; sorting makes each replay take the same order.
  std::ranges::sort(inputs);
  // An empty corpus would otherwise pass without running anything.
  ASSERT_FALSE(inputs.empty());
  for (const auto& path : inputs) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::printf("%s\n", path.c_str());
    // Flushed before the run because a fault aborts the process: the last path printed is then the
    // input at fault.
    std::fflush(stdout);
    fuzz::Run(body, bytes.str());
  }
}

TEST(FuzzCorpus, SaveFile) { Replay("SaveFile"); }
TEST(FuzzCorpus, LevelDocument) { Replay("LevelDocument"); }
TEST(FuzzCorpus, RemoteConfig) { Replay("RemoteConfig"); }
TEST(FuzzCorpus, BackendAnswer) { Replay("BackendAnswer"); }
TEST(FuzzCorpus, RichText) { Replay("RichText"); }
TEST(FuzzCorpus, BillingAnswer) { Replay("BillingAnswer"); }
TEST(FuzzCorpus, EventConfig) { Replay("EventConfig"); }
TEST(FuzzCorpus, AdConfig) { Replay("AdConfig"); }
TEST(FuzzCorpus, ComplianceAnswer) { Replay("ComplianceAnswer"); }
TEST(FuzzCorpus, MissionTable) { Replay("MissionTable"); }
TEST(FuzzCorpus, TutorialData) { Replay("TutorialData"); }
TEST(FuzzCorpus, LevelTutorial) { Replay("LevelTutorial"); }
TEST(FuzzCorpus, BoardCharacter) { Replay("BoardCharacter"); }
TEST(FuzzCorpus, EventWindows) { Replay("EventWindows"); }
TEST(FuzzCorpus, PendingPurchase) { Replay("PendingPurchase"); }
TEST(FuzzCorpus, AdDailyCap) { Replay("AdDailyCap"); }
TEST(FuzzCorpus, AgeRules) { Replay("AgeRules"); }

}  // namespace
