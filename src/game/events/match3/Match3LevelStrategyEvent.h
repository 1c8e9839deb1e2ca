#pragma once

#include "game/meta/world/launch/Match3Strategies.h"

namespace quillmoor {

class EventDataMatch3;
class EventInstanceMatch3;

/// The same on whichever map a live event names at the time.
class Match3LevelStrategyEvent : public Match3LevelStrategyDefault {
 public:
  Match3LevelStrategyEvent(Shared<MemoryCard> memoryCard, Shared<EventDataMatch3> eventData,
                           Ref<EventInstanceMatch3> eventInstance)
      : Match3LevelStrategyDefault(std::move(memoryCard)),
        _eventData(std::move(eventData)),
        _eventInstance(eventInstance) {}

  std::string mapName() const override;

 protected:
  Shared<EventDataMatch3> _eventData;
  Ref<EventInstanceMatch3> _eventInstance;
};

/// Counts levels along the event's prize track, one for each step of progress.
class Match3LevelStrategyEventProgression : public Match3LevelStrategyEvent {
 public:
  using Match3LevelStrategyEvent::Match3LevelStrategyEvent;

  int nextLevelNumber() const override;
  int numLevels() const override;
};

/// The levels of the event for players who have finished the main map.
class Match3LevelStrategyEventEndOfContent : public Match3LevelStrategyEventProgression {
 public:
  using Match3LevelStrategyEventProgression::Match3LevelStrategyEventProgression;
};

}  // namespace quillmoor
