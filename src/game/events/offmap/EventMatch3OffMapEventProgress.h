#pragma once

#include "game/Game.h"

namespace quillmoor {

class EventInstanceMatch3OffMap;
class PrizeTrackProcessor;

/// The bar of a journey's milestones.
class EventMatch3OffMapEventProgress : public Component {
 public:
  void Initialize(Shared<EventInstanceMatch3OffMap> /*journey*/,
                  Shared<PrizeTrackProcessor> /*track*/, int /*currentProgress*/,
                  int /*maxProgress*/, int /*totalLevelsToComplete*/) {
    NotBuiltYet("events");
  }
};

}  // namespace quillmoor
