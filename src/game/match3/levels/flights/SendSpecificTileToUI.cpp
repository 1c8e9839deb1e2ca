/*
 * Turns destroyed tiles into flights to the goal display and announces launches and landings
 * through static events. Tiles come in by two routes, whole matches and single destructions, and
 * both apply `IsSameType` before a copy is sent. `fakeTilesSent` keeps a tile from flying twice
 * until the board is stable again. The static exclude list, shared by the senders, lets a tile
 * count with no flight.
 */
#include "game/match3/levels/flights/SendSpecificTileToUI.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/matching/Match.h"
#include "game/match3/matching/MatchesFinder.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

bool IsSplitter(Ref<AbstractTile> tile) {
  return tile->tileType == TileTypeAsset::SPLITTER_TILE_TYPE;
}

// Asks the matches finder to observe the win-condition matches at this position while the tile is
// still on its piece, so the order of the two steps matters.
void TakeOffPiece(Ref<AbstractTile> tile) {
  const Ref<Match3BoardPiece> piece = tile->BoardPiece();
  if (!piece) return;
  Match3Manager::Instance()->logic->matchesFinder->EnsureWinConditionMatchesAreObserved(
      piece->BoardPosition);
  // The piece may hold a different tile by now, and that one must stay.
  if (piece->Tile() == tile) piece->RemoveTile();
}

}  // namespace

ENGINE_DESCRIBE(SpecificSenderData) {
  ENGINE_FIELDS(isByColor, specificColor, tileType, ifByColorOnlyNormals, isByFamily, familyType);
}

ENGINE_DESCRIBE(SendSpecificTileToUI) { ENGINE_FIELDS(specificSenderData); }

void SendSpecificTileToUI::ShutDownSpecificTileSenderToUI(Shared<DestroyTilesPair> entry) {
  // The handlers look only at the entry, so no sender is named.
  OnSpecificSenderToUINeedsToShutDown(nullptr, entry);
}

void SendSpecificTileToUI::AddTileToExcludeListSendToUI(Ref<AbstractTile> tile) {
  // Each addition first drops the entries that are no longer readable, so they do not pile up in
  // the static list.
  std::erase_if(tileToExcludeSendUI, [](Ref<AbstractTile> old) { return !old.IsReadable(); });
  tileToExcludeSendUI.push_back(tile);
}

bool SendSpecificTileToUI::IsTileOnExcludeListSendToUI(Ref<AbstractTile> tile) {
  // A splitter is never reported as excluded, even if it was added to the list.
  return !IsSplitter(tile) && std::ranges::count(tileToExcludeSendUI, tile) > 0;
}

void SendSpecificTileToUI::Subscribe() {
  Base::Subscribe();
  Match3Logic::OnDestroyMatch.Add(this, &Self::HandleOnDestroyMatch);
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnAnyTileDestroyed);
  OnSpecificSenderToUINeedsToShutDown.Add(this, &Self::HandleShutDown);
}

void SendSpecificTileToUI::Unsubscribe() {
  Base::Unsubscribe();
  RemoveAll(this, Match3Logic::OnDestroyMatch, Match3TurnDirector::OnAnyTileDestroyed);
  OnSpecificSenderToUINeedsToShutDown.RemoveAll(this);
}

void SendSpecificTileToUI::HandleOnStableBoard() {
  Base::HandleOnStableBoard();
  fakeTilesSent.clear();
}

void SendSpecificTileToUI::HandleShutDown(Ref<SendSpecificTileToUI>,
                                          Shared<DestroyTilesPair> entry) {
  const SpecificSenderData& filter = specificSenderData;
  if (entry->tileType == filter.tileType &&
      (!filter.isByColor || entry->tileColor == filter.specificColor))
    StartRoutine(DelayedDisable());
}

bool SendSpecificTileToUI::IsSameType(Ref<AbstractTile> tile) const {
  if (IsSplitter(tile) || !tile->CanCountForWinCondition()) return false;
  const SpecificSenderData& filter = specificSenderData;
  const bool hasColor = tile->tileColor == filter.specificColor;
  if (filter.isByFamily) {
    return TileTypeAsset::Current()->GetTileFamily(tile->tileType) == filter.familyType &&
           (hasColor || !filter.isByColor);
  }
  // Colour matters when `isByColor` is set, and also for a kind with coloured obstacle art when it
  // is not. With `isByColor` false and `specificColor` 0, a tile of colour 2 passes for a plain
  // kind but fails for one with coloured art.
  return tile->CountsAsKind(filter.tileType) &&
         (hasColor || (!filter.isByColor && !HasColoredObstacleArt(filter.tileType)));
}

void SendSpecificTileToUI::HandleOnDestroyMatch(Shared<Match> match) {
  for (const Ref<AbstractTile>& tile : TileList(match->GetMatch())) {
    if (tile && IsSameType(tile)) FakeTileAndSendToUI(tile);
  }
  // Advances only after the whole match, so its tiles share one entry. With three entries,
  // successive matches use 0, 1, 2 and then 2 again, until a stable board resets the counter.
  NextBulk();
}

void SendSpecificTileToUI::HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) {
  // The filter is applied inside the callback, so what counts is the tile's state when the turn
  // director runs it.
  Match3Manager::Instance()->match3TurnDirector->LockDestroyTurn(
      this, TurnStates::PreBasic, 1, Bind(this, [this, tile] { TileDestroyed(tile); }));
}

void SendSpecificTileToUI::TileDestroyed(Ref<AbstractTile> tile) {
  if (!IsSameType(tile)) return;
  if (IsTileOnExcludeListSendToUI(tile)) {
    // Reports the arrival at once, with no launch event and no change to the flight count.
    OnSpecificTileReachedUI(this, ObjectiveTileIdentity(tile));
    // The entry stays until the next frame, so that other senders whose filter fits the same tile
    // can still find it in this one.
    CallAfter(nullptr, NextFrame(), [tile] { std::erase(tileToExcludeSendUI, tile); });
    return;
  }
  // With a colour filter, a matched tile whose `matchedWithTiles` has three or more entries is
  // left to `HandleOnDestroyMatch`. Returning here also keeps `NextBulk` from advancing again for
  // the same match.
  const bool wasSentWithMatch = specificSenderData.isByColor && tile->IsMatchedRawValue() &&
                                tile->matchedWithTiles->size() >= 3;
  if (wasSentWithMatch) return;
  FakeTileAndSendToUI(tile);
  NextBulk();
}

void SendSpecificTileToUI::ManualSendToUI(Ref<AbstractTile> tile) { FakeTileAndSendToUI(tile); }

void SendSpecificTileToUI::NextBulk() {
  bulkCounter = std::min(bulkCounter + 1, static_cast<int>(animBulkDurations.size()) - 1);
}

void SendSpecificTileToUI::FakeTileAndSendToUI(Ref<AbstractTile> tile) {
  // The display disables its sender, even within a match, once enough copies are under way.
  if (!IsEnabled() || std::ranges::count(fakeTilesSent, tile) > 0) return;
  fakeTilesSent.push_back(tile);
  const TweenMoveProperties flight = BeginFlight(animBulkDurations.at(bulkCounter));
  TakeOffPiece(tile);

  // The callbacks hold this identity instead of the tile, which may be gone when the copy lands.
  const ObjectiveTileIdentity identity(tile);
  const Action<> launch =
      Bind(this, [this, identity] { OnSpecificTileLaunchedToUI(this, identity); });
  const Action<> land = Bind(this, [this, identity] {
    EndFlight();
    OnSpecificTileReachedUI(this, identity);
  });
  const auto onStart = [launch](Ref<SceneObject>) { launch(); };
  const auto onFinish = [land](Ref<SceneObject>) { land(); };

  if (const Ref<SceneObject> flier = tile->flyerTilePrefabOverride) {
    // The copy is made from the flier itself, so the flier has to stand where the tile is first.
    flier->transform->SetPosition(tile->transform->Position());
    TileFlights::CreateFakeTileAndMoveToArc(flier, Destination(), flight, onStart, onFinish);
  } else if (!TileFlights::CreateFakeTileAndMoveToArc(tile, Destination(), flight, onStart,
                                                      onFinish)) {
    // Undoes only the count from `BeginFlight`, and the stability cooldown set there remains.
    // `EndFlight` would also spawn the arrival effect.
    --fakeTilesFlying;  // Such a tile sends a projectile of its own, which reports to the display.
  }
}

}  // namespace quillmoor
