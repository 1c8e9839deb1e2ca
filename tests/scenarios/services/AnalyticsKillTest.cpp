#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/system/Random.h"
#include "engine/system/Settings.h"
#include "local/LocalServices.h"
#include "local/analytics/AnalyticsCollector.h"
#include "local/analytics/EventDecoder.h"
#include "local/server/Server.h"
#include "platform/storage/Files.h"
#include "scenarios/LevelTest.h"
#include "support/Soak.h"

namespace quillmoor {
namespace {

/// What one start of the game does: levels played through with the collector up or down, then,
/// perhaps, a kill that many frames into the next level.
struct Start {
  bool collectorDown = false;
  int levels = 1;
  std::optional<int> killAfterFrames;
};

class AnalyticsKillTest : public LevelTest {
 protected:
  static constexpr int kMessageBox = 994;

  static Start Plan(RandomStream& random) {
    Start start;
    start.collectorDown = random.Range(0, 2) == 0;
    start.levels = random.Range(1, 4);
    if (random.Range(0, 3) != 0) start.killAfterFrames = random.Range(0, 400);
    return start;
  }

  /// The ids of the events in the analytics boxes that wait on disk to be sent.
  static std::set<std::string> Stored() {
    std::set<std::string> ids;
    const std::filesystem::path data = engine::Settings::GetString("data.dir");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
      if (!entry.is_regular_file() || entry.path().parent_path().filename() != "boxes") continue;
      const engine::Json box =
          local::EventDecoder::Decode(kMessageBox, platform::files::Read(entry.path().string()));
      for (const engine::Json& message : box["messages"].Items()) {
        const engine::Json event = local::EventDecoder::Decode(message["zuraSchemaId"].AsInt(),
                                                               message["zuraBytes"].AsString());
        ids.insert(event["eventUUID"].AsString());
      }
    }
    return ids;
  }

  /// The levels in turn, from the first again after the hundredth.
  static std::string LevelName(int played) { return std::to_string((played - 1) % 100 + 1); }

  static local::Server& Server() { return local::LocalServices::Current().GetServer(); }

  void Run(const Start& start, int& next) {
    if (start.collectorDown) Server().InjectFault("*/v1/messages", local::Fault::Status(503));
    for (int played = 0; played < start.levels; ++played) {
      StartLevel(LevelName(next++));
      Level().Play();
    }
    if (start.killAfterFrames) {
      Level().Launch(LevelName(next));
      Game().Step(*start.killAfterFrames);
      std::fflush(nullptr);
      std::_Exit(HasFailure() ? 1 : 0);  // Nothing is shut down or saved.
    }
    Game().StepSeconds(1);
  }
};

/// The long form runs one save for each seed, side by side; the short one the first seed only.
class AnalyticsKillSoak : public AnalyticsKillTest, public testing::WithParamInterface<int> {};

TEST_P(AnalyticsKillSoak, SoakEventsKeptBeforeAKillReachTheCollectorOnceItIsBack) {
  if (GetParam() != 11 && !Soaking()) GTEST_SKIP() << "in the long form only";
  RandomStream random(GetParam());
  std::set<std::string> kept;
  int next = 1;
  // About 200 levels in the long form.
  const int starts = SoakSize(3, 100);
  int kills = 0;
  for (int start = 0; start < starts; ++start) {
    const Start plan = Plan(random);
    PlayAnEarlierStart([&] { Run(plan, next); });
    if (HasFailure()) return;
    next += plan.levels;
    kills += plan.killAfterFrames ? 1 : 0;
    kept.merge(Stored());
  }
  // The last start runs with the collector up until the boxes have all left.
  Launch();
  StartLevel(LevelName(next));
  Player().WaitUntil("every box sent", [] { return Stored().empty(); });

  std::multiset<std::string> arrived;
  for (const engine::Json& each : Server().Get<local::AnalyticsCollector>().Events())
    arrived.insert(each["event"]["eventUUID"].AsString());
  for (const std::string& id : kept) EXPECT_EQ(arrived.count(id), 1u) << id;
  EXPECT_GT(kept.size(), 0u) << "no start left a box behind, which tested little";
  SoakReport(
      "%d starts, %d of them killed; %zu events kept on disk between them, each arrived "
      "once (%zu events in all at the collector)",
      starts, kills, kept.size(), arrived.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, AnalyticsKillSoak, testing::Values(11, 12, 13, 14), SeedName);

}  // namespace
}  // namespace quillmoor
