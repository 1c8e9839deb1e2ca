#pragma once

#include "game/match3/obstacles/coverers/MatchAwareBoardCoverer.h"

namespace quillmoor {

class CakeMakerRenderer;

struct CakeMakerConfiguration : MatchAwareBoardCovererConfiguration {
  int startingHits = 0;  ///< Already dealt to the first cake.
  int totalCakesToSpawn = 1;
  PieceList spawnerBoardPieces;  ///< Where its cakes may land.
};

/// An oven over several cells that bakes a cake every third hit and sends it to one of the
/// level's spawner cells, where it becomes a cake to bring down; it leaves with its last cake.
class CakeMaker : public MatchAwareBoardCoverer {
  ENGINE_TYPE(CakeMaker, MatchAwareBoardCoverer)

 public:
  static constexpr int HITS_TO_SPAWN = 3;
  static constexpr const char* RENDERER_ADDRESSABLES_PATH =
      "Match3/Tiles/Renderers/NVTileRenderer_CakeMaker.prefab";

  void InitComponent(const CakeMakerConfiguration& configuration);
  int HitsRemaining() const override { return _hitsRemainingToSpawn; }
  int cakesRemainingToSpawn() const { return _cakesRemainingToSpawn; }
  void HitCakeMaker(TrayHitDirection hitDirection);
  void DestroyCakeMaker(bool unblockAffectedTiles);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void HitMatchAwareBoardCoverer(TrayHitDirection hitDirection,
                                 Ref<ZRDestroyEffect> effect) override;
  Routine RemoveAllRemainingHits() override;

 private:
  Routine WaitForCakeAnimationToFinish(TrayHitDirection hitDirection);
  void HandleOnSpawnCakeTargetSelected(Ref<Match3BoardPiece> target);
  void HandleOnSpawnCakeAnimationComplete(Ref<Match3BoardPiece> target, Ref<SceneObject> flyer);

  Ref<SceneObject> _fakeTilePrefabOverride;
  Ref<CakeMakerRenderer> _cakeMakerRenderer;
  CakeMakerConfiguration _cakeMakerConfiguration;
  int _hitsRemainingToSpawn = HITS_TO_SPAWN;
  int _cakesRemainingToSpawn = 0;
  Ref<AbstractTile> _lockedTileToSpawnOn;
  bool _isInit = false;
  bool _forcingRemoval = false;
};

}  // namespace quillmoor
