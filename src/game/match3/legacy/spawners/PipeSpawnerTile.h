#pragma once

#include "game/match3/legacy/spawners/SpawnerTile.h"
#include "game/match3/render/tiles/TileSpriteRenderer.h"

namespace quillmoor {

class PipeSpawnerRenderer;

/// A spawner that lets pipes out onto the board. Every neighbour destroyed next to it counts, once
/// a colour and match; hits from beside it never destroy it, an effect that reaches it does once
/// its last life is gone.
class PipeSpawnerTile : public SpawnerTile {
  ENGINE_TYPE(PipeSpawnerTile, SpawnerTile)

 public:
  Ref<PipeSpawnerRenderer> pipeRenderer;

  bool ShouldBeDestroyedBy(const std::string& effectName) const override;
  /// A neighbour that counts: matched in a match of more than two that is no blocker, and the
  /// first of its colour from that match.
  virtual bool IsNeighborValid(Ref<AbstractTile> tile);

 protected:
  void Awake() override;
  Shared<NearListenerHelper> CreateNearListener() override;
  void HandleOnNearMatchReceived(Ref<AbstractTile> neighbour) override;
  void SetGraphicToShow(int currentState) override;
  void RaiseOnBeforeSpawn(Ref<AbstractTile> tile) override;
  void RaiseOnAfterSpawn(Ref<AbstractTile> tile) override;
  int SpawnType() const override { return _pipeType; }
  int SpawnColor() const override { return std::max(_pipeColor, 0); }

 private:
  Routine FindRenderer();

  int _pipeType = -1;
  int _pipeColor = 0;
  std::map<int, std::vector<int>> _matchesByColor;  ///< The matches each colour has counted in.
};

/// The same, counting every neighbour matched in a match of more than two that is neither a
/// crystal bomb nor a blocker.
class SuperChargerSpawnerTile : public PipeSpawnerTile {
  ENGINE_TYPE(SuperChargerSpawnerTile, PipeSpawnerTile)

 public:
  bool IsNeighborValid(Ref<AbstractTile> tile) override;
};

/// Draws a pipe spawner by the hits it still needs, shakes it away from the match that fed it and
/// shows where its pipes land.
class PipeSpawnerRenderer : public TileSpriteRenderer {
  ENGINE_TYPE(PipeSpawnerRenderer, TileSpriteRenderer)

 public:
  enum class MatchSense { Up, Right, Down, Left };

  Ref<SceneObject> tileSpawnedEffect;
  Ref<SceneObject> receiveMatchEffect;
  float offsetShakeMove = 0.1f;
  float timeToShakeStep = 0.1f;
  std::vector<Shared<Sprite>> sprites;  ///< One for each number of hits left, from 1.
  std::string spawnAudio;               ///< As the pipes leave.

  void SetGraphicToShow(int state);
  void DoBeforeSpawnEffect(Ref<AbstractTile> fromTile, MatchSense sense);
  void DoAfterSpawnEffect(Ref<AbstractTile> spawnedTile);
  void DoShakeEffect(MatchSense sense);

 private:
  void Effect(Ref<SceneObject> prefab, Vec3 position);
  Routine Shake(Vec3 offset);

  bool _shaking = false;
};

}  // namespace quillmoor
