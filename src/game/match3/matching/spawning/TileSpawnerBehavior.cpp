/*
 * Keeps one board cell supplied with tiles. Events about the cell, plus a poll in Update, lead to
 * TrySpawn, which starts a single routine that waits for the end of the frame, checks the cell
 * again and calls LaunchSpawn. The new tile is placed at _spawnPoint, handed to gravity and
 * remembered in _lastSpawnedTile, which blocks further spawns until the tile lands, is destroyed
 * or is freed. InitBehavior has to run first, since it fills the rules, subscribes to the events
 * and computes the spawn point.
 */
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/matching/spawning/TileSpawnerController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(TileSpawnerBehavior) {
  ENGINE_FIELDS(firstTimeSpawnRules, tileSpawnRules, canSpawnMissionTiles);
}

void TileSpawnerBehavior::InitBehavior() {
  Base::InitBehavior();
  Reset();
  Restart();
  BoardPiece->SetIsTileSpawner(true);
  // A repeated call only refreshes the rules and the cell's flag; a second subscription or mask
  // would double up. Unsubscribe clears _isSpawnerInit, so a later call sets up again.
  if (std::exchange(_isSpawnerInit, true)) return;
  Subscribe();
  PlaceMask();
}

void TileSpawnerBehavior::DestroyBehavior() {
  if (_topSpawnMaskTransform) _topSpawnMaskTransform->sceneObject->SetActive(false);
  if (BoardPiece) BoardPiece->SetIsTileSpawner(false);
  Unsubscribe();
  Base::DestroyBehavior();
}

void TileSpawnerBehavior::OnDestroy() { Unsubscribe(); }

void TileSpawnerBehavior::Reset() {
  if (!tileSpawnRules.empty()) return;
  tileSpawnRules.push_back(MakeShared<TileSpawnRule>(RuleEntryList{MakeShared<RuleEntry>()}));
}

void TileSpawnerBehavior::Restart() {
  if (tileSpawnRules.empty()) tileSpawnRules.push_back(MakeShared<TileSpawnRule>());
  for (const auto& rule : tileSpawnRules) {
    if (!rule->owner) rule->owner = this;
  }
}

bool TileSpawnerBehavior::HasStandardRandomRule() const {
  if (tileSpawnRules.size() != 1) return false;
  const RuleEntryList& entries = tileSpawnRules.front()->ruleEntries;
  return entries.size() == 1 && entries.front()->randomColor;
}

void TileSpawnerBehavior::CopyTo(Ref<Match3BoardPiece> piece) const {
  const auto copy = piece->AddComponent<TileSpawnerBehavior>();
  CopyFields(*this, *copy);
  // Neither of these two is among the described fields above, so they are set by hand. The special
  // rule is shared with the copy, not duplicated.
  copy->currentSpawnRuleIdx = currentSpawnRuleIdx;
  copy->specialSpawnRule = specialSpawnRule;
  for (const auto& rule : tileSpawnRules) rule->owner = copy;
  piece->behaviors.push_back(copy);
  copy->InitBehavior();
}

void TileSpawnerBehavior::PlaceMask() {
  // Steps back against the fall: for a cell at (2, 5) with tiles falling along (0, -1) and a
  // spacing of 1, the spawn point is (2, 6) at z 3.
  Vec3 position = BoardPiece->LocalPosition() - FallDirection(BoardPiece->gravityDirection) *
                                                    Match3BoardRenderer::vertTileDistance;
  _spawnPoint = Vec3(Vec2(position), TILE_SPAWN_INITIAL_Z_PLACEMENT);

  position.z += MASK_Z_OFFSET;
  _topSpawnMaskTransform =
      Instantiate(Assets::Get<Transform>(TOP_SPAWN_MASK_PREFAB_PATH), transform->Parent());
  _topSpawnMaskTransform->SetName("TileSpawnerMask_" + Name());
  _topSpawnMaskTransform->SetLocalPosition(position);
}

void TileSpawnerBehavior::Subscribe() {
  allTileSpawners.push_back(this);
  TileGravityController::OnTileStartedLeavingBoardPiece.Add(
      this, &Self::HandleOnTileStartedLeavingBoardPiece);
  TileGravityController::OnTileLandedOnFirstPiece.Add(this, &Self::HandleOnTileLandedOnFirstPiece);
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnAnyTileDestroyed);
  BoardShuffleController::OnBoardShuffleRequired.Add(this, [this] { _isShuffling = true; });
  BoardShuffleController::OnBoardShuffleFinished.Add(this, [this] { _isShuffling = false; });
  Match3Logic::OnStableBoard.Add(this, [this] { _isFirstSpecialSpawnInThisTurn = true; });
  Match3Logic::OnWinGame.Add(this, &Self::HandleOnWinGame);
  Match3Logic::OnHideBoard.Add(this, &Self::Unsubscribe);
}

// Runs from DestroyBehavior, OnDestroy and the hiding of the board, so each step has to bear
// repetition. An event added in Subscribe needs its place in the list here too, or its handler
// would stay registered.
void TileSpawnerBehavior::Unsubscribe() {
  _isSpawnerInit = false;
  _spawnRoutine.Stop();
  std::erase(allTileSpawners, Ref<TileSpawnerBehavior>(this));
  for (EventBase* event : std::initializer_list<EventBase*>{
           &TileGravityController::OnTileStartedLeavingBoardPiece,
           &TileGravityController::OnTileLandedOnFirstPiece,
           &Match3TurnDirector::OnAnyTileDestroyed, &BoardShuffleController::OnBoardShuffleRequired,
           &BoardShuffleController::OnBoardShuffleFinished, &Match3Logic::OnStableBoard,
           &Match3Logic::OnWinGame, &Match3Logic::OnHideBoard}) {
    event->RemoveAll(this);
  }
}

void TileSpawnerBehavior::Update() {
  if (_isSpawnerInit && !BoardPiece->Tile()) TrySpawn();
}

void TileSpawnerBehavior::HandleOnTileStartedLeavingBoardPiece(Ref<Match3BoardPiece> piece,
                                                               Ref<AbstractTile>) {
  if (piece == BoardPiece) TrySpawn();
}

void TileSpawnerBehavior::HandleOnTileLandedOnFirstPiece(Ref<Match3BoardPiece> piece,
                                                         Ref<AbstractTile> tile) {
  if (piece == BoardPiece && tile == _lastSpawnedTile) _lastSpawnedTile = nullptr;
}

void TileSpawnerBehavior::HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) {
  // A tile destroyed before it lands has no landing to free the spawner, so it is forgotten here.
  if (tile == _lastSpawnedTile) {
    _lastSpawnedTile = nullptr;
  } else if (tile->BoardPiece() != BoardPiece) {
    return;
  }
  Match3Manager::Instance()->match3TurnDirector->LockDestroyTurn(
      this, Match3TurnDirector::TurnStates::Basic, 0, Bind(this, &Self::TrySpawn));
}

void TileSpawnerBehavior::HandleOnWinGame() {
  firstTimeSpawnRules.clear();
  tileSpawnRules.clear();
  currentSpawnRuleIdx = 0;
  // The fresh rule gets no owner, and needs none because its count of -1 sets no limit.
  Reset();
}

void TileSpawnerBehavior::FreeLastSpawnedTile() {
  if (!BoardPiece->IsReserved()) _lastSpawnedTile = nullptr;
}

bool TileSpawnerBehavior::CanSpawn() const {
  if (forceStopSpawn || isSpawning || _isShuffling) return false;
  return BoardPiece->allowTileFalling && !BoardPiece->IsBlocked() && !BoardPiece->IsReserved();
}

void TileSpawnerBehavior::TrySpawn() {
  // A live _spawnRoutine means that a wait is already pending, so several events in one frame lead
  // to one spawn.
  if (!IsActiveAndEnabled() || _lastSpawnedTile || _spawnRoutine || !CanSpawn()) return;
  // Before play starts nothing can fall, and a first-time rule would be used up for nothing.
  if (!Match3Manager::Instance()->logic->isMatch3EngineGameStarted) return;
  _spawnRoutine = StartRoutine(WaitToSpawnIfNeeded());
}

Routine TileSpawnerBehavior::WaitToSpawnIfNeeded() {
  // By the end of the frame a power piece may have been put on the cell.
  co_await EndOfFrame();
  const auto tile = BoardPiece->Tile();
  // A moving tile counts as on its way out, but one in a swap may still come back and so keeps the
  // cell. CanSpawn is asked again because a shuffle or a reservation may have begun during the
  // wait.
  const bool isVacant = !tile || (tile->IsMoving() && !tile->isTileSwitching);
  if (isVacant && !_lastSpawnedTile && CanSpawn()) LaunchSpawn();
}

void TileSpawnerBehavior::LaunchSpawn() {
  if (IsEnabled() && !SpawnByCommonSpawnerRule()) SpawnByNormalSpawnerRule();
}

bool TileSpawnerBehavior::SpawnByCommonSpawnerRule() {
  const auto queue = Match3Manager::Instance()->tileSpawnerController;
  const auto rule = queue ? queue->GetFirstTileSpawnRule() : nullptr;
  if (!rule) return false;

  for (const auto& entry : rule->ruleEntries) {
    // The turn's first special tile is due at once. After it the counter starts from 0, so an
    // entry that asks for 2 waits for two regular tiles, and the third spawn may be special again.
    // A stable board resets the first-in-turn flag.
    const bool isDue =
        _isFirstSpecialSpawnInThisTurn ||
        _localNormalTilesCountBeforeSpawn >= entry->normalTilesSpawnedBeforeSpawnInSameTurn;
    if (!isDue || !entry->tileToSpawn) continue;
    const int tileType = entry->tileToSpawn->tileType;
    if (!ContainsSpecialSpawnTileType(tileType)) continue;
    // Gives up on the queue for now instead of trying the next entry; the front rule stays where
    // it is and the regular rules supply the tile.
    if (queue->DoesTileInterfereWithSpawnRules(tileType)) return false;
    if (!SpawnNewTile(rule)) continue;

    queue->RemoveFirstTileSpawnRule();
    _localNormalTilesCountBeforeSpawn = 0;
    _isFirstSpecialSpawnInThisTurn = false;
    return true;
  }
  return false;
}

bool TileSpawnerBehavior::SpawnByNormalSpawnerRule() {
  if (!firstTimeSpawnRules.empty()) {
    if (!SpawnNewTile(firstTimeSpawnRules.front())) return false;
    firstTimeSpawnRules.erase(firstTimeSpawnRules.begin());
  } else {
    if (tileSpawnRules.empty()) return false;
    // A rule that has used up its count leaves the list, so the index may lie past the end. With
    // three lasting rules the order is 0, 1, 2 and then 0 again.
    if (currentSpawnRuleIdx >= std::ssize(tileSpawnRules)) currentSpawnRuleIdx = 0;
    if (!SpawnNewTile(tileSpawnRules[currentSpawnRuleIdx])) return false;
    if (++currentSpawnRuleIdx >= std::ssize(tileSpawnRules)) currentSpawnRuleIdx = 0;
  }
  ++_localNormalTilesCountBeforeSpawn;
  return true;
}

// The parameter is a copy of the pointer, so the rule outlives its own removal from tileSpawnRules
// during the call.
bool TileSpawnerBehavior::SpawnNewTile(Shared<TileSpawnRule> spawnRule) {
  // While the flag is set CanSpawn refuses, so an event raised from within the rule can't start a
  // second tile.
  isSpawning = true;
  const auto tile = spawnRule->SpawnNewTile(false);
  isSpawning = false;
  if (!tile) {
    if (!canSpawnMissionTiles) {
      Log::Warning("[TileSpawnerBehavior] - SpawnNewTileInQueue: Error spawning new Tile! {0}",
                   BoardPiece->BoardPosition.ToString());
    }
    return false;
  }
  tile->transform->SetLocalPosition(_spawnPoint);
  _lastSpawnedTile = tile;
  EndTileQueue(tile);
  return true;
}

void TileSpawnerBehavior::EndTileQueue(Ref<AbstractTile> nextTile) {
  nextTile->isBehindMaskSpawner = true;
  nextTile->PutBehindMask();
  nextTile->DeactivateCollider();
  nextTile->SetIsMoving(true);
  nextTile->gravity->SetupGravityForSpawn(BoardPiece, true);
  OnSpawnedTile(nextTile);
}

bool TileSpawnerBehavior::ContainsSpecialSpawnTileType(int tileType) const {
  // The default special rule has no entries, so a spawner takes nothing from the queue until kinds
  // are listed in it.
  return specialSpawnRule &&
         std::ranges::any_of(specialSpawnRule->ruleEntries,
                             [=](const auto& entry) { return entry->RuleTileType() == tileType; });
}

std::vector<int> TileSpawnerBehavior::GetTileSpawnerSpawnColors() const {
  std::vector<int> colors;
  for (const auto& rule : tileSpawnRules) {
    // An entry with a random colour still adds its stored `color`, 0 by default, and repeats are
    // kept.
    for (const auto& entry : rule->ruleEntries) colors.push_back(entry->color);
  }
  return colors;
}

}  // namespace quillmoor
