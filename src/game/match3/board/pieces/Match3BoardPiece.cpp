/*
 * Runs a playable cell: its setup, its place among eight neighbours, the path tiles fall along,
 * its reservation, and its removal from play and return. Neighbours and links lie in slots fixed
 * to the screen, while callers name directions relative to the cell's gravity, and GetLinkIndex
 * translates. UpdateLinks builds the falling path from the board, passing over open holes on the
 * way down. The state flags are saved at setup and again on disabling, which gives later resets
 * and re-enabling something to return to.
 */
#include "game/match3/board/pieces/Match3BoardPiece.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/BoardPieceBehavior.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/spawning/ProbabilisticSpawnController.h"
#include "game/match3/matching/spawning/TileDespawnerBehaviour.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/obstacles/coverers/BoardCoverer.h"
#include "game/match3/obstacles/portals/PortalBehavior.h"
#include "game/match3/obstacles/stationary/StationaryObstacleBehavior.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/pieces/PieceRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

constexpr Vec3 kColliderSize{0.9f, 0.9f, 0.2f};

// Accepts null, because DisableBoardPiece passes both the cell's tile and the reserving tile
// without checking that they exist.
void DestroyWithVisual(Ref<AbstractTile> tile) {
  if (!tile) return;
  if (tile->tileGraphicController) tile->tileGraphicController->SpawnDestroyRenderer();
  Destroy(tile->sceneObject);
}

}  // namespace

ENGINE_DESCRIBE(Match3BoardPiece) {
  ENGINE_FIELDS(gravityDirection, eligibleSpawnList, allowTileFalling, boardPieceCantBeTarget,
                ignoredByDiagonalFall, isTunnelPiece, autoDetermineLinks, colorIslandIndex,
                pieceRendererPrefab, pieceBackgroundRendererPrefab, disableEffect);
  type.Field("isBlocked", &Self::_isBlocked)
      .Field("blockCount", &Self::_blockCount)
      .Field("isTileSpawner", &Self::_isTileSpawner);
  // An alias, so that the copies of a template do not share one rule.
  type.Alias(
      "initialTileSpawnRule", [](Self& piece) { return piece.initialTileSpawnRule; },
      [](Self& piece, Shared<TileSpawnRule> rule) { piece.initialTileSpawnRule = rule; });
  // A second spelling for the same flag, so data that uses either name sets one field.
  type.Alias(
      "AllowTileFalling", [](Self& piece) { return piece.allowTileFalling; },
      [](Self& piece, bool allow) { piece.allowTileFalling = allow; });
}

Match3BoardPiece::Match3BoardPiece() : initialTileSpawnRule(MakeShared<TileSpawnRule>()) {}

void Match3BoardPiece::InitComponent(Ref<AbstractBoardRenderer> boardRenderer) {
  Base::InitComponent(boardRenderer);
  if (const auto board = boardRenderer->GetComponent<quillmoor::Board>()) {
    _wallPiecesManager = board->wallPiecesManager();
  }
  // The board's background replaces the cell's own, but a cell without a background stays without
  // one. This has to come before the renderer is made from the prefab.
  if (boardRenderer->boardBackgroundOverrided && pieceBackgroundRendererPrefab) {
    pieceBackgroundRendererPrefab = boardRenderer->boardBackgroundOverrided;
  }
  pieceBackgroundRenderer = MakeRenderer(pieceBackgroundRendererPrefab);
  UpdatePieceRenderer();
  // A cell that already holds a tile swaps its rule for a fresh one, and a missing rule is filled
  // in too, so the pointer is set from here on.
  if (!initialTileSpawnRule || Tile()) initialTileSpawnRule = MakeShared<TileSpawnRule>();
  CreateColliderForPiece();

  tileDespawnerBehaviour = GetComponent<TileDespawnerBehaviour>();
  portalBehavior = GetComponent<PortalBehavior>();
  // Saved before the behaviours start, so a later reset returns to the configured flags and not to
  // values a behaviour has changed.
  _initial = CurrentFlags();
  InitBehaviors();
  // The flag keeps its value; the call is made to enter the cell in the spawner list, or take it
  // out, once the behaviours have had their chance to change the flag.
  SetIsTileSpawner(_isTileSpawner);
  isEnabled = true;
}

void Match3BoardPiece::InitBehaviors() {
  behaviors = GetComponents<BoardPieceBehavior>();
  // The loop walks a copy, so a behaviour that alters the list while it starts up cannot
  // invalidate the iteration.
  for (const auto& behavior : std::vector(behaviors)) behavior->InitBehavior();
}

void Match3BoardPiece::CreateColliderForPiece() {
  cachedCollider = GetOrAddComponent<BoxCollider>();
  cachedCollider->size = kColliderSize;
}

void Match3BoardPiece::OnDestroy() {
  for (const auto& behavior : behaviors) {
    if (behavior) behavior->DestroyBehavior();
  }
}

Ref<PieceRenderer> Match3BoardPiece::MakeRenderer(Ref<SceneObject> prefab) {
  if (!prefab) return nullptr;
  const auto object = Instantiate(prefab, transform);
  object->SetName(prefab->Name());
  object->transform->SetLocalPosition(kZero);
  const auto renderer = object->GetComponent<PieceRenderer>();
  if (renderer) renderer->InitComponent();
  return renderer;
}

void Match3BoardPiece::UpdatePieceRenderer() {
  if (pieceRendererPrefab) pieceRenderer = MakeRenderer(pieceRendererPrefab);
}

void Match3BoardPiece::SetTile(Ref<AbstractTile> tile) {
  // Must be read before the base call replaces the tile. Only going from a tile to none lifts the
  // block; exchanging one tile for another leaves it.
  const bool isEmptied = Tile() && !tile;
  Base::SetTile(tile);
  if (isEmptied) _isBlocked = false;
}

void Match3BoardPiece::SetIsEmpty(bool empty) {
  Base::SetIsEmpty(empty);
  if (!empty) return;
  // An empty cell is neither spawner nor border. Calling this later with false does not bring
  // those roles back; ReEnableBoardPiece restores the spawner role itself.
  SetIsTileSpawner(false);
  SetIsBorderPiece(false);
}

void Match3BoardPiece::SetIsBorderPiece(bool border) {
  Base::SetIsBorderPiece(border);
  if (border) SetIsTileSpawner(false);
}

void Match3BoardPiece::SetIsTileSpawner(bool spawner) {
  _isTileSpawner = spawner;
  // The flag is stored before this check, so without a manager the cell keeps its role but joins
  // no list.
  if (!Match3Manager::IsInstanceValid()) return;
  auto& spawners = Match3Manager::Instance()->logic->tileSpawners;
  if (!spawner) {
    std::erase(spawners, AsPlayable());
  } else if (std::ranges::count(spawners, AsPlayable()) == 0) {
    spawners.push_back(this);
  }
}

int Match3BoardPiece::GetLinkIndex(LinkType type) const {
  // A type outside the eight directions maps to slot 0, which keeps the index within the arrays.
  if (type < LinkType::Top || type >= LinkType::Count) return 0;
  // Each quarter turn of gravity, starting from `Bottom`, moves the slots on by two.
  const int quarterTurns = static_cast<int>(gravityDirection) + 1;
  // The mask wraps the sum into 0 to 7. With a gravity value of 1 there are two quarter turns, so
  // type 6 lands in slot (6 + 4) & 7 = 2, the opposite side.
  return (static_cast<int>(type) + 2 * quarterTurns) & 7;
}

void Match3BoardPiece::SetNeighbor(LinkType type, Ref<Match3BoardPiece> piece) {
  neighbors[GetLinkIndex(type)] = piece;
}

void Match3BoardPiece::SetLink(LinkType type, Ref<Match3BoardPiece> piece) {
  links[GetLinkIndex(type)] = piece;
}

PieceList Match3BoardPiece::OrthogonalNeighbors() const {
  PieceList pieces;
  // Slots are indexed directly here, without GetLinkIndex, so the order stays that of the screen
  // whatever the gravity.
  for (const LinkType side : kOrthogonalLinks) {
    if (const auto neighbor = neighbors[static_cast<int>(side)]) pieces.push_back(neighbor);
  }
  return pieces;
}

void Match3BoardPiece::UpdateNeighbors() {
  for (std::size_t slot = 0; slot < neighbors.size(); ++slot) {
    // The offsets share the slot order, so no gravity is applied. For a cell at row 2, column 3,
    // slot 1 holds the piece at row 1, column 4.
    neighbors[slot] = Board->FindPiece(BoardPosition + linkOffsets[slot]);
  }
}

bool Match3BoardPiece::CanBeLink() const {
  return !IsBorderPiece() && (!IsEmpty() || allowTileFalling);
}

Ref<Match3BoardPiece> Match3BoardPiece::GetLinkPiece(LinkType linkType, bool applyFilter) const {
  const auto piece = Board->FindPiece(BoardPosition + linkOffsets[GetLinkIndex(linkType)]);
  return piece && (!applyFilter || piece->CanBeLink()) ? piece : nullptr;
}

// Each hole is left by its own bottom direction, so the path can bend where gravity changes. With
// one open hole below and a filled-in cell under it, the result is that second cell.
Ref<Match3BoardPiece> Match3BoardPiece::FindPieceToFallTo() const {
  // Open holes that face each other would pass a tile back and forth for ever.
  int stepsLeft = Board->numRows * Board->numColumns;
  auto below = GetLinkPiece(LinkType::Bottom, true);
  while (below && below->IsEmpty()) {
    // The budget is the number of cells on the board: on a 9 by 9 board the search gives up at the
    // 81st hole.
    if (--stepsLeft == 0) return nullptr;
    below = below->GetLinkPiece(LinkType::Bottom, true);
  }
  // A path that leads back to its start counts as no path, so a cell is not linked to itself.
  return below.Get() == this ? nullptr : below;
}

void Match3BoardPiece::UpdateLinks(bool forceUpdate) {
  using enum LinkType;
  // The forced pass copies neighbours without the CanBeLink filter, and where a neighbour is
  // missing the old link stays.
  if (forceUpdate) {
    for (const LinkType type :
         {LinkType::Top, LinkType::Bottom, LinkType::BottomLeft, LinkType::BottomRight}) {
      if (GetNeighbor(type)) SetLink(type, GetNeighbor(type));
    }
  } else if (CanBeLink()) {
    for (int slot = 0; slot < static_cast<int>(Count); ++slot) {
      const auto type = static_cast<LinkType>(slot);
      // Links that are already set survive this pass; to have one searched for again, clear it
      // first.
      if (GetLink(type)) continue;
      SetLink(type, type == LinkType::Bottom ? FindPieceToFallTo() : GetLinkPiece(type, true));
    }
    // A kept link has not been through the filter, so it may still point at a border piece.
    if (BottomLink() && BottomLink()->IsBorderPiece()) SetBottomLink(nullptr);
    // The bottom link can lie beyond several holes, while the lower cell's own search looks just
    // one cell up. Writing the return link from here keeps both ends in agreement.
    if (BottomLink()) BottomLink()->SetTopLink(this);
  } else if (IsEmpty()) {
    CloseVerticalLinks();
  }
}

void Match3BoardPiece::CloseVerticalLinks() {
  SetTopLink(nullptr);
  SetBottomLink(nullptr);
  _isBlocked = true;
  // A neighbour with another gravity has its own way, which does not lead through here.
  if (Top() && Top()->Bottom().Get() == this) Top()->SetBottomLink(nullptr);
  // A top link that already leads elsewhere, for instance to a cell above this hole, is left
  // alone.
  if (Bottom() && Bottom()->Top().Get() == this && Bottom()->TopLink().Get() == this) {
    Bottom()->SetTopLink(nullptr);
  }
}

bool Match3BoardPiece::IsBlocked() const {
  // The four causes are independent: SetIsBlocked(false) does not open a cell whose block count is
  // still above zero or which holds a blocker tile.
  return _isBlocked || _blockCount > 0 || IsBorderPiece() || (Tile() && Tile()->IsBlocker());
}

int Match3BoardPiece::GravitySign() const {
  using enum TileGravityDirection;
  return gravityDirection == Top || gravityDirection == Right ? -1 : 1;
}

bool Match3BoardPiece::AllowWallTileFallingDown() const {
  if (!_wallPiecesManager || !_wallPiecesManager->GetIfBoardHasWallPieces()) return true;
  // Walls are kept on the top and left sides of cells, so two of the four belong to a neighbour.
  const auto [row, col] = BoardPosition;
  switch (gravityDirection) {
    case TileGravityDirection::Bottom:
      return !_wallPiecesManager->DoesWallPieceExist(row, col, WallPieces::Top);
    case TileGravityDirection::Top:
      // With upward gravity tiles enter from below, so for row 2 the wall in question is the top
      // wall of row 3.
      return !_wallPiecesManager->DoesWallPieceExist(row + 1, col, WallPieces::Top);
    case TileGravityDirection::Right:
      return !_wallPiecesManager->DoesWallPieceExist(row, col, WallPieces::Left);
    default:
      return !_wallPiecesManager->DoesWallPieceExist(row, col + 1, WallPieces::Left);
  }
}

bool Match3BoardPiece::IsDestructible() const {
  const auto obstacle = GetComponent<StationaryObstacleBehavior>();
  return obstacle && obstacle->isDestructible;
}

void Match3BoardPiece::ExecuteInitialSpawnRule() {
  if (!initialTileSpawnRule || Tile()) return;
  if (const auto tile = initialTileSpawnRule->SpawnNewTile(true)) {
    Match3Manager::Instance()->BoardRenderer()->AttachTileToBoardAt(AsPlayable(), tile, false,
                                                                    true);
  }
}

bool Match3BoardPiece::ContainsSpawnType(int spawnType) const {
  return std::ranges::any_of(eligibleSpawnList,
                             [=](const auto& entry) { return entry->RuleTileType() == spawnType; });
}

std::vector<ColorCounter> Match3BoardPiece::CountNeighborColors() const {
  std::vector<ColorCounter> counters;
  const auto colors = Match3Manager::Instance()->probabilisticSpawnController;
  for (const int color : colors->GetAllSpawnableColors()) {
    // A colour gets its counter even when no neighbour has it. With colours 1 and 2 and two
    // neighbours of colour 1, the counts are 2 and 0.
    ColorCounter& counter = counters.emplace_back(ColorCounter{color, {}});
    for (const auto& neighbor : OrthogonalNeighbors()) {
      const auto tile = neighbor->Tile();
      if (tile && tile->tileColor == color) counter.tilesOfColor.push_back(tile);
    }
  }
  return counters;
}

bool Match3BoardPiece::ReservePiece(ObjectRef sender, Ref<AbstractTile> reserverTile) {
  if (!sender) {
    Log::Error("A null Sender is trying to Reserve piece");
    return false;
  }
  // A live reservation also turns away its own sender; to change the tile, release the cell first
  // or use ForceReservePiece.
  if (IsReserved()) return false;
  ForceReservePiece(sender, reserverTile);
  return true;
}

void Match3BoardPiece::ForceReservePiece(ObjectRef sender, Ref<AbstractTile> reserverTile) {
  _reserveData = {sender, reserverTile};
}

bool Match3BoardPiece::UnreservePiece(ObjectRef sender) {
  // Tests whether a sender was ever given, not whether it still lives, so one already destroyed
  // can still be matched and released.
  if (!sender.IsAssigned()) {
    Log::Error("A null Sender is trying to UnReserve piece");
    return false;
  }
  if (_reserveData.sender != sender) return false;
  _reserveData = {};
  return true;
}

bool Match3BoardPiece::IsReserved() const {
  // Without a tile the reservation rests on its sender alone. With one, it also ends when the tile
  // is destroyed, since the reference then reads as null yet remains assigned.
  return _reserveData.sender && (_reserveData.tile || !_reserveData.tile.IsAssigned());
}

Ref<AbstractTile> Match3BoardPiece::ReservedByTile() const {
  return IsReserved() ? _reserveData.tile : nullptr;
}

void Match3BoardPiece::BoardPieceHitByDestroyEffect(Ref<ZRDestroyEffect> destroyEffect) {
  for (const auto& behavior : std::vector(behaviors)) {
    if (behavior) behavior->BoardPieceHitByDestroyEffect(destroyEffect);
  }
  // Fog is a cover too, but destroy effects do not hit it.
  if (coveredBy && !CoveredByFog()) coveredBy->HitCover(destroyEffect);
  Base::BoardPieceHitByDestroyEffect(destroyEffect);
}

void Match3BoardPiece::BoardPieceHitByPowerUpEffect(Ref<PowerUpEffect> powerUpEffect) {
  for (const auto& behavior : std::vector(behaviors)) {
    if (behavior) behavior->BoardPieceBehaviourHitByPowerUpEffect(powerUpEffect);
  }
}

Match3BoardPiece::Flags Match3BoardPiece::CurrentFlags() const {
  return {IsEmpty(), _isBlocked, _isTileSpawner, allowTileFalling};
}

void Match3BoardPiece::DisableBoardPiece(bool destroyTiles) {
  if (!isEnabled) return;
  if (const auto spawner = GetComponent<TileSpawnerBehavior>()) spawner->DisableBehavior();
  if (coveredBy) coveredBy->HitCover(true);
  if (destroyTiles) {
    DestroyWithVisual(Tile());
    DestroyWithVisual(ReservedByTile());
  }
  LeaveNeighbors();
  if (disableEffect) Instantiate(disableEffect, transform->Position());

  // Has to precede the next lines: SetIsEmpty(true) drops the spawner role, and the falling flag
  // is cleared after it.
  _beforeDisabling = CurrentFlags();
  SetIsEmpty(true);
  allowTileFalling = false;
  isEnabled = false;
  if (pieceRenderer) pieceRenderer->sceneObject->SetActive(false);
  Match3BoardRenderer::LaunchEventBordersNeedRecalculation();
}

void Match3BoardPiece::LeaveNeighbors() {
  for (const auto& neighbor : neighbors) {
    if (!neighbor) continue;
    // Only the neighbours' slots are cleared; the cell keeps its own lists.
    std::ranges::replace(neighbor->neighbors, AsPlayable(), Ref<Match3BoardPiece>());
    std::ranges::replace(neighbor->links, AsPlayable(), Ref<Match3BoardPiece>());
  }
}

void Match3BoardPiece::ReEnableBoardPiece() {
  if (isEnabled) return;
  // A spawner role given while the cell was disabled is kept as well. SetIsEmpty comes second, so
  // a cell that was empty before loses the role again.
  SetIsTileSpawner(_beforeDisabling.isTileSpawner || _isTileSpawner);
  SetIsEmpty(_beforeDisabling.isEmpty);
  _isBlocked = false;
  allowTileFalling = _beforeDisabling.allowTileFalling;

  if (pieceRenderer) pieceRenderer->sceneObject->SetActive(true);
  if (const auto spawner = GetComponent<TileSpawnerBehavior>()) spawner->EnableBehavior();
  Match3BoardRenderer::LaunchEventBordersNeedRecalculation();
  StartRoutine(RelinkNextFrame());
  isEnabled = true;
}

Routine Match3BoardPiece::RelinkNextFrame() {
  // After the wait, other cells re-enabled in the same frame have their flags back too, so the
  // links are built from the complete set.
  co_await NextFrame();
  BoardRenderer.As<Match3BoardRenderer>()->SetupUpdateNewBoardPiece(this, true);
  // The frame is drawn from the neighbours, which only now know this cell again.
  Match3BoardRenderer::OnBordersNeedRecalculation();
}

void Match3BoardPiece::ResetToInitialCachedData(bool resetEmpty, bool resetBlocked,
                                                bool resetAllowFall) {
  // Until setup has run, the saved flags are mere defaults and not worth restoring.
  if (!isInitialized) return;
  if (resetEmpty) SetIsEmpty(_initial.isEmpty);
  if (resetBlocked) _isBlocked = _initial.isBlocked;
  if (resetAllowFall) allowTileFalling = _initial.allowTileFalling;
}

}  // namespace quillmoor
