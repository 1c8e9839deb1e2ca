#pragma once

#include <list>

#include "game/Game.h"

namespace quillmoor {

/// Lets queued tiles into the board from its cell one after another, each as soon as the one
/// before it has passed the cell, and close behind it at its speed.
class SpawnerQueue : public Component {
  ENGINE_TYPE(SpawnerQueue, Component)

 public:
  /// The last element is let in next.
  std::list<Ref<AbstractTile>> spawnQueue;
  Ref<AbstractTile> lastSpawnedTile;
  Vec3 spawnPoint{};
  Event<Ref<AbstractTile>> OnEndTileProcessed;

  /// Starts letting tiles in after the delay, unless it is doing so already.
  void InitProcess(float timeToDelaySpawn);
  bool IsSpawningTile() const { return bool(lastSpawnedTile); }
  bool IsQueueFull() const { return !spawnQueue.empty(); }
  void SetFirstTile(Ref<AbstractTile>) {}

 protected:
  void Awake() override;

 private:
  Routine ProcessSpawnQueue(float timeToDelaySpawn);
  /// The last tile has reached the cell along the cell's gravity.
  bool IsLastSpawnerCrossBoardpiece() const;
  /// The last tile is still within half a row of the cell.
  bool IsLastSpawnerAway() const;
  void SetNonFirstTile(Ref<AbstractTile> nextTile);
  void EndTileQueue(Ref<AbstractTile> nextTile);

  Ref<Match3BoardPiece> _boardPiece;
  bool _isSpawnQueueUpdating = false;
};

}  // namespace quillmoor
