#pragma once

#include "game/events/match3/EventDataMatch3.h"
#include "game/events/match3/EventInstanceMatch3.h"

namespace engine {
class Sprite;
}

namespace quillmoor {

/// How much an opponent's step is scaled while the scores stand in a ratio within the range.
struct RubberBandRange {
  ENGINE_STRUCT(RubberBandRange)

  float min = 0;
  bool noMin = false;
  float max = 0;
  bool noMax = false;
  float rubberBandModifier = 1;
};

struct RaceOpponentDifficulty {
  ENGINE_STRUCT(RaceOpponentDifficulty)

  int startingAmount = 0;
  int stampsPerUpdate = 0;
  float offsetPercentage = 0;
};

/// One opponent; shared by every race that lists it.
class RaceOpponentData : public Asset {
  ENGINE_TYPE(RaceOpponentData, Asset)

 public:
  RaceOpponentDifficulty difficulty;
  std::string characterNameLocalizationKey;
};

class EventDataMatch3Race : public EventDataMatch3 {
  ENGINE_TYPE(EventDataMatch3Race, EventDataMatch3)

 public:
  Shared<EventInstance> CreateInstance() override;

  std::vector<Shared<RaceOpponentData>> raceOpponents;  ///< In display order.
  std::vector<RubberBandRange> rubberBandModifications;
};

/// A live event in which the player races others.
class EventInstanceMatch3Race : public EventInstanceMatch3 {
 public:
  int itemsCollectedInRound = 0;
  Shared<Sprite> collectionSprite;
  Ref<SceneObject> winPanelHudAnimation;
  std::string stampFlyDownAudioKey;
};

}  // namespace quillmoor
