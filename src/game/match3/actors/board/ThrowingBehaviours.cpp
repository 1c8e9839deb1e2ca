/*
 * Runs the acts of two board actors as coroutines inside a state machine's action state. The
 * thrower picks a random plain tile for each throw, sends a picture towards it and lets the end of
 * the flight swap the tile; its act goes idle without waiting for landings. The incrementer picks
 * its targets first, then shuts its counter panel and action controller, sends the trails, and
 * waits on the shared activeTweens count until each trail has delivered its value. Targets can
 * vanish during a flight, so both test their references again on arrival.
 */
#include "game/match3/actors/board/ThrowingBehaviours.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "game/match3/actors/CharacterBehaviour.h"
#include "game/match3/actors/controllers/CollectTilesActionController.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/characters/actions/tiles/IncrementValueTileAction.h"
#include "game/match3/characters/records/AbstractCharacterSerializer.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileDisplay.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/counters/UICounterPanel.h"

namespace quillmoor {

ENGINE_DESCRIBE(SpawnAndThrowTileBehaviour) {
  ENGINE_FIELDS(fakeTileRenderer, tileToSpawn, placingSpeed, animCurve, rowsFromTopToSpawnIn,
                ammountOfTilesToSpawn, spawnTilesInSteps, timeBetweenSteps);
}
ENGINE_DESCRIBE(TileValueIncrementerBehaviour) {
  ENGINE_FIELDS(numberOfAffectedtiles, ammountToIncrementValue, travelGraphicPrefab,
                graphicTravelSpeed, incrementedTagPrefab, travelOriginPoint, trailsAnimCurve,
                onIncrementAnimationDelay, isSteppedTrailLaunch, steppedLaunchDelay);
}

// Throwing tiles.

void SpawnAndThrowTileBehaviour::UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData,
                                                int boardNumber) {
  AbstractBaseBehaviour::UpdateFromJson(jsonData, boardNumber);
  ApplyCollectRecord(jsonData);
}

void SpawnAndThrowTileBehaviour::DoAction() {
  ChangeStateToAction();
  StopHints(true);
}

void SpawnAndThrowTileBehaviour::Die() { DieForReal(); }

void SpawnAndThrowTileBehaviour::EnterActionState(const ValueMap& /*parameters*/) {
  StartRoutine(LogicChain());
}

// Raising the character's done event is what lets a controller that listens for it clear
// isDoingAction and ask for another turn.
void SpawnAndThrowTileBehaviour::ExitActionState(Shared<FSMState> /*nextState*/) {
  // The act took a hint lock; it gives it back, or hints would end for the level.
  ShowHints();
  if (characterBehaviour) characterBehaviour->RaiseOnCharacterDone();
}

// Without steps every throw starts in the same frame. With steps the pause follows each throw, the
// last one too: 2 tiles at 0.3 s keep the act going for about 0.6 s. An amount of 0 goes straight
// to the idle change a frame later.
Routine SpawnAndThrowTileBehaviour::LogicChain() {
  for (int i = 0; i < ammountOfTilesToSpawn; ++i) {
    const auto picture = SpawnFakeTile();
    const auto piece = GetTargetBoardPiece();
    ThrowTile(picture, piece);
    if (spawnTilesInSteps) co_await Seconds(timeBetweenSteps);
  }
  co_await NextFrame();
  ChangeStateToIdle();
}

// Returns nothing when there is no sprite to copy. ThrowTile accepts that and places the tile at
// once, so a lacking picture costs the flight but not the tile.
Ref<SceneObject> SpawnAndThrowTileBehaviour::SpawnFakeTile() {
  const auto source = fakeTileRenderer ? fakeTileRenderer->GetComponent<SpriteRenderer>() : nullptr;
  if (!source) return nullptr;
  const auto copy = SpriteUtils::CopyTile(source, fakeTileRenderer->transform);
  if (!copy) return nullptr;
  copy->transform->SetPosition(ToBoardWorld(transform));
  copy->sortingOrder = 100;
  copy->sortingLayer = "Tiles";
  return copy->sceneObject;
}

// Gathers the tiles that may be replaced and draws one evenly. The test for BoardPiece() keeps out
// tiles that sit on no piece, since the piece is what gets returned. It gives nothing when no tile
// qualifies.
Ref<Match3BoardPiece> SpawnAndThrowTileBehaviour::GetTargetBoardPiece() const {
  const auto board = Match3Manager::CurrentBoard();
  if (!board) return nullptr;
  std::vector<Ref<AbstractTile>> plain;
  for (const auto& tile : board->GetAllTilesInBoard()) {
    if (tile && tile->BoardPiece() && tile->tileType == 0 && tile->isDestructible() &&
        !tile->cantBeTarget())
      plain.push_back(tile);
  }
  if (plain.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: with 3 candidates the index has to be 0, 1 or 2.
  return plain[Random::Range(0, static_cast<int>(plain.size()))]->BoardPiece();
}

void SpawnAndThrowTileBehaviour::ThrowTile(Ref<SceneObject> picture, Ref<Match3BoardPiece> piece) {
  // With no plain tile on the board the throw is skipped.
  if (!piece) {
    if (picture) engine::Destroy(picture);
    return;
  }
  if (!picture) {
    SpawnTileOnBoard(piece);
    return;
  }
  // The landing runs later, when the actor, the picture or the piece may be gone. The callback
  // therefore holds references and tests each of them, and an actor destroyed during the flight
  // places no tile.
  const Ref<SpawnAndThrowTileBehaviour> self = this;
  auto move = tween::Move(picture, piece->transform->Position(), placingSpeed).SpeedBased();
  // An empty curve has no shape to follow, so the tween then keeps its default easing.
  if (!animCurve.keys.empty()) move = move.SetEase(animCurve);
  move.OnComplete([self, picture, piece] {
    if (picture) engine::Destroy(picture);
    if (self && piece) self->SpawnTileOnBoard(piece);
  });
}

void SpawnAndThrowTileBehaviour::SpawnTileOnBoard(Ref<Match3BoardPiece> piece) {
  const auto renderer = Match3Manager::CurrentBoardRenderer();
  // Checked before the board is touched: if nothing can be spawned, the old tile stays where it
  // is.
  if (!renderer || !tileToSpawn) return;
  const auto previous = piece->Tile();
  // The old tile leaves the piece before the new one is spawned there, so the piece never has two
  // claimants. Its object is destroyed last, through the reference kept in previous. The tile is
  // read at landing, so whatever lies on the piece by then is what gets replaced.
  if (previous) piece->RemoveTile();
  renderer->SpawnSpecificTileAt(piece->BoardPosition, tileToSpawn->tileType,
                                tileToSpawn->tileColor);
  if (previous) engine::Destroy(previous->sceneObject);
}

// Raising tile values.

void TileValueIncrementerBehaviour::UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData,
                                                   int boardNumber) {
  AbstractBaseBehaviour::UpdateFromJson(jsonData, boardNumber);
  ApplyCollectRecord(jsonData, /*withOffset=*/false);
}

void TileValueIncrementerBehaviour::Die() { DieForReal(); }

void TileValueIncrementerBehaviour::BlockUIPanel() {
  if (uiCounterPanel) uiCounterPanel->BlockUIPanel();
}

void TileValueIncrementerBehaviour::UnlockUIPanel() {
  if (uiCounterPanel) uiCounterPanel->UnBlockUIPanel();
}

// Targets are fixed before the first wait, so tiles that become wanted during the animation are
// not added. The panel and the controller stay off until all trails have arrived; a collect
// controller meanwhile counts destroyed tiles on the side and adds them to its total when enabled
// again.
Routine TileValueIncrementerBehaviour::LogicChain() {
  const auto targets = GetTilesToIncrementValue();
  BlockUIPanel();
  if (actionController) actionController->Disable();
  OnIncrementStart(this);
  co_await Seconds(onIncrementAnimationDelay);
  co_await SpawnAndSendGraphicsToTargets(targets);
  co_await NextFrame();
  OnIncrementDone(this);
  UnlockUIPanel();
  if (actionController) actionController->Enable();
  ChangeStateToIdle();
}

// The actor's own goal is left out, so it does not favour tiles that only it needs. If its
// controller is of another kind the cast gives nothing and no controller is left out.
std::vector<Ref<AbstractTile>> TileValueIncrementerBehaviour::GetTilesToIncrementValue() const {
  return CollectTilesActionController::DrawWantedPlainTiles(
      numberOfAffectedtiles, actionController.As<CollectTilesActionController>());
}

Routine TileValueIncrementerBehaviour::SpawnAndSendGraphicsToTargets(
    std::vector<Ref<AbstractTile>> targets) {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (!targets[i]) continue;
    // Counted before the routine starts, because the routine lowers the count when it ends. The
    // loop below ends the wait only when every launched trail has done so.
    ++activeTweens;
    StartRoutine(SpawnAndSendGraphicToTile(targets[i]));
    // No pause follows the last target: three targets at 0.25 s leave at 0, 0.25 and 0.5 s.
    if (isSteppedTrailLaunch && i + 1 < targets.size()) co_await Seconds(steppedLaunchDelay);
  }
  while (activeTweens > 0) co_await NextFrame();
}

// Every path has to reach the decrement at the end, or SpawnAndSendGraphicsToTargets would wait
// forever. With no prefab the duration stays 0 and the value is still raised, only without a
// trail.
Routine TileValueIncrementerBehaviour::SpawnAndSendGraphicToTile(Ref<AbstractTile> tile) {
  const auto manager = Match3Manager::Current();
  Ref<SceneObject> graphic;
  float duration = 0;
  if (travelGraphicPrefab && tile) {
    graphic = Instantiate(travelGraphicPrefab, manager ? manager->fxPool : nullptr);
    Vec3 start = ToBoardWorld(travelOriginPoint ? travelOriginPoint : transform);
    start.z = 0;
    graphic->transform->SetPosition(start);
    // The speed is distance per second: a tile 5 units away at speed 10 is reached in 0.5 s. The
    // goal position is read once here, so the trail does not follow a tile that moves afterwards.
    auto move = tween::Move(graphic, tile->transform->Position(), graphicTravelSpeed).SpeedBased();
    if (!trailsAnimCurve.keys.empty()) move = move.SetEase(trailsAnimCurve);
    co_await NextFrame();
    duration = move.Duration();
  }
  co_await Seconds(duration);
  if (graphic) {
    // Emission stops on arrival, but the object lives 5 more seconds so that particles already in
    // the air can fade out.
    for (const auto& particles : graphic->GetComponentsInChildren<ParticleSystem>())
      particles->rate = 0;
    engine::Destroy(graphic, 5);
  }
  IncrementValueOfTile(tile);
  --activeTweens;
}

void TileValueIncrementerBehaviour::IncrementValueOfTile(Ref<AbstractTile> tile) {
  if (tile) AddGraphicTagToTile(tile);
}

void TileValueIncrementerBehaviour::AddGraphicTagToTile(Ref<AbstractTile> tile) {
  const auto model = tile->tileModelTransform ? tile->tileModelTransform : tile->transform;
  // Inactive tags are searched too, so a hidden one is raised instead of a second being added.
  // This also serves a tile that is hit by two trails.
  if (const auto tag = model->GetComponentInChildren<TileIncremented>(Inactive::Include)) {
    tag->IncrementAmmount(ammountToIncrementValue);
    return;
  }
  if (!incrementedTagPrefab) return;
  // Parented to the model and set to its origin, so the tag moves with the tile.
  const auto tagObject = Instantiate(incrementedTagPrefab, model);
  tagObject->transform->SetLocalPosition(Vec3(0));
  if (const auto tag = tagObject->GetComponent<TileIncremented>())
    tag->InitComponent(ammountToIncrementValue, tile);
}

}  // namespace quillmoor
