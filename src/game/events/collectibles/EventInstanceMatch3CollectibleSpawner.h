#pragma once

#include "engine/core/Log.h"
#include "game/events/progression/EventInstanceMatch3Progression.h"

namespace quillmoor {

/// A progression event whose items are spawned on the board.
class EventDataMatch3CollectibleSpawner : public EventDataMatch3Progression {
  ENGINE_TYPE(EventDataMatch3CollectibleSpawner, EventDataMatch3Progression)

 public:
  Shared<EventInstance> CreateInstance() override;
};

/// A progression event whose items are collected from the board.
class EventInstanceMatch3CollectibleSpawner : public EventInstanceMatch3Progression {
 public:
  int itemsCollectedInRound = 0;
  Ref<SceneObject> spawnerWinPanelHudAnimation;

  virtual Shared<Sprite> GetCollectibleIcon() const = 0;
  /// The look of a spawner tile, and what it counts when broken.
  std::pair<Ref<SceneObject>, int> GetRandomTileRenderer() {
    NotBuiltYet("events");
    return {nullptr, 1};
  }
  /// The background of its popup, from its skin.
  Shared<Sprite> GetPopupBackgroundSprite() const {
    NotBuiltYet("events");
    return nullptr;
  }
  /// Starts the popup's tracker at what was shown last and runs it to the current progress.
  void InitializePopupProgressTracker(Ref<Component> /*tracker*/, int /*lastShown*/,
                                      int /*current*/, int /*maximum*/) {
    NotBuiltYet("events");
  }
};

}  // namespace quillmoor
