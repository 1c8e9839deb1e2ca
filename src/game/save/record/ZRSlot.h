#pragma once

#include "game/Game.h"
#include "game/economy/inventory/BoostQuantity.h"
#include "game/save/record/IDataSlot.h"
#include "game/save/record/LiveSlots.h"
#include "game/save/record/MetaGameStateSlot.h"
#include "game/save/record/PlayerSlots.h"
#include "game/save/record/ProgressionSlots.h"
#include "game/save/record/ServiceSaveData.h"
#include "game/save/record/StoreSlot.h"

namespace quillmoor {

/// The root save record: every piece of player state, stored whole as one JSON object. The game
/// reads and changes it only through the areas of the `MemoryCard`.
struct ZRSlot : IDataSlot {
  using Tracks = std::vector<Shared<PlanetProgressionSlot>>;

  ZRSlot();
  ~ZRSlot() override;

  Json ToJson() const override;

  UserSlot user;
  HealthSlot health;
  OrderedMap<std::string, int> wallet;
  OrderedMap<std::string, Tracks> progression;  ///< By map name.
  MetaGameStateSlot metaGame;
  std::vector<PurchaseSlot> purchases;
  ItemsSlot items;
  std::vector<InboxSlot> inbox;
  AnalyticsSlot analytics;
  TutorialsSlot tutorials;
  StoreSlot store;
  BoostTable boosts;
  ABTestVariantCacheSlot abTestVariantCache;
  RateMeServiceSaveData rateMeServiceSaveData;
  PrizeCalendarSlot prizeCalendar;
  FacebookServiceSaveData facebookServiceSaveData;
  EventsSlot events;
  GiftsSlot gifts;
  DynamicDifficultySlot dynamicDifficulty;
  SurveyServiceSaveData surveyServiceSaveData;
  MissionSlot missionSlot;
  PlayerEngagementStratificationSlot playerEngagementStratificationSlot;
  SavedText siwaUserId;
  SavedText siwaToken;
  bool hasSignedInWithApplePreviously = false;
  ConfigurablePopupsSlot configurablePopups;
};

// The members that the legacy record shares with this one.
Json ToRecord(const PurchaseSlot& slot);
Json ToRecord(const PowerUpsSlot& slot);
Json ToRecord(const InboxSlot& slot);
Json ToRecord(const ActionTimesSlot& slot);
Json ToRecord(const LevelFlowSlot& slot);

}  // namespace quillmoor
