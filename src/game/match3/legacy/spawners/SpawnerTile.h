#pragma once

#include "game/match3/levels/actions/TileSpawnInfo.h"
#include "game/match3/tiles/SpecialTile.h"

namespace quillmoor {

class NearListenerHelper;

/// A tile that listens to the matches made next to it: after so many hits it picks tiles of the
/// board that fit its targets and turns some of them into tiles of its own kind, each shown by a
/// copy of the new tile flying there. It may have lives of several layers; when the last goes, the
/// hit that took it destroys the tile.
class SpawnerTile : public SpecialTile {
  ENGINE_TYPE(SpawnerTile, SpecialTile)

 public:
  Event<Ref<AbstractTile>> OnBeforeSpawn, OnAfterSpawn;  ///< With the tile being replaced.

  int layers = 1;  ///< A life's layers; also the matches the near listener counts.
  int lives = 1;   ///< None: hits never destroy it.
  int numSpawn = 1;
  int numberOfMatchesRequiredToSpawnPieces = 1;
  TileSpawnData spawnData{-1, -1};  ///< A kind below 0 is none.
  std::vector<TileSpawnData> targetData;
  std::vector<std::string> nearTilevalidDestroyedTypes{"ColorBomb"};
  Ref<SceneObject> spawnEffect;  ///< Without one, replacements happen at once.
  float duration = 1;            ///< Seconds of the copy's flight.

  int initialLayers = 1;
  bool hasLives = false;
  int countOfNumberOfMatchesLeftToSpawnPieces = 1;
  bool isSpawning = false;
  Shared<NearListenerHelper> nearMatch;

  void InitAfterAttachedToBoard() override;
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  /// One hit: a layer, maybe a life, and a step towards the next spawn.
  void DiscountAndSpawn();
  virtual TileList GetTargetCandidates();
  virtual bool IsValid(Ref<AbstractTile> tile);
  /// Replacements that have started and not yet ended.
  int PendingReplacements() const { return static_cast<int>(_pending.size()); }

 protected:
  void Start() override;
  void OnDestroy() override;

  virtual Shared<NearListenerHelper> CreateNearListener();
  virtual void HandleOnNearMatchReceived(Ref<AbstractTile> neighbour);
  virtual void SetGraphicToShow(int currentState) {}
  virtual Routine SpawnTilesAsync();
  virtual void SpawnTile(Ref<AbstractTile> tileToReplace, Action<> onFinish);
  virtual Routine DoSpawnAnimation(Ref<AbstractTile> target, Action<> onFinish);
  virtual void RaiseOnBeforeSpawn(Ref<AbstractTile> tile) { OnBeforeSpawn(tile); }
  virtual void RaiseOnAfterSpawn(Ref<AbstractTile> tile) { OnAfterSpawn(tile); }

  /// A spawn kind's type and colour as the tiles will get them.
  virtual int SpawnType() const { return spawnData.toSpawnType; }
  virtual int SpawnColor() const { return std::max(spawnData.toSpawnColor, 0); }

 private:
  /// A replacement under way, ended once whatever happens to its spawner.
  struct Replacement {
    int id = 0;
    Ref<Match3BoardPiece> piece;
    Ref<AbstractTile> target;
    bool allowTileFalling = true;
    Action<> onFinish;
  };

  Routine WaitForNeighbours();
  Routine Replace(int id);
  void EndReplacement(int id);
  Routine MoveScaleAndDestroy(Ref<SceneObject> trail, Ref<AbstractTile> destination, float seconds);

  std::vector<Replacement> _pending;
  int _nextReplacement = 0;
};

}  // namespace quillmoor
