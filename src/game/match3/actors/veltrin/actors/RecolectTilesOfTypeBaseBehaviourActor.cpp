/*
 * Sweeps the tiles of chosen kinds off the board, and also holds a small step that shows a timed
 * copy of an object. The sweep is armed by OnActionDisabled: the handler sets hasToCollect, and
 * the next DoAction then runs the collection, while an act that is not armed just finishes.
 * RecollectTiles walks the board's tiles and RecollectSpecificTile parts each graphic from its
 * tile, so the tile can go at once while the graphic flies. travellingFakeTiles ties the two
 * together, as the act finishes when it is back to zero.
 */
#include "game/match3/actors/veltrin/actors/RecolectTilesOfTypeBaseBehaviourActor.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/match3/actors/veltrin/VeltrinBaseBehaviour.h"
#include "game/match3/actors/veltrin/actors/SelectTargetsBaseBehaviourActor.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/matching/swap/TileGraphicsMovers.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(RecolectTilesOfTypeBaseBehaviourActor) {
  ENGINE_FIELDS(toRecolectTilesData, isSteppedRecollection, timeBetweenSteps, hasNormalDestruction,
                collectAnimSpeed, collectAnimCurve, targetAnimTransform, fakeTilePrefab,
                trailToFakeTail, trailOffset);
}
ENGINE_DESCRIBE(SpawnGameObjectBaseBehaviourActor) { ENGINE_FIELDS(objectToSpawn, timeToDestroy); }

void RecolectTilesOfTypeBaseBehaviourActor::Awake() {
  AbstractBaseBehaviourActor::Awake();
  travellingFakeTiles = 0;
  // With no target set in the template, the graphics fly to this actor itself.
  if (!targetAnimTransform) targetAnimTransform = transform;
  VeltrinBaseBehaviour::OnActionDisabled.Add(
      this, &RecolectTilesOfTypeBaseBehaviourActor::HandleOnActionDisabled);
}

void RecolectTilesOfTypeBaseBehaviourActor::OnDestroy() {
  VeltrinBaseBehaviour::OnActionDisabled.RemoveAll(this);
  AbstractBaseBehaviourActor::OnDestroy();
}

void RecolectTilesOfTypeBaseBehaviourActor::HandleOnActionDisabled(
    Ref<VeltrinBaseBehaviour> behaviour) {
  // The event is shared by all behaviours, so those of other actors are filtered out here.
  if (behaviour == baseBehaviour) hasToCollect = true;
}

void RecolectTilesOfTypeBaseBehaviourActor::DoAction() { StartAct(CollectRoutine()); }

Routine RecolectTilesOfTypeBaseBehaviourActor::CollectRoutine() {
  co_await WaitForStableBoardIfNeeded();
  if (!hasToCollect) {
    co_await NextFrame();
    FinishAction();
    co_return;
  }
  hasToCollect = false;
  // With the flag cleared and the handler removed, a later switch-off no longer arms this actor.
  VeltrinBaseBehaviour::OnActionDisabled.RemoveAll(this);
  OnRecollect();
  co_await RecollectTiles();
  while (travellingFakeTiles > 0) co_await NextFrame();
  FinishAction();
}

Routine RecolectTilesOfTypeBaseBehaviourActor::RecollectTiles() {
  if (!Match3Manager::IsInstanceValid() || !Match3Manager::Instance()->gameBoard()) co_return;
  // The list is taken once, so tiles that appear during the stepped waits are not collected.
  const TileList tiles = Match3Manager::Instance()->gameBoard()->GetAllTilesInBoard();
  for (const auto& tile : tiles) {
    if (!tile) continue;  // Gone while an earlier one was collected.
    const bool sought = std::ranges::any_of(toRecolectTilesData, [&](const auto& entry) {
      return SelectTargetsBaseBehaviourActor::Satisfies(entry, tile);
    });
    if (!sought) continue;
    RecollectSpecificTile(tile);
    // The pause also follows the last tile: ten tiles at 0.15 take about 1.5 seconds, and flights
    // overlap if they last longer than a step.
    if (isSteppedRecollection) co_await Seconds(timeBetweenSteps);
  }
}

void RecolectTilesOfTypeBaseBehaviourActor::RecollectSpecificTile(Ref<AbstractTile> tile) {
  if (!tile || !tile->tileModelTransform) return;
  const Ref<SceneObject> flying = tile->tileModelTransform->sceneObject;
  if (trailToFakeTail) {
    const auto trail = Instantiate(trailToFakeTail, flying->transform);
    trail->transform->SetLocalPosition(trailOffset);
    trail->SetLayerRecursively(flying->Layer());
  }
  Vec3 target = targetAnimTransform ? targetAnimTransform->Position() : Vec3{};
  const auto layout = ZRGame::CurrentWorldCamera();
  const auto board = Match3Manager::Instance()->gameCamera;
  // The target stands in the layout's world and the tile in the board's, so the point goes through
  // the screen to look the same to the player.
  if (layout && board) target = board->ScreenToWorldPoint(layout->WorldToScreenPoint(target));
  // Keeps the flight at the graphic's own depth.
  target.z = flying->transform->Position().z;

  TileGraphicsSortingMover mover(tile);
  mover.ChangeSortingLayerOnSprites("TileFront");
  mover.ChangeSortingLayerOnMeshes("TileFront");
  mover.ChangeSortingLayerOnParticles("TileFront");
  mover.PushSortingOrdersOnSprites(5);
  mover.PushSortingOrdersOnMeshes(20);
  mover.PushSortingOrdersOnParticles(20);
  // The graphic must leave the tile before the tile is destroyed below, or it would go with it.
  flying->transform->SetParent(Match3Manager::Instance()->fxPool, true);
  // Counted before the branch, since both ways out take it off again; CollectRoutine waits for the
  // balance.
  ++travellingFakeTiles;

  if (glm::length(flying->transform->Position()) < 10.f) {
    // So near the world's middle, it counts as arrived.
    --travellingFakeTiles;
    Destroy(flying);
  } else {
    tween::Move(flying, target, collectAnimSpeed)
        .SpeedBased()
        .SetEase(collectAnimCurve)
        .OnKill(this, [this, flying] {
          // Runs when the tween ends, which may be long after the tile itself has gone.
          --travellingFakeTiles;
          Destroy(flying);
        });
  }
  if (tile->tileGraphicController) tile->tileGraphicController->NullifyTileRenderer();
  if (hasNormalDestruction) {
    tile->Destroy(true, true, true, true);
  } else {
    // Removes the object directly, without going through the tile's own Destroy.
    Destroy(tile->sceneObject);
  }
}

void SpawnGameObjectBaseBehaviourActor::DoAction() {
  isDoingAction = true;
  if (objectToSpawn) {
    const auto copy = Instantiate(objectToSpawn, objectToSpawn->transform->Position(),
                                  objectToSpawn->transform->Rotation());
    copy->transform->SetLocalScale(objectToSpawn->transform->LocalScale());
    // The copy has its own lifetime, so the act finishes straight away without waiting for it.
    Destroy(copy, timeToDestroy);
  }
  FinishAction();
}

}  // namespace quillmoor
