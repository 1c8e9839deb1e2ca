#pragma once

#include "game/events/match3/EventInstanceMatch3.h"

namespace engine {
class Sprite;
}

namespace quillmoor {

class LevelMapSkinData;

/// The look and the words of a journey.
class OffMapSkinData : public Asset {
 public:
  Shared<LevelMapSkinData> mapSkinDataData;
  std::string offMapExtenderLoseLifeLocKey, offMapExtenderLoseFinalLifeLocKey;
  Color offMapExtenderLoseLifeTextColor{};
  Shared<Sprite> offmapBrokenBlueHeartSprite, offmapBrokenHeartSprite, offmapHealthyHeartSprite;
};

/// What a journey's configuration says of its lives, prices and map.
class EventDataMatch3OffMap : public Asset {
 public:
  int maxLives = 0;
  int tryAgainPrice = 0;
  int extenderAmountOverride = -1;  ///< -1 keeps the usual price.
  std::string mapMusic;             ///< The music of its map.
};

/// The journey: a live event with a map and lives of its own.
class EventInstanceMatch3OffMap : public EventInstanceMatch3 {
 public:
  void RefillLives() { NotBuiltYet("events"); }
  /// Leaves the journey's map for the village.
  void ReturnToFrontEnd() { NotBuiltYet("events"); }
  bool IsOnEventLevel = false;
  int currentLives = 0;
  Shared<OffMapSkinData> offMapSkinData;
  Shared<EventDataMatch3OffMap> offMapEventData;
  int attempts = 0;
  /// Now minus the deadline of the lives timer while it runs; `TimeSpan::MinValue()` when stopped.
  TimeSpan livesTimerRemaining = TimeSpan::MinValue();
  Event<> OnLivesTimerStarted, OnLivesTimerStopped;
};

}  // namespace quillmoor
