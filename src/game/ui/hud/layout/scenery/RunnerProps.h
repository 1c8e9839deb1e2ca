#pragma once

#include "game/Game.h"

namespace quillmoor {

class AbstractIdleActorController;
class ActorLoader;
class PotholeController;
class TerrainMoverController;
struct MovingGroup;

/// Sends a pothole under the running character as blockers go, and makes it bounce.
class PotholeLauncher : public Component {
  ENGINE_TYPE(PotholeLauncher, Component)

 public:
  Ref<ActorLoader> actorLoader;
  Ref<PotholeController> pothole;
  Ref<TerrainMoverController> terrainMover;
  std::string movingGroupName = "Pothole";
  float bounceDelay = 0.5f;
  std::string actorBounceTrigger = "Bounce";
  bool isBusy = false;
  Ref<AbstractIdleActorController> myActor;

  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile);
  void TryToLaunch();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnActorLoaded(Ref<SceneObject> actor);
  Routine Launch();
};

/// Marks a moving group that carries scenery rocks.
class RockGroup : public Component {
  ENGINE_TYPE(RockGroup, Component)
};

/// Hides the scenery's rocks in step with the blockers left on the board.
class RockDisabler : public Component {
  ENGINE_TYPE(RockDisabler, Component)

 public:
  struct PairRockMovingGroup {
    Ref<RockGroup> rock;
    int movingGroup = 0;  ///< Its index among the terrain mover's groups.
  };

  Ref<TerrainMoverController> terrainMover;
  std::vector<PairRockMovingGroup> layoutRocks;
  int currentRocksInCurrentBoard = 0;
  int totalRocksInCurrentBoard = 0;

  void ReadBoardAndUpdate();
  void HandleOnLevelLoaded() { ReadBoardAndUpdate(); }
  void HandleOnShowBoard(float, float) { ReadBoardAndUpdate(); }
  void HandleOnTileDestroyed(Ref<AbstractTile> tile);
  void UpdateLayoutRockList();
  void EnablePercentOfLayoutRock(float percent);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine SetRockWhenResting(int pair, bool active);
};

}  // namespace quillmoor
