/*
 * Links connection tiles with their neighbours and gathers the linked groups.
 * GetNearConnectionTiles walks from tile to tile, turns links on in the renderers and raises the
 * connect events, but it turns no link off. That is left to ResetConnections, called when a tile's
 * cell changes or a swap starts, so the links need a new walk to be drawn again. ZRNormalTile
 * separately gives a swapped tile its trail, and CoinTile narrows which tiles link.
 */
#include "game/match3/obstacles/connections/ConnectionTiles.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/obstacles/connections/ConnectionRenderers.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRNormalTile) { ENGINE_FIELDS(travelParticlePrefab); }
ENGINE_DESCRIBE(ZRConnectionTile) {}
ENGINE_DESCRIBE(CoinTile) {}

// Swaps.

void ZRNormalTile::RaiseEventTileSwitchAnimBegan(Ref<AbstractTile> neighborTile) {
  Base::RaiseEventTileSwitchAnimBegan(neighborTile);
  if (!travelParticlePrefab) return;
  const Ref<Transform> model = tileModelTransform ? tileModelTransform : transform;
  _travelParticle = Instantiate(travelParticlePrefab, model->Position(), model->Rotation(), model);
}

void ZRNormalTile::RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) {
  Base::RaiseEventTileSwitchAnimEnded(neighborTile);
  // The field is emptied as the object is destroyed, so a repeated end event finds nothing to
  // destroy.
  if (travelParticlePrefab && _travelParticle) Destroy(std::exchange(_travelParticle, nullptr));
}

// Links.

void ZRConnectionTile::InitComponent() {
  Base::InitComponent();
  _coinTileRenderer = GetComponentInChildren<ZRConnectionRenderer>(Inactive::Include);
  if (_coinTileRenderer) _coinTileRenderer->ResetConnections();
  OnGlobalBoardPieceWillChange.Add(this, &Self::ClearLinksOf);
  OnGlobalBoardPieceChanged.Add(this, &Self::ClearLinksOf);
  BoardAnimations::OnUserStartedTilesSwitch.Add(this, &Self::HandleOnSwitchStarted);
  OnCreated(this);
}

void ZRConnectionTile::OnDestroy() {
  Base::OnDestroy();
  // Mirrors InitComponent: a subscription added there needs its removal here, or the event would
  // call a tile that is gone.
  OnGlobalBoardPieceWillChange.RemoveAll(this);
  OnGlobalBoardPieceChanged.RemoveAll(this);
  BoardAnimations::OnUserStartedTilesSwitch.RemoveAll(this);
  OnDestroyed(this);
}

void ZRConnectionTile::ClearLinksOf(Ref<AbstractTile> tile) {
  // The events report whichever tile changed, so others are ignored. IsValid is asked of the tile
  // about itself, which for a coin means that it must stand on an open cell.
  if (tile.Get() == this && IsValid(tile) && _coinTileRenderer)
    _coinTileRenderer->ResetConnections();
}

void ZRConnectionTile::HandleOnSwitchStarted(Ref<AbstractTile> first, Ref<AbstractTile> second) {
  if ((first.Get() == this || second.Get() == this) && _coinTileRenderer)
    _coinTileRenderer->ResetConnections();
}

Vec2 ZRConnectionTile::LogicPos() const {
  const auto piece = BoardPiece();
  return piece ? Vec2{piece->BoardPosition.col, piece->BoardPosition.row} : Vec2{};
}

bool ZRConnectionTile::IsValid(Ref<AbstractTile> tile) const { return tile.Is<ZRConnectionTile>(); }

Ref<Match3BoardPiece> ZRConnectionTile::GetNearBoardPiece(int sense, bool allowDiagonals) const {
  const auto own = BoardPiece();
  const auto level = Match3Manager::Instance();
  if (!own || !level || !level->gameBoard()) return nullptr;
  const auto piece = level->gameBoard()->FindPiece(own->BoardPosition);
  if (!piece || piece->IsEmpty()) return nullptr;
  switch (sense) {
    case Left:
      return piece->Left();
    case Top:
      return piece->Top();
    case Right:
      return piece->Right();
    case Bottom:
      return piece->Bottom();
    case TopLeft:
      return allowDiagonals ? piece->TopLeft() : nullptr;
    case TopRight:
      return allowDiagonals ? piece->TopRight() : nullptr;
    case BottomRight:
      return allowDiagonals ? piece->BottomRight() : nullptr;
    case BottomLeft:
      return allowDiagonals ? piece->BottomLeft() : nullptr;
    default:
      return nullptr;
  }
}

std::vector<Ref<ZRConnectionTile>> ZRConnectionTile::GetNearConnectionTiles(
    bool allowDiagonals, const std::vector<Ref<ZRConnectionTile>>& currentList) {
  // The list is copied, and each deeper call gets the tiles met so far, which keeps the walk from
  // turning back. For A, B, C in a row, a walk from A passes {A} to B, which passes {A, B} to C;
  // {A, B, C} comes back to A, and the merge below adds only B and C.
  std::vector<Ref<ZRConnectionTile>> group = currentList;
  group.push_back(this);
  _connected = false;
  for (int sense = 0; sense < Count; ++sense) {
    const auto piece = GetNearBoardPiece(sense, allowDiagonals);
    const auto tile = piece ? piece->Tile() : nullptr;
    if (!tile || !tile->BoardPiece() || !IsValid(tile)) continue;
    const auto neighbor = tile.As<ZRConnectionTile>();
    if (!neighbor) continue;
    _connected = true;
    // Drawn before the membership test, so that a tile also shows its link back to the one the
    // walk came from.
    if (_coinTileRenderer) _coinTileRenderer->EnableConnection(sense, neighbor->Renderer(), true);
    if (std::ranges::count(group, neighbor)) continue;
    for (const auto& member : neighbor->GetNearConnectionTiles(allowDiagonals, group)) {
      if (!std::ranges::count(group, member)) group.push_back(member);
    }
  }
  // Raised only on a change since the last walk: a tile still linked does not play its animation
  // again, and one alone from the start raises nothing.
  if (_connected != _lastConnected) _connected ? RaiseOnConnected() : RaiseOnDisconnected();
  _lastConnected = _connected;
  return group;
}

void ZRConnectionTile::RaiseOnConnected() {
  if (_coinTileRenderer) _coinTileRenderer->DoConnectAnim();
  OnConnected();
}

void ZRConnectionTile::RaiseOnDisconnected() {
  if (_coinTileRenderer) _coinTileRenderer->DoDisconnectAnim();
  OnDisconnected();
}

bool CoinTile::IsValid(Ref<AbstractTile> tile) const {
  if (!tile) return false;
  const auto own = BoardPiece();
  if (!own || own->IsEmpty() || own->IsBlocked()) return false;
  const auto other = tile->BoardPiece();
  // A tile without a cell passes here; GetNearConnectionTiles turns it away before asking.
  if (other && other->IsBlocked()) return false;
  return Base::IsValid(tile);
}

}  // namespace quillmoor
