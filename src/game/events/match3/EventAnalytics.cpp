/*
 * Connects live events to analytics at three points. TrackEventResource registers a currency, a
 * hook adds the running events' counts to a round's record, and ProvideEventBalances hands over
 * functions that answer balance queries. The hook sits in a static member of LevelTracker that is
 * assigned while the program's globals are initialised, so no caller has to install it. The hook
 * and the balance functions look the events up again on each call, so they keep no pointer to an
 * event that may have ended.
 */
#include "game/events/match3/EventAnalytics.h"

#include "game/economy/rewards/RewardData.h"
#include "game/events/EventService.h"
#include "game/events/collectibles/EventInstanceMatch3CollectibleSpawner.h"
#include "game/events/endofcontent/EventInstanceMatch3EndOfContent.h"
#include "game/events/race/EventInstanceMatch3Race.h"
#include "game/events/winstreak/EventInstanceMatch3WinStreak.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/services/analytics/LevelTracker.h"
#include "game/services/analytics/ZuraResourceIds.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

// The id is looked up first and added only when unknown, so a repeated call for the same currency
// keeps the first registration with its class and usage.
void TrackEventResource(ZuraService& analytics, const RewardResource& resource) {
  namespace event = qv::analytics::event;
  // Any class other than soft currency and consumable is reported as durable, so a class added to
  // RewardResource later would land there too.
  const auto kind = resource.resourceClass == RewardResource::Class::SoftCurrency
                        ? event::ResourceClass::SoftCurrency
                    : resource.resourceClass == RewardResource::Class::Consumable
                        ? event::ResourceClass::Consumable
                        : event::ResourceClass::Durable;
  const auto usage = resource.usage == RewardResource::Usage::Immediate
                         ? event::ResourceUsageType::Immediate
                         : event::ResourceUsageType::Deferrable;
  if (!analytics.GetResource(resource.id))
    analytics.AddResource(ZuraService::MakeResource(resource.id, kind, usage));
}

namespace {

// Each kind of event writes its keys only while it is active, so a missing key means no such event
// was running, while a zero means it ran and counted nothing.
void AddEventCounts(LevelTracker::CustomData& custom) {
  const auto events = Service::Get<EventService>();
  if (!events) return;
  const auto add = [&](std::string key, const auto& value) {
    LevelTracker::AddCustom(custom, std::move(key), value);
  };
  const Ref<BlackBoard> board = BlackBoard::IsInstanceValid() ? BlackBoard::Instance() : nullptr;
  if (const auto keeper = events->GetActiveEventOfGivenType<EventInstanceMatch3EndOfContent>()) {
    // Stays empty when no level node is set on the board; the number lookup below then gets an
    // empty file name.
    const std::string file = board && board->levelNodeInfo ? board->levelNodeInfo->filename : "";
    const auto levels =
        GameManager::IsInstanceValid() ? GameManager::Instance()->mapConfig : nullptr;
    // The level's number on the primary map, found by its file name; -1 is recorded when there is
    // no map configuration to search.
    add("original_level", levels ? LevelDataController::GetLevelNumberIndexFrom(
                                       levels, file, QuillmoorConstants::PRIMARY_MAP_NAME)
                                 : -1);
    add("end_of_content_level_set", keeper->GetMapName());
  }
  if (const auto race = events->GetActiveEventOfGivenType<EventInstanceMatch3Race>())
    add("race_collectible_crystals_cleared", race->itemsCollectedInRound);
  if (const auto spawner =
          events->GetActiveEventOfGivenType<EventInstanceMatch3CollectibleSpawner>())
    add("spawner_collectibles_cleared", spawner->GetProgressMade());
  if (const auto streak = events->GetActiveEventOfGivenType<EventInstanceMatch3WinStreak>()) {
    // The bonus of the streak's current tier: a boost counts its flyers, extra moves count once.
    int bonus = 0;
    // Each step may be missing: the track, its current node, or a reward of the tier type. The
    // bonus then stays 0, but the key is still written.
    const auto node = streak->prizeTrackProcessor
                          ? streak->prizeTrackProcessor->GetCurrentPrizeTrackNode()
                          : nullptr;
    // Adds up the tier's reward counts and skips empty entries: rewards counting 3 and 1 give a
    // bonus of 4.
    if (const auto tier = node ? node->rewardToGrant.As<WinStreakEventTierRewardData>() : nullptr)
      for (const auto& reward : tier->rewardDatas)
        if (reward) bonus += reward->GetRewardCount();
    add("win_streak_bonus_active", bonus);
  }
}

// The comma expression assigns the hook and then yields true for the constant. Nothing reads the
// constant; its initialiser is there for the assignment alone.
[[maybe_unused]] const bool kCountsTheRound = (LevelTracker::addEventCounts = AddEventCounts, true);

}  // namespace

// The functions capture nothing and find their event when called, so this may run before any event
// is active. A balance without its event is 0.
void ProvideEventBalances(ZuraService& analytics) {
  namespace ids = ZuraResourceIds;
  analytics.ProvideValueOf(ids::RaceEventCollectible, [] {
    const auto race = EventService::ActiveEventOfType<EventInstanceMatch3Race>();
    return race ? race->totalItemsCollected() : 0;
  });
  analytics.ProvideValueOf(ids::JourneyLives, [] {
    const auto events = Service::Get<EventService>();
    const auto journey = events ? events->GetActiveEventWithLivesOfItsOwn(true) : nullptr;
    return journey ? journey->numLives() : 0;
  });
  analytics.ProvideValueOf(ids::CollectibleSpawnerEvent, [] {
    const auto spawner = EventService::ActiveEventOfType<EventInstanceMatch3CollectibleSpawner>();
    return spawner ? spawner->itemsCollectedInRound : 0;
  });
}

}  // namespace quillmoor
