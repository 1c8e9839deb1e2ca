/*
 * Applies the grants that change the player's own record: setting the age to a fixed value, and
 * marking match-3 levels as finished. The functions wait a frame, then change data reached through
 * `MemoryCard`, and leave the writing to `RewardService`.
 */
#include "game/economy/rewards/RewardProcessor.h"
#include "game/economy/rewards/records/PlayerRewards.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/LiveEvents.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

namespace {

using QuillmoorConstants::LEVEL_NODES;

constexpr int ADULTHOOD_AGE = 18;
constexpr int CHILDHOOD_AGE = 12;

// The age is a template argument because `RewardProcessor` takes a plain function pointer, which
// cannot carry a value. Nothing is read from the transaction, so the base interface is enough.
template <int kAge>
Task<bool> SetAge(Shared<ITransaction>) {
  co_await NextFrame();
  const auto memoryCard = Service::Get<MemoryCard>();
  if (!memoryCard || !memoryCard->user) co_return false;
  memoryCard->user->SetAge(kAge);
  co_return true;
}

Task<bool> SkipLevels(Shared<GrantMatch3ProgressRewardData> reward) {
  co_await NextFrame();
  const auto memoryCard = Service::Get<MemoryCard>();
  const auto progression = memoryCard->planetProgression;
  const std::string& map = reward->mapName;
  // A map without progress gets its entry first, before the loop below reads and updates it.
  if (!progression->ExistProgression(map, LEVEL_NODES))
    progression->AddProgression(map, LEVEL_NODES);

  const int end = std::min(reward->level, MetaMatch3Bridge::GetNumberOfLevelsForMap(
                                              memoryCard, QuillmoorConstants::PRIMARY_MAP_NAME));
  // `end` is exclusive. With level 4 the farthest finished and `end` at 10, levels 5 to 9 are
  // recorded; with 9 or more finished the loop does nothing, so progress is not set back.
  for (int index = progression->FarthestLevelFinished(map, LEVEL_NODES) + 1; index < end; ++index) {
    progression->AddOrUpdateProgression(map, LEVEL_NODES, index, 0, 0);
  }
  // Called once after the loop, so that events see the new progress as a whole.
  if (const auto events = Service::Get<LiveEvents>()) events->UpdateEvents();
  co_return true;
}

const RewardProcessor kProcessors[] = {
    {TransactionType::GrantAdulthood, SetAge<ADULTHOOD_AGE>},
    {TransactionType::GrantChildhood, SetAge<CHILDHOOD_AGE>},
    {TransactionType::GrantMatch3Progress, SkipLevels},
};

}  // namespace

}  // namespace quillmoor
