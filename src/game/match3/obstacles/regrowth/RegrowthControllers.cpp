/*
 * Lets blockers win back layers, or spread to other cells, as moves go by. Three controllers share
 * one rhythm: a new move takes a turn lock, the work done under it counts the move or marks it for
 * counting, and the next stable board carries out what has fallen due. The first two count per
 * group of the level and settle a leftover at the next move if no stable board came first. The
 * third counts per island of touching blockers, on stable boards only. Hits or destroyed tiles
 * reported in between hold growth back.
 */
#include "game/match3/obstacles/regrowth/RegrowthControllers.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/obstacles/metal/MetalBlockerTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {

namespace {

constexpr const char* kRegrowingGrower = "GrowerRegenerable";
constexpr const char* kGrower = "BlockerGrower";
constexpr float kGrowerReplaceDelay = 1.5f;

Ref<Match3TurnDirector> TurnDirector() { return Match3Manager::Instance()->match3TurnDirector; }

Ref<Match3BoardRenderer> TheBoard() { return Match3Manager::Instance()->BoardRenderer(); }

bool IsBlockerFamily(int tileType) {
  return TileTypeAsset::Current()->GetTileFamily(tileType) == "Blocker";
}

// A level without regeneration groups gets no controller at all. The counters of each group are
// left out here and so start from their defaults of zero and false.
const ControllerBuilder kRegenerator(
    ControllerInfo::REGENERATOR_TOKEN, [](const ControllerContext& board) -> Ref<SceneNode> {
      if (board.info.RegenerationGroups.empty()) return nullptr;
      const auto controller = board.Instantiate<RegeneratorController>();
      int index = 0;
      for (const auto& group : board.info.RegenerationGroups) {
        controller->regenerationGroups.push_back(
            {.typeToRegenerate = group.TypeToRegenerate,
             .layersToRegenerateWith = group.LayersToRegenerate,
             .turnsBeforeRegenerating = group.TurnsBeforeRegenerating,
             .groupIndex = index++});
      }
      return controller;
    });

const ControllerBuilder kReplicator(ControllerInfo::REPLICATOR_TOKEN,
                                    [](const ControllerContext& board) -> Ref<SceneNode> {
                                      if (board.info.ReplicationGroups.empty()) return nullptr;
                                      const auto controller =
                                          board.Instantiate<ReplicatorController>();
                                      controller->SetUp(board.info.ReplicationGroups,
                                                        board.info.CanGrowOnBlankPieces);
                                      return controller;
                                    });

}  // namespace

ENGINE_DESCRIBE(RegeneratorController) {}
ENGINE_DESCRIBE(ReplicatorController) {}
// Only this controller describes fields; the other two are given their groups by the builders
// above.
ENGINE_DESCRIBE(BlockersRegeneratorController) { ENGINE_FIELDS(tileTypeToRegen, regenAfterTurns); }

// The regenerator.

void RegeneratorController::Awake() {
  Match3Logic::OnStableBoard.Add(this, &Self::HandleOnStableBoard);
  Match3TurnDirector::OnNewMove.Add(this, &Self::HandleOnNewMove);
  BlockerTile::OnWasBlockerHit.Add(this, &Self::HandleOnBlockerHit);
}

void RegeneratorController::OnDestroy() {
  RemoveAll(this, Match3Logic::OnStableBoard, Match3TurnDirector::OnNewMove,
            BlockerTile::OnWasBlockerHit);
}

void RegeneratorController::HandleOnBlockerHit(Ref<BlockerTile> tile) {
  if (tile && tile->tileType == TileTypeAsset::Current()->GetTileByName(kRegrowingGrower))
    _hitFlag = true;
  // A hit on any blocker starts a routine, so several may be waiting at once. Each does no more
  // than lower the flag, so it does not matter which one ends first.
  StartRoutine(ClearHitOnceStable());
}

Routine RegeneratorController::ClearHitOnceStable() {
  while (!Match3Manager::Instance()->logic->IsBoardStable()) co_await NextFrame();
  _hitFlag = false;
}

void RegeneratorController::HandleOnNewMove() {
  // A move that begins while the flag is still up is not counted for any group, and takes no lock.
  if (_hitFlag) return;
  // MoveStep gives this lock back as its last act, so an early return added there would leave it
  // held.
  TurnDirector()->LockMoveTurn(this, TurnStates::PreBasic, 0, Bind(this, &Self::MoveStep));
}

void RegeneratorController::MoveStep() {
  // A regrowth that fell due earlier and met no stable board is settled before the new move is
  // counted. A raised hit flag cancels it rather than putting it off, since the waiting flag drops
  // either way.
  if (_isWaitingToResolve) {
    if (!_hitFlag) TryRegenerateOne();
    _isWaitingToResolve = false;
    _hadResetOnMove = true;
    for (auto& group : regenerationGroups) group.wasHit = false;
  }
  EvaluateGroups();
  TurnDirector()->UnlockMoveTurn(this, TurnStates::PreBasic);
}

void RegeneratorController::EvaluateGroups() {
  for (auto& group : regenerationGroups) {
    if (std::exchange(group.wasHit, false)) continue;
    if (++group.turnsWithOutImpacts >= group.turnsBeforeRegenerating) _isWaitingToResolve = true;
  }
}

void RegeneratorController::HandleOnStableBoard() {
  if (_isWaitingToResolve) {
    if (!_hitFlag) TryRegenerateOne();
    _isWaitingToResolve = false;
  }
  if (std::exchange(_hadResetOnMove, false)) return;
  for (auto& group : regenerationGroups) group.wasHit = false;
}

// Sorts the growers that can still gain a layer into two lists and regrows one at random. With a
// limit of 3 layers, a grower at 2 qualifies and one at 3 does not; growers with hasAutoRegen or
// without a board piece are passed over. One blocker neighbour with exactly two layers is enough
// to make a grower preferred.
void RegeneratorController::TryRegenerateOne() {
  const auto board = TheBoard();
  if (!board) return;
  const int kind = TileTypeAsset::Current()->GetTileByName(kRegrowingGrower);
  std::vector<Ref<MetalBlockerTile>> preferred, others;
  for (const auto& tile : board->gameBoard()->GetAllTilesInBoard()) {
    const auto grower = tile.As<MetalBlockerTile>();
    if (!grower || grower->tileType != kind || grower->NumLayers >= grower->maxRegenLayers ||
        grower->hasAutoRegen || !grower->BoardPiece()) {
      continue;
    }
    bool hasNeighbor = false, nextToTwo = false;
    for (const auto& piece : grower->BoardPiece()->OrthogonalNeighbors()) {
      const auto neighbor = piece->Tile();
      if (!neighbor || piece->IsTileSpawner() || !IsBlockerFamily(neighbor->tileType)) continue;
      hasNeighbor = true;
      const auto metal = neighbor.As<MetalBlockerTile>();
      nextToTwo |= metal && metal->NumLayers == 2;
    }
    // A lone grower is an ordinary sight, so this is only a warning.
    if (!hasNeighbor) Log::Warning("NO NEIGHBORS!!!!!!");
    (nextToTwo ? preferred : others).push_back(grower);
  }
  // The other growers are drawn from only when none is preferred. Both lists may be empty, so the
  // check has to come before the random index is taken.
  const auto& from = preferred.empty() ? others : preferred;
  if (from.empty()) return;
  from[Random::Index(from.size())]->RegenTile();
}

// The replicator.

void ReplicatorController::Awake() {
  Match3Logic::OnStableBoard.Add(this, &Self::HandleOnStableBoard);
  Match3TurnDirector::OnNewMove.Add(this, [this] { HandleOnNewMove(); });
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnTileDestroyed);
}

void ReplicatorController::OnDestroy() {
  RemoveAll(this, Match3Logic::OnStableBoard, Match3TurnDirector::OnNewMove,
            Match3TurnDirector::OnAnyTileDestroyed);
}

// Replaces any earlier groups. CheckGroupsForReplication uses groupIndex as a position in
// replicationGroups, so the numbering must follow the order of the vector.
void ReplicatorController::SetUp(const std::vector<ReplicatorGroupInfo>& groups,
                                 bool growsOnBlankPieces) {
  canGrowOnBlankPieces = growsOnBlankPieces;
  replicationGroups.clear();
  int index = 0;
  for (const auto& group : groups) {
    replicationGroups.push_back({.typeToReplicate = group.TypeToReplicate,
                                 .layersToReplicateWith = group.LayersToReplicateWith,
                                 .turnsBeforeReplicating = group.TurnsBeforeReplicating,
                                 .groupIndex = index++});
  }
}

void ReplicatorController::HitValidGroups(Ref<AbstractTile> tile) {
  if (!tile) return;
  for (auto& group : replicationGroups) {
    if (group.typeToReplicate != tile->tileType) continue;
    group.wasHit = true;
    group.turnsWithOutImpacts = 0;
    // A group already due loses its turn when one of its tiles goes before the growth is carried
    // out. The waiting flag may stay up; the check then finds nothing pooled for the group and
    // simply lowers it.
    std::erase(_pooledGroupsToReplicate, group.groupIndex);
  }
}

void ReplicatorController::HandleOnNewMove() {
  TurnDirector()->LockMoveTurn(this, TurnStates::PosBasic, 0, Bind(this, [this] { OnNewMove(); }));
}

void ReplicatorController::OnNewMove() {
  if (_isWaitingToResolve) {
    CheckGroupsForReplication();
    _hadResetOnMove = true;
    for (auto& group : replicationGroups) group.wasHit = false;
  }
  EvaluateGroups();
  TurnDirector()->UnlockMoveTurn(this, TurnStates::PosBasic);
}

// Counts the move for each group that was not hit and pools those that are due. With
// turnsBeforeReplicating at 2, the first quiet move gives 1 and does nothing, and the second gives
// 2 and pools the group. Growing does not reset the count, so the group falls due again on each
// further quiet move until a hit sets it to zero.
void ReplicatorController::EvaluateGroups() {
  for (auto& group : replicationGroups) {
    if (std::exchange(group.wasHit, false)) continue;
    if (++group.turnsWithOutImpacts < group.turnsBeforeReplicating) continue;
    if (!std::ranges::count(_pooledGroupsToReplicate, group.groupIndex))
      _pooledGroupsToReplicate.push_back(group.groupIndex);
    _isWaitingToResolve = true;
  }
}

void ReplicatorController::HandleOnStableBoard() {
  if (_isWaitingToResolve) CheckGroupsForReplication();
  // When the move step has already settled a growth and cleared the marks, those made since then
  // are kept for the next count. Otherwise the marks end with this stable board.
  if (std::exchange(_hadResetOnMove, false)) return;
  for (auto& group : replicationGroups) group.wasHit = false;
}

void ReplicatorController::CheckGroupsForReplication() {
  // The pool is emptied before any growth starts, so an index added while this loop runs waits for
  // the next check instead of disturbing the iteration.
  for (const int index : std::exchange(_pooledGroupsToReplicate, {})) {
    if (index < 0 || index >= std::ssize(replicationGroups)) continue;
    const ReplicationGroup& group = replicationGroups[index];
    if (CanReplicate(group)) Replicate(group);
  }
  _isWaitingToResolve = false;
}

// Grows at most one tile per call. It draws a random tile of the kind, and if that tile has
// nowhere to grow, drops it from the list and draws again; the list shrinks each time, so the
// search ends even on a crowded board.
void ReplicatorController::Replicate(const ReplicationGroup& group) {
  const auto board = TheBoard();
  if (!board) return;
  TileList tiles;
  board->gameBoard()->GetAllTilesOfTypeInBoard(group.typeToReplicate, tiles);
  while (!tiles.empty()) {
    const size_t pick = Random::Index(tiles.size());
    const auto tile = tiles[pick];
    const auto origin = tile ? tile->BoardPiece() : nullptr;
    const Candidates candidates =
        origin ? GetPosiblePiecesToGrowOn(origin, group.groupIndex) : Candidates{};
    if (!candidates.empty()) {
      int highest = 0;
      for (const auto& [piece, priority] : candidates) highest = std::max(highest, priority);
      // Takes the lowest priority that has a candidate: with cells at 1, 1 and 2, it draws between
      // the two at 1.
      for (int priority = 0; priority <= highest; ++priority) {
        PieceList pieces;
        for (const auto& [piece, its] : candidates) {
          if (its == priority) pieces.push_back(piece);
        }
        if (pieces.empty()) continue;
        // Set before the spawn, so that anything reading it while the new tile is being set up
        // finds the right origin.
        lastCandidatePiece = origin;
        SpawnProcess(pieces[Random::Index(pieces.size())], group, tile);
        return;
      }
    }
    tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

// Gives every accepted neighbour priority 0, so the choice among them is purely random, and
// ignores the group index. An occupied cell qualifies only if its tile is a normal or trigger tile
// that can be a target.
ReplicatorController::Candidates ReplicatorController::GetPosiblePiecesToGrowOn(
    Ref<Match3BoardPiece> origin, int) {
  Candidates candidates;
  for (const auto& piece : origin->OrthogonalNeighbors()) {
    if (!piece || piece->IsEmpty() || piece->IsTileSpawner()) continue;
    const auto tile = piece->Tile();
    if (tile && ((tile->tileType != TileTypeAsset::NORMAL && !tile.Is<TriggerTile>()) ||
                 tile->cantBeTarget())) {
      continue;
    }
    // A cell without a tile qualifies if growth on blank pieces is on, or if the cell is blocked.
    if (!tile && !canGrowOnBlankPieces && !piece->IsBlocked()) continue;
    candidates[piece] = 0;
  }
  return candidates;
}

Ref<AbstractTile> ReplicatorController::SpawnProcess(Ref<Match3BoardPiece> piece,
                                                     const ReplicationGroup& group,
                                                     Ref<AbstractTile> grownFrom) {
  const auto kinds = TileTypeAsset::Current();
  if (const auto old = piece->Tile()) {
    // Replaced, not destroyed: it scores nothing and no goal hears of it.
    const float delay =
        group.typeToReplicate == kinds->GetTileByName(kGrower) ? kGrowerReplaceDelay : 0;
    // The old tile leaves the cell at once, to make room for the spawn below, while its scene
    // object may outlast it: a grower's victim is destroyed after a delay of 1.5, any other after
    // 0.
    piece->RemoveTile();
    Destroy(old->sceneObject, delay);
  }
  const auto board = TheBoard();
  const auto grown = board ? board->SpawnSpecificTileAt(piece->BoardPosition, group.typeToReplicate,
                                                        grownFrom ? grownFrom->tileColor : 0)
                           : nullptr;
  const auto from = grownFrom.As<BlockerTile>();
  const auto blocker = grown.As<BlockerTile>();
  // The layer count comes from the group but the regrowth settings from the parent, so the new
  // blocker regrows on the same terms.
  if (blocker && from && IsBlockerFamily(from->tileType)) {
    blocker->NumLayers = group.layersToReplicateWith;
    blocker->canRegen = from->canRegen;
    blocker->turnsToRegen = from->turnsToRegen;
    blocker->maxRegenLayers = from->maxRegenLayers;
  }
  return grown;
}

// The blockers regenerator.

void BlockersRegeneratorController::InitComponent() {
  _findIslandsAutomatically = true;
  FindIslands();
  const bool anyRegrows = std::ranges::any_of(_blockerIslands, [](const auto& island) {
    return std::ranges::any_of(island.blockerTiles,
                               [](const auto& tile) { return tile && tile->canRegen; });
  });
  // With no tile that can regrow, or no board found, nothing is subscribed and the controller
  // stays idle.
  if (!anyRegrows) return;
  BlockerTile::OnWasBlockerHit.Add(this, &Self::HandleOnBlockerHit);
  Match3TurnDirector::OnNewMove.Add(this, [this] {
    TurnDirector()->LockMoveTurn(this, TurnStates::Basic, 0, Bind(this, [this] {
                                   _needsRegen = true;
                                   TurnDirector()->UnlockMoveTurn(this, TurnStates::Basic);
                                 }));
  });
  Match3Logic::OnStableBoard.Add(this, [this] {
    // The flag is consumed here, so a move followed by several stable boards still gets just one
    // pass.
    if (std::exchange(_needsRegen, false)) RegenerationPass();
  });
  Match3Logic::OnEndBoard.Add(this, &Self::Unsubscribe);
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnTileDestroyed);
}

void BlockersRegeneratorController::Unsubscribe() {
  RemoveAll(this, BlockerTile::OnWasBlockerHit, Match3TurnDirector::OnNewMove,
            Match3Logic::OnStableBoard, Match3Logic::OnEndBoard,
            Match3TurnDirector::OnAnyTileDestroyed);
}

void BlockersRegeneratorController::OnDestroy() { Unsubscribe(); }

// Flood-fills outward from each blocker not yet visited, using a stack of cells and orthogonal
// steps only, so tiles that touch at a corner alone are not joined by that contact.
void BlockersRegeneratorController::FindIslands() {
  _blockerIslands.clear();
  const auto board = GetComponentInParent<GameBoard>(Inactive::Include);
  if (!board) return;
  const auto checked = [this](Ref<AbstractTile> tile) {
    return std::ranges::count(_checkedTiles, tile.As<BlockerTile>()) > 0;
  };
  for (int row = 0; row < board->numRows; ++row) {
    for (int col = 0; col < board->numColumns; ++col) {
      const auto piece = board->Item(row, col);
      const auto start = piece ? piece->Tile().As<BlockerTile>() : nullptr;
      if (!start || checked(start)) continue;
      BlockerTilesIsland island;
      _checkedTiles.push_back(start);
      island.blockerTiles.push_back(start);
      std::vector<Ref<Match3BoardPiece>> stack{piece};
      while (!stack.empty()) {
        const auto from = stack.back();
        stack.pop_back();
        for (const auto& next : from->OrthogonalNeighbors()) {
          const auto tile = next->Tile().As<BlockerTile>();
          if (!tile || checked(tile) || tile->tileType != tileTypeToRegen) continue;
          // Marked when pushed rather than when popped, so that a tile reached from two sides is
          // listed once. In a two by two block, the far corner is added from whichever neighbour
          // is popped first, and the other neighbour then finds it checked.
          _checkedTiles.push_back(tile);
          island.blockerTiles.push_back(tile);
          stack.push_back(next);
        }
      }
      _blockerIslands.push_back(std::move(island));
    }
  }
}

void BlockersRegeneratorController::HandleOnBlockerHit(Ref<BlockerTile> tile) {
  for (auto& island : _blockerIslands) {
    if (!std::ranges::count(island.blockerTiles, tile)) continue;
    island.turnsSinceLastHit = 0;
    island.wasHitLastTurn = true;
    return;
  }
}

void BlockersRegeneratorController::HandleOnTileDestroyed(Ref<AbstractTile> tile) {
  const auto blocker = tile.As<BlockerTile>();
  if (!blocker) return;
  TurnDirector()->LockDestroyTurn(this, TurnStates::Basic, 0, Bind(this, [this, blocker] {
                                    for (auto island = _blockerIslands.begin();
                                         island != _blockerIslands.end(); ++island) {
                                      if (!std::erase(island->blockerTiles, blocker)) continue;
                                      if (island->chosen == blocker) island->chosen = nullptr;
                                      // Erasing an island invalidates the iterator, so the return
                                      // must follow without another step of the loop. A tile sits
                                      // in one island only, so there is nothing further to look
                                      // for.
                                      if (island->blockerTiles.empty())
                                        _blockerIslands.erase(island);
                                      return;
                                    }
                                  }));
}

// Lists the living tiles with room to regrow; the warning test is stricter for tiles that have
// canStopRegen set. With finishRegenAt at 2 and maxRegenLayers at 3, a warning needs 3 or 4
// layers, while regrowth accepts 1 to 4.
std::vector<Ref<BlockerTile>> BlockersRegeneratorController::Regrowable(
    const BlockerTilesIsland& island, bool forWarning) const {
  std::vector<Ref<BlockerTile>> tiles;
  for (const auto& tile : island.blockerTiles) {
    if (!tile || tile->NumLayers < 1 || !tile->canRegen) continue;
    const bool below = forWarning && tile->canStopRegen
                           ? tile->finishRegenAt < tile->NumLayers &&
                                 tile->NumLayers < tile->finishRegenAt + tile->maxRegenLayers
                           : tile->NumLayers < tile->maxRegenLayers +
                                                   (tile->canStopRegen ? tile->finishRegenAt : 0);
    if (below) tiles.push_back(tile);
  }
  return tiles;
}

// Runs once per move. With regenAfterTurns at 3, ahead is 2: the first quiet pass counts 1, the
// second counts 2 and warns a chosen tile, and the third regrows it and starts over. With 1, ahead
// is 0 and each pass regrows without a warning.
void BlockersRegeneratorController::RegenerationPass() {
  const int ahead = regenAfterTurns - 1;
  for (auto& island : _blockerIslands) {
    if (island.turnsSinceLastHit >= ahead) {
      if (island.chosen) {
        island.chosen->RegenTile();
      } else if (const auto tiles = Regrowable(island, false); !tiles.empty()) {
        // Reached when no tile was chosen, or when the chosen one was destroyed and cleared; any
        // tile with room will then do.
        tiles[Random::Index(tiles.size())]->RegenTile();
      }
      island.turnsSinceLastHit = 0;
      island.chosen = nullptr;
    } else if (std::exchange(island.wasHitLastTurn, false)) {
      // The hit has already set the count to zero, and the move it came in does not count as a
      // quiet one.
      continue;
    } else if (++island.turnsSinceLastHit == ahead) {
      if (const auto tiles = Regrowable(island, true); !tiles.empty()) {
        island.chosen = tiles[Random::Index(tiles.size())];
        OnBlockerIsOneTurnToRegen(island.chosen);
      }
    }
  }
}

}  // namespace quillmoor
