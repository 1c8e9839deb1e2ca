/*
 * Drains the queue through the cell in a routine that wakes each frame and lets in at most one
 * tile. A tile goes in when the cell is not blocked and the one before it has passed. Placing it
 * behind that tile must come before letting it in, since the latter makes it the new last tile.
 * When the queue is empty the routine ends and forgets the last tile, so the next run begins
 * afresh.
 */
#include "game/match3/matching/spawning/SpawnerQueue.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Configuration.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(SpawnerQueue) { ENGINE_FIELDS(spawnPoint); }

void SpawnerQueue::Awake() { _boardPiece = GetComponent<Match3BoardPiece>(); }

void SpawnerQueue::InitProcess(float timeToDelaySpawn) {
  if (!_isSpawnQueueUpdating) StartRoutine(ProcessSpawnQueue(timeToDelaySpawn));
}

Routine SpawnerQueue::ProcessSpawnQueue(float timeToDelaySpawn) {
  co_await Seconds(timeToDelaySpawn);
  while (true) {
    _isSpawnQueueUpdating = true;
    // Tiles destroyed while they waited are dropped, so the back of the list can be used without a
    // check.
    std::erase_if(spawnQueue, [](Ref<AbstractTile> tile) { return !tile; });
    if (spawnQueue.empty()) break;
    const Ref<AbstractTile> next = spawnQueue.back();
    if (!_boardPiece->IsBlocked() && (!lastSpawnedTile || IsLastSpawnerCrossBoardpiece())) {
      // Only a last tile still near the cell is followed closely. Falling down to a cell at y 0
      // with a half row of 0.5, one at -0.3 is followed; with one at -0.8 the next tile keeps its
      // own place and speed.
      if (lastSpawnedTile && IsLastSpawnerAway()) SetNonFirstTile(next);
      EndTileQueue(next);
    }
    co_await NextFrame();
  }
  lastSpawnedTile = nullptr;
  _isSpawnQueueUpdating = false;
}

bool SpawnerQueue::IsLastSpawnerCrossBoardpiece() const {
  const Vec3 tile = lastSpawnedTile->transform->LocalPosition();
  const Vec3 cell = _boardPiece->transform->LocalPosition();
  switch (_boardPiece->gravityDirection) {
    case TileGravityDirection::Left:
      // Being level with the cell already counts as passed, in each direction.
      return tile.x <= cell.x;
    case TileGravityDirection::Top:
      return tile.y >= cell.y;
    case TileGravityDirection::Right:
      return tile.x >= cell.x;
    default:
      return tile.y <= cell.y;
  }
}

// Tests the far side alone, so it also holds for a tile that has not reached the cell; together
// with the passing test it marks a band of half a row.
bool SpawnerQueue::IsLastSpawnerAway() const {
  const float half = Match3BoardRenderer::halfVertTileDistance;
  const Vec3 tile = lastSpawnedTile->transform->LocalPosition();
  const Vec3 cell = _boardPiece->transform->LocalPosition();
  switch (_boardPiece->gravityDirection) {
    case TileGravityDirection::Left:
      return tile.x >= cell.x - half;
    case TileGravityDirection::Top:
      return tile.y <= cell.y + half;
    case TileGravityDirection::Right:
      return tile.x <= cell.x + half;
    default:
      return tile.y >= cell.y - half;
  }
}

void SpawnerQueue::SetNonFirstTile(Ref<AbstractTile> nextTile) {
  const Shared<Match3Configuration> tuning = Match3Manager::Instance()->configuration();
  nextTile->sceneObject->SetActive(true);
  Log::Info("AQUI SE ESTA TOCANDO LA FALLING SPEED");
  // Magnitudes are used, so the sign of the fall doesn't matter. With an initial speed of 2 and a
  // maximum of 6, a last speed of 9 gives 7, held to 6, and one of 1 gives 0.
  nextTile->gravity->fallingSpeed = std::clamp(
      std::abs(lastSpawnedTile->gravity->fallingSpeed) - std::abs(tuning->tileGravity_initialSpeed),
      0.f, tuning->tileGravity_maxSpeed);

  // One row behind the last tile, against the fall; a row's distance serves both axes.
  const float behind = Match3BoardRenderer::vertTileDistance * _boardPiece->GravitySign();
  Vec3 start = nextTile->transform->LocalPosition();
  const Vec3 last = lastSpawnedTile->transform->LocalPosition();
  const TileGravityDirection gravity = _boardPiece->gravityDirection;
  // Just the coordinate along the fall is set; the other stays as it was.
  if (gravity == TileGravityDirection::Top || gravity == TileGravityDirection::Bottom) {
    start.y = last.y + behind;
  } else {
    start.x = last.x + behind;
  }
  nextTile->transform->SetLocalPosition(start);
}

// The tile must be the back of the queue, as that is what gets removed. It is removed before the
// events are raised, so their handlers see the queue without it.
void SpawnerQueue::EndTileQueue(Ref<AbstractTile> nextTile) {
  nextTile->isBehindMaskSpawner = true;
  nextTile->PutBehindMask();
  nextTile->DeactivateCollider();
  nextTile->SetIsMoving(true);
  nextTile->gravity->SetupGravityForSpawn(_boardPiece, false);
  lastSpawnedTile = nextTile;
  spawnQueue.pop_back();
  // Gravity and the stable-board check take it up like any other new tile.
  TileSpawnerBehavior::OnSpawnedTile(nextTile);
  OnEndTileProcessed(nextTile);
}

}  // namespace quillmoor
