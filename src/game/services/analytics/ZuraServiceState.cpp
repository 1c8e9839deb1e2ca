// The balances and the player state that accompany events.
#include "game/config/stratification/PlayerStratificationService.h"
#include "game/economy/PiggyBank.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/save/areas/progress/AbstractProgression.h"
#include "game/save/areas/progress/DynamicDifficultySaveData.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/LiveEvents.h"
#include "game/services/analytics/LocationTracker.h"
#include "game/services/analytics/ZuraResourceIds.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {
namespace {

namespace event = qv::analytics::event;
namespace ids = ZuraResourceIds;

/// None outside a level, and in one that is limited by time.
Ref<LoseMoves> MoveLimit() {
  // The instance check has to come first, because outside a level there is no manager to ask.
  if (!Match3Manager::IsInstanceValid()) return nullptr;
  return Match3Manager::Instance()->LoseCondition().As<LoseMoves>();
}

std::string Lower(std::string text) {
  // The text is lowered in place. The lambda takes an unsigned char because std::tolower is
  // undefined for negative values, which a plain char can hold for bytes above 127.
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

/// Halves go to the even neighbour.
int Minutes(double seconds) { return static_cast<int>(std::nearbyint(seconds / 60)); }

}  // namespace

ZuraService::Resource ZuraService::MakeResource(std::string resourceId,
                                                event::ResourceClass resourceClass,
                                                event::ResourceUsageType usageType,
                                                std::string metaData) {
  // The note list is created even when there is no metadata, so a resource built without it
  // carries an empty list and not a null one.
  auto notes = event::List<event::Text>::Empty();
  if (!metaData.empty()) notes->push_back(std::move(metaData));
  return std::make_shared<event::Resource>(std::move(resourceId), resourceClass, usageType, notes);
}

void ZuraService::TrackStandardResources() {
  using enum event::ResourceClass;
  using enum event::ResourceUsageType;
  // The assignment replaces the whole list, so resources added earlier through AddResource are
  // lost. Call this before adding others.
  _resources = {
      MakeResource(ids::Hammer, Consumable, Deferrable, "in_level"),
      MakeResource(ids::CrossHammer, Consumable, Deferrable, "in_level"),
      MakeResource(ids::ColorBombHammer, Consumable, Deferrable, "in_level"),
      MakeResource(ids::LineClearBlast, Consumable, Deferrable, "pre_level"),
      MakeResource(ids::Rainbow, Consumable, Deferrable, "pre_level"),
      MakeResource(ids::DoubleButterfly, Consumable, Deferrable, "pre_level"),
      MakeResource(ids::Coins, HardCurrency, Deferrable),
      MakeResource(ids::Moves, Consumable, Immediate),
      MakeResource(ids::Lives, Consumable, Deferrable),
      MakeResource(ids::Snowflakes, SoftCurrency, Deferrable),
      MakeResource(ids::UnlimitedLives, Consumable, Immediate),
      MakeResource(ids::UnlimitedBoostsButterfly, Consumable, Immediate),
      MakeResource(ids::StartingMoves, Consumable, Immediate),
      MakeResource(ids::RaceEventCollectible, SoftCurrency, Deferrable),
      MakeResource(ids::JourneyLives, Consumable, Deferrable),
      MakeResource(ids::CollectibleSpawnerEvent, SoftCurrency, Deferrable),
      MakeResource(ids::PiggyBankCoins, SoftCurrency, Deferrable),
      MakeResource(ids::UnlimitedBoostsRainbow, Consumable, Immediate),
  };
}

// Scans the list for the id and returns the tracked instance, or null when there is none.
// AddResource relies on this to keep ids unique.
ZuraService::Resource ZuraService::GetResource(std::string_view resourceId) const {
  const auto found = std::ranges::find_if(
      _resources, [&](const Resource& each) { return each->resourceId == resourceId; });
  return found == _resources.end() ? nullptr : *found;
}

// The resource must not be null, since its id is read at once. An id that is already tracked is
// refused and the existing entry stays.
bool ZuraService::AddResource(Resource newResource) {
  if (GetResource(newResource->resourceId.value())) return false;
  _resources.push_back(std::move(newResource));
  return true;
}

bool ZuraService::AddResourceWithCustomValueProvider(Resource newResource,
                                                     ZuraResourceCustomValueProvider provider) {
  // When the id is already tracked, the provider is discarded too and the earlier one stays in
  // force. ProvideValueOf is the way to set a provider on a tracked resource.
  if (!AddResource(newResource)) return false;
  _resourcesWithCustomValueProviders[newResource] = std::move(provider);
  return true;
}

bool ZuraService::ProvideValueOf(std::string_view resourceId,
                                 ZuraResourceCustomValueProvider provider) {
  const Resource tracked = GetResource(resourceId);
  if (!tracked) return false;
  // Assigning through the index replaces any provider the resource already had.
  _resourcesWithCustomValueProviders[tracked] = std::move(provider);
  return true;
}

void ZuraService::RemoveResourceCustomValueProvider(const Resource& resource) {
  // The lookup goes by id, so the caller may pass another instance with the same id. The resource
  // leaves the tracked list together with its provider, and GetGameBalance then no longer reports
  // it.
  const Resource tracked = GetResource(resource->resourceId.value());
  std::erase(_resources, tracked);
  _resourcesWithCustomValueProviders.erase(tracked);
}

// Tries the ids from top to bottom and returns at the first match. Inventory values come first,
// then custom providers, and event currency is the fallback. Null gives 0.
int ZuraService::GetBalance(const Resource& resource) const {
  if (!resource) return 0;
  const std::string& id = resource->resourceId.value();
  const InventoryService& inventory = *_inventoryService;
  // A substring test, so an id that merely contains the given part, with something before or after
  // it, also matches.
  const auto mentions = [&](const char* part) { return id.find(part) != id.npos; };
  const auto unlimitedBoost = [&](const char* boost) {
    // Time left is reported in whole minutes: 150 seconds is 2.5 and gives 2, 210 seconds is 3.5
    // and gives 4, and 30 seconds or less gives 0.
    return inventory.HasUnlimitedBoost(boost) ? Minutes(inventory.GetUnlimitedBoostTime(boost)) : 0;
  };

  if (ids::IsBoostResource(id)) return inventory.GetBoostQuantityByZuraResourceId(id);
  if (id == ids::Coins) return inventory.coins();
  // Levels without a move limit, and the time outside levels, report 0 moves.
  if (id == ids::Moves) return MoveLimit() ? MoveLimit()->remainingMoves() : 0;
  if (id == ids::StartingMoves) return inventory.GetBoostQuantity("ExtraMoves")->boostCount;
  if (id == ids::Lives) return inventory.currentLives();
  if (id == ids::Snowflakes) return inventory.stars();
  if (mentions(ids::UnlimitedLives)) {
    return inventory.HasUnlimitedLives()
               ? Minutes(inventory.GetNumberOfSecondsLeftOfUnlimitedLives())
               : 0;
  }
  if (mentions(ids::UnlimitedBoostsButterfly)) return unlimitedBoost("DoubleButterfly");
  if (mentions(ids::UnlimitedBoostsRainbow)) return unlimitedBoost("Rainbow");
  if (id == ids::PiggyBankCoins) {
    const auto piggyBank = Service::Get<PiggyBank>();
    return piggyBank ? piggyBank->GetCoinsTotal() : 0;
  }
  // Providers are asked only after the fixed ids above, so one registered for coins, for example,
  // would not be called.
  const auto provider = _resourcesWithCustomValueProviders.find(resource);
  if (provider != _resourcesWithCustomValueProviders.end()) return provider->second();
  // A negative quantity is raised to 0: -1 is reported as 0, while 7 stays 7.
  return std::max(inventory.GetEventCurrencyQuantity(id), 0);
}

// Takes a snapshot of the tracked resources in list order. Each call creates a new id, so two
// snapshots with equal balances still differ.
std::shared_ptr<event::GameBalances> ZuraService::GetGameBalance() const {
  auto balances = event::List<std::shared_ptr<event::ResourceBalance>>::Empty();
  for (const Resource& resource : _resources) {
    balances->push_back(std::make_shared<event::ResourceBalance>(resource, GetBalance(resource)));
  }
  return std::make_shared<event::GameBalances>(event::UUID::Create(), balances);
}

// The first source that answers wins: the special id of the current game mode, then the last
// visited chapter while the tracker is in a meta location, then the tracker's own id. Without a
// tracker the last two are skipped and the result is empty.
std::optional<std::string> ZuraService::GetPlayerLocationId() const {
  const auto mode = BlackBoard::IsInstanceValid() ? BlackBoard::Instance()->gameMode : nullptr;
  if (mode && !mode->specialZuraLocationID().empty()) return mode->specialZuraLocationID();
  const auto state = _locationTracker ? _locationTracker->GetCurrentState() : nullptr;
  if (std::dynamic_pointer_cast<LocationTracker::MetaLocationState>(state)) {
    // The call needs somewhere to write the chapter type, but the type is not used here.
    ChapterType type = ChapterType::StoryRoom;
    return Lower(GetMetaGameLocationZuraId(type));
  }
  return _locationTracker ? _locationTracker->GetLocationZuraId() : std::nullopt;
}

void ZuraService::GetKingdomLevel(std::string& locationId, int& chapterId,
                                  bool& isVastmarkEstate) const {
  ChapterType type = ChapterType::StoryRoom;
  // This call fills in the type, so it has to run before the estate flag is derived from it.
  locationId = GetMetaGameLocationZuraId(type);
  isVastmarkEstate = type == ChapterType::VastmarkEstate;
  chapterId = -1;
  const auto controller = MetaGameController::Find();
  const auto list = controller ? controller->chapterList() : nullptr;
  if (!list) return;
  // The index is looked up for the last visited chapter and, if that is not in the list, for the
  // one in progress. When there is no controller or no list, chapterId stays at the -1 set above.
  chapterId = list->GetIndexOfChapter(controller->lastVisitedChapterId());
  if (chapterId < 0) chapterId = list->GetIndexOfChapter(controller->GetInProgressChapterId());
}

std::string ZuraService::GetMetaGameLocationZuraId(ChapterType& chapterType) const {
  // The output is set before the first return, so the caller gets a defined type even without a
  // controller or a visited item.
  chapterType = ChapterType::StoryRoom;
  const auto controller = MetaGameController::Find();
  if (!controller) return {};
  const std::string uid = controller->lastVisitedChapterId();
  const auto item = controller->lastVisitedChapterItem();
  if (item) chapterType = item->chapterType;
  if (chapterType != ChapterType::VastmarkEstate) return uid;
  const auto list = controller->chapterList();
  const auto entry = list ? list->FindChapterListItem(uid) : nullptr;
  // Estate chapters get a prefix, and the id from the list entry is preferred over the uid. With
  // uid "barn" and no entry, or an entry with an empty id, the result is "ve_barn".
  return "ve_" + (entry && !entry->zuraId.empty() ? entry->zuraId : uid);
}

std::string ZuraService::GetActiveRoomId() const {
  std::string location;
  int chapter = -1;
  bool estate = false;
  GetKingdomLevel(location, chapter, estate);
  // Chapter 4 at "Attic" becomes "room4_attic_none", while an estate location "ve_Barn" becomes
  // "ve_barn_none" without a chapter number.
  return Lower(estate ? location + "_none" : fmt::format("room{}_{}_none", chapter, location));
}

std::string ZuraService::MakeQuestId(const Shared<Quest>& quest) {
  if (!quest || !quest->data) return {};
  std::string trigger = quest->data->triggerId;
  // Underscores are taken out of the trigger so that it stays one segment after the joining
  // underscore: uid "Q12" with trigger "on_Room_Enter" gives "q12_onroomenter".
  std::erase(trigger, '_');
  return Lower(quest->data->uid() + "_" + trigger);
}

int ZuraService::GetFarthestLevelFinished() const {
  return _memoryCard->currentProgression()->FarthestLevelFinished(Match3LevelList::kPrimaryMap,
                                                                  "levelNodes");
}

std::vector<LiveEvents::Reported> ZuraService::GetActiveEvents() const {
  const auto events = Service::Get<LiveEvents>();
  if (!events) return {};
  std::vector<LiveEvents::Reported> active = events->ReportedEvents();
  // The earliest start comes first, and events that start together keep the order LiveEvents gave
  // them. GetPlayerState assigns its event fields by this position, so a change of order would
  // move events to other fields.
  std::ranges::stable_sort(active, {}, &LiveEvents::Reported::start);
  return active;
}

int ZuraService::GetLevelId() const {
  for (const LiveEvents::Reported& event : GetActiveEvents()) {
    // While such an event runs, the level id is computed just as maxProgress is in GetPlayerState:
    // with 40 as the farthest finished level both are 42.
    if (event.replaysTheMainMap) return GetFarthestLevelFinished() + 2;
  }
  const auto mode =
      GameManager::IsInstanceValid() ? GameManager::Instance()->defaultGameMode : nullptr;
  // The default game mode is preferred, the level on the BlackBoard is used only without one, and
  // 0 is the answer when neither exists.
  if (mode) return mode->nextLevelNumber();
  return BlackBoard::IsInstanceValid() ? BlackBoard::Instance()->levelNumber : 0;
}

std::shared_ptr<event::PlayerState> ZuraService::GetPlayerState() const {
  const auto state = std::make_shared<event::PlayerState>();
  const auto moves = MoveLimit();
  state->location = GetPlayerLocationId();
  state->maxProgress = GetFarthestLevelFinished() + 2;
  state->levelId = GetLevelId();
  state->levelVersion = "0";
  // Moves used so far: 25 at the start with 18 remaining gives 7. Without a move limit it is 0.
  state->currentMove = moves ? moves->startMoves - moves->remainingMoves() : 0;
  state->currentRoundUUID = event::UUID::Create();

  state->customStates = event::Map<event::Text>::Empty();
  auto& custom = *state->customStates;
  const auto list = GameManager::IsInstanceValid() ? GameManager::Instance()->mapConfig : nullptr;
  // The count is also needed for eoc_flag at the end, so it is kept even when there is no map
  // config, in which case it is 0 and max_live_level is omitted.
  const int levels = list ? LevelDataController::GetPrimaryMapLevelsCount(list) : 0;
  if (list) custom["max_live_level"] = std::to_string(levels);
  if (const auto controller = MetaGameController::Find()) {
    std::string location;
    int chapter = -1;
    bool estate = false;
    GetKingdomLevel(location, chapter, estate);
    custom["kingdom_level"] = std::to_string(chapter);
    custom["room_id"] = GetActiveRoomId();
    if (controller->questManager) {
      int position = 0;
      for (const Shared<Quest>& quest : controller->questManager->activeQuests()) {
        ++position;
        // The first quest has no number in its key and later ones count from 2: quest_id,
        // quest_id_2, quest_id_3. A quest without data still takes its position, with an empty id.
        custom[position == 1 ? "quest_id" : fmt::format("quest_id_{}", position)] =
            MakeQuestId(quest);
      }
    }
  }
  const std::vector<LiveEvents::Reported> events = GetActiveEvents();
  const auto levelOf = [](const LiveEvents::Reported& event) {
    // An event with id "race" whose next level is 12 is written as "race_12".
    return fmt::format("{}_{}", event.id, event.nextLevel);
  };
  // Up to four events are reported, by start time. The first two also fill fields of the state
  // itself, while the third and fourth exist only as custom entries.
  if (!events.empty()) {
    state->eventId = events[0].id;
    custom["event_level_id"] = levelOf(events[0]);
  }
  if (events.size() > 1) {
    state->subEventId = events[1].id;
    custom["subevent_level_id"] = levelOf(events[1]);
  }
  if (events.size() > 2) {
    custom["third_event_id"] = events[2].id;
    custom["third_event_level_id"] = levelOf(events[2]);
  }
  if (events.size() > 3) {
    custom["forth_event_id"] = events[3].id;
    custom["forth_event_level_id"] = levelOf(events[3]);
  }
  // There is one key for the rank, so when several events have a leaderboard, the one that started
  // last overwrites the others.
  for (const LiveEvents::Reported& event : events)
    if (event.leaderboardRank) custom["race_event_rank"] = std::to_string(*event.leaderboardRank);
  custom["player_skill_tier"] =
      fmt::format("T{}", _memoryCard->dynamicDifficultySaveData->GetSkillTier() + 1);
  if (const auto engagement = Service::Get<PlayerStratificationService>()) {
    custom["engagement_tier"] = engagement->GetEngagementTier(TierDefaultValue::Unassigned);
    custom["engagement_value"] = fmt::format("{}", engagement->GetCurrentEngagementValue());
  }
  const int next =
      MetaMatch3Bridge::GetNextLevelNumberForMap(_memoryCard, Match3LevelList::kPrimaryMap);
  // The subtraction gives how far the next level is from the end of the map. With 500 levels and
  // next level 495 it is 5, and the flag is "1" if the threshold is at least 5.
  custom["eoc_flag"] = levels - next <= PLAYER_STATE_EOC_FLAG_LEVEL_THRESHOLD ? "1" : "0";
  return state;
}

}  // namespace quillmoor
