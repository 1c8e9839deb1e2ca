#pragma once

#include "engine/animation/Ease.h"
#include "game/match3/matching/TriggerTilesSpawner.h"

namespace quillmoor {

/// Makes power pieces the older way: copies of the other tiles of the match fly into the new
/// piece, which neither falls nor can be swapped until they have landed, while the cells they
/// left take no falling tiles.
class ZRTriggerTilesSpawner : public TriggerTilesSpawner {
  ENGINE_TYPE(ZRTriggerTilesSpawner, TriggerTilesSpawner)

 public:
  float tileAnimDuration = 0.3f;
  float tileAnimScaleMultiplier = 1;  ///< 1: the copies keep their size.
  Ease tileAnimEaseCurve = Ease::Linear;
  int fakeTilesCounter = 0;  ///< Copies in flight.
  std::vector<Ref<Match3BoardPiece>> affectedPieces;

  void SpawnTile(const SpawnAction& action) override;
  /// Draws nearer copies above farther ones, on the layer in front of the tiles.
  static void SetOrderByProximity(Ref<SceneObject> copy, Ref<AbstractTile> specialTile);

 protected:
  void HandleOnStableBoard() override;
  void PrepareTilesForTriggerCreation(const TileList& match) override;
  void SpawnFakeTilesAndAnimate(const SpawnAction& action) override;

 private:
  void ResetAllowTileFallingToAffectedTiles();
  Routine ReleaseOnceLanded(Ref<AbstractTile> made);
};

/// Placed under a board through the level's characters list, it puts the older score or power
/// piece spawner in the place of the scene's own for that level.
class LegacyScoringVariants : public Component {
  ENGINE_TYPE(LegacyScoringVariants, Component)

 public:
  bool useZRScoreSystem = false;
  bool useZRTriggerTilesSpawner = false;

 protected:
  void Awake() override;
};

}  // namespace quillmoor
