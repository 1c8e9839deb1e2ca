#pragma once

#include "game/events/progression/EventInstanceMatch3Progression.h"

namespace quillmoor {

/// A progression event whose items are collected from the board.
class EventInstanceMatch3CollectibleSpawner : public EventInstanceMatch3Progression {
 public:
  int itemsCollectedInRound = 0;
  Ref<SceneObject> spawnerWinPanelHudAnimation;

  virtual Shared<Sprite> GetCollectibleIcon() const = 0;
};

}  // namespace quillmoor
