// A challenge event's mission table as a download delivers it, with the place in it that the
// player's save keeps: the table read into its class, its missions made, and the queue walked
// from the saved place to the end.

#include "engine/json/Json.h"
#include "engine/loop/FrameLoop.h"
#include "fuzz/support/CatalogueInput.h"
#include "fuzz/support/Fuzzing.h"
#include "game/events/missions/ChallengeQueueConfig.h"
#include "game/events/missions/Mission.h"

namespace quillmoor {
namespace {

constexpr char kName[] = "MissionTable_Downloaded";
constexpr char kPrefix[] = "board_20261227";

/// The table first, then, after a line "--", the queue's saved data.
void ReadMissionTable(std::string_view input) {
  const fuzz::LogWatch watch({kName});
  const std::optional<Json> table = Json::TryParse(fuzz::TakeUntil(input, "\n--\n"));
  if (!table || !table->IsObject()) return;  // The content reader refuses it outright.
  Json saved = Json::TryParse(input).value_or(Json::Object());
  if (!saved.IsObject()) saved = Json::Object();
  // The table's members become those of a downloaded table, under the target's own name.
  const auto config = fuzz::LoadCatalogueEntry<ChallengeTableConfig>(
      fuzz::AsCatalogueEntry(*table, kName, "ChallengeTableConfig"), "downloaded.json",
      "The downloaded mission table");
  if (!config) return;
  const auto queueConfig = MakeShared<ChallengeQueueConfig>();
  queueConfig->SetChallengeTableConfigs({config});

  ChallengeQueue queue(queueConfig, kPrefix, saved);
  const int count = config->GetMissionConfigCount();
  for (int step = 0; step <= count && queue.AreAnyMissionsLeftToComplete(); ++step) {
    const int place = queue.GetQueueIterator();
    const Shared<MissionConfig> mission = queue.GetNextMissionConfig();
    fuzz::Require(queue.GetQueueIterator() == place + 1,
                  "The queue's place did not move on by one");
    if (!mission) continue;
    const std::string uid = mission->GetUid();
    fuzz::Require(queue.GetMissionConfig(uid) != nullptr, "A mission handed out cannot be found");
    ChallengeQueue::StripPrefixFromMissionUid(kPrefix, uid);
    ChallengeQueue::FindPrefixFromMissionUid(kPrefix, uid);
    mission->GetTranslationString();
  }
  FrameLoop::Step();
}

}  // namespace
}  // namespace quillmoor

QUILLMOOR_FUZZ_TARGET(MissionTable, quillmoor::ReadMissionTable)
