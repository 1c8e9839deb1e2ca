#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// Free-form data by id; each value is a JSON object shared with whoever asked for it.
using FreeFormStore = OrderedMap<std::string, Json>;

struct EventsSlot {
  FreeFormStore eventProgressDatas;
};

struct MissionSlot {
  FreeFormStore missionData;
};

struct ConfigurablePopupsSlot {
  FreeFormStore configurablePopupDatas;
};

struct PlayerEngagementStratificationSlot {
  FreeFormStore activeDays;
  FreeFormStore nextSetOfActiveDays;
  std::string engagementTier;
};

struct GiftsSlot {
  std::vector<std::string> giftsReceived;
};

struct PrizeCalendarSlot {
  std::string currentCalendarId;
  int currentCalendarDay = 0;
  DateTime lastPrizeCollectedDate;  ///< Local time.
};

/// The player's variant of one A/B test.
struct PlayerABTestVariant {
  std::string id;
  std::string parentAbTestId;
  bool isForcedOverride = false;
};

struct ABTestVariantCacheSlot {
  std::vector<PlayerABTestVariant> playerABTestVariants;
  std::vector<PlayerABTestVariant> finishedABTestVariants;
};

}  // namespace quillmoor
