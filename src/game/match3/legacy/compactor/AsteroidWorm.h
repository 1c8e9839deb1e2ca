#pragma once

#include "game/match3/legacy/compactor/DynamicBoardController.h"

namespace quillmoor {

class AsteroidWormAnimationsController;

/// A shrinking board whose bottom row a worm bites off: the pause before each removal is the bite,
/// and each reduction of the bottom row drives the worm's lower jaw up to the row.
class AsteroidWormDestroyerController : public DynamicBoardController {
  ENGINE_TYPE(AsteroidWormDestroyerController, DynamicBoardController)

 public:
  float biteTime = 0.4f;
  Ref<AsteroidWormAnimationsController> animationsController;  ///< On the same object.

  void InitComponent() override;
  void Reset() override {}
  void StartAction(int actionsToLaunch) override;
  /// The first cell with a piece in the row the bite reaches; the origin when none has one.
  Vec3 GetTargetBoardPiecePosition() const;
};

/// Moves a worm's lower jaw. The jaw is handed over by a scene prop that announces itself.
class AsteroidWormAnimationsController : public Component {
  ENGINE_TYPE(AsteroidWormAnimationsController, Component)

 public:
  float delayTimeForLosePanel = 1.6f;
  Ref<Transform> botJaw;
  int currentBites = 0;

  /// Starts the jaw's way up to the target.
  void LaunchBite(Vec3 target, int actionsQueued, float duration);
  Routine RotateLowerJawToSimulateBite(Vec3 target, int actionsQueued, float duration);
  /// Where the ray of `camera` through `screenPoint` meets the plane z = `distance`; the ray's
  /// origin when it runs along the plane.
  static Vec3 GetWorldPositionOnPlane(const Camera& camera, Vec2 screenPoint, float distance);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleOnSendAssetForController(Ref<SceneObject> asset);
  void HandleOnLoseChecked();
};

/// Carries a spawner's settings for the level's data; nothing reads them.
class SpawnerController : public Component {
  ENGINE_TYPE(SpawnerController, Component)

 public:
  int ammountTilesToSpawn = 0;
  int maxTilesOnBoard = 0;
  Shared<TileSpawnRule> spawnRule;
};

}  // namespace quillmoor
