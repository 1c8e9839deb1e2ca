/*
 * Carries a power piece through its life on the board. Initialization asks for its effect to be
 * built ahead and sets up the renderer. The start of a swap animation decides whether the piece is
 * matched or combined, and the end of it starts the destruction and switches off the collider of a
 * spent piece. The static helpers tell effects which tiles they may hit.
 */
#include "game/match3/tiles/TriggerTile.h"

#include "engine/assets/Assets.h"
#include "engine/assets/BuildAhead.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/render/tiles/TileSpriteRenderer.h"
#include "game/match3/specials/combinations/TriggersCombinedController.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(TriggerTile) {
  ENGINE_FIELDS(triggerEffect, triggerMatchesWhenSwitched, destroyColor, isCharacterPowerUpTrigger);
}

Ref<SceneObject> TriggerTile::TriggerEffect() const {
  return triggerEffect ? Assets::Get<SceneObject>(triggerEffect.address) : nullptr;
}

void TriggerTile::Awake() {
  Base::Awake();
  Match3Logic::OnHideBoard.Add(this, &Self::HandleOnHideBoard);
  // Read once at awakening, so it records whether the piece was made while pre-level boosts were
  // spawning. The instance check lets a piece awake without a match manager.
  isPreLevelBoostTriggerTile = Match3Manager::IsInstanceValid() &&
                               Match3Manager::Instance()->logic->arePreLevelBoostsSpawning;
}

void TriggerTile::OnDestroy() {
  Base::OnDestroy();
  if (SpecialAdditionalAudioChecker()) OnTriggerTilesCombinedSpecial(this);
}

void TriggerTile::InitComponent() {
  Base::InitComponent();
  // Most often set off moves later: built in the quiet frames between, it costs no cascade.
  if (triggerEffect) BuildAhead::Ask(triggerEffect.address);
  if (const auto renderer = tileGraphicController->GetRendererComponent()) {
    renderer->Init({this});
    return;
  }
  Log::Error(
      "Tile {0} doesn't have a renderer. Most likely the folder prefab is not properly configured "
      "as haveColor",
      ToString());
}

void TriggerTile::RaiseEventTileSwitchAnimBegan(Ref<AbstractTile> neighborTile) {
  if (isMossTarget) return;
  Base::RaiseEventTileSwitchAnimBegan(neighborTile);

  // With a neighbour, both pieces must allow the interaction; without one,
  // triggerMatchesWhenSwitched decides alone.
  const bool interacts =
      neighborTile ? canInteractWithTriggerTiles && neighborTile->canInteractWithTriggerTiles
                   : triggerMatchesWhenSwitched;
  if (interacts) {
    if (triggerMatchesWhenSwitched) SetIsMatched(true);
    // The swap stands even if the piece was not marked as matched, which happens when
    // triggerMatchesWhenSwitched is false.
    canSwitchBackOnMatchFail = false;
  }
  // Assigned anew on each swap, so the result of an earlier one does not linger.
  isTriggerCombined =
      Match3Manager::Instance()->triggersCombinedController->PrepareCombinedTriggerTiles(
          this, neighborTile);
}

void TriggerTile::RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) {
  if (isMossTarget) return;
  Base::RaiseEventTileSwitchAnimEnded(neighborTile);
  // Comes before the spent test, which has to read the flags as this call leaves them.
  Match3Manager::Instance()->triggersCombinedController->StartDestroyForTriggerTiles(this,
                                                                                     neighborTile);
  // A piece that the swap did not set off stays in play, and must stay touchable.
  const bool isSpent = IsMatched() || isTriggerCombined || isDestroying;
  if (isSpent && cachedCollider) cachedCollider->SetEnabled(false);
}

void TriggerTile::FinishDestruction() { TileDestroy(false, true, true, true); }

bool TriggerTile::IsValidTarget(Ref<AbstractTile> tile) {
  return tile && tile->isDestructible() && !tile->isDestroying && !tile->isBroken() &&
         !tile->cantBeTarget();
}

bool TriggerTile::IsValidTarget(Ref<AbstractTile> tile, int color) {
  // The general test runs first and refuses null, so the colour is read only from a tile that
  // exists.
  return IsValidTarget(tile) && tile->tileColor == color;
}

bool TriggerTile::IsNormalOrTriggerTile(Ref<AbstractTile> tile) {
  return !TileTypeAsset::IsNotNormalNorTrigger(tile);
}

bool TriggerTile::CheckIfColorInBoard(int color) {
  return std::ranges::any_of(
      Match3Manager::Instance()->gameBoard()->GetAllTilesOfColorInBoard(color),
      [](auto tile) { return !tile->IsMatched() && !tile->isDestroying && !tile->cantBeTarget(); });
}

void TriggerTile::HandleOnHideBoard() {
  // The event is static, so pieces of other boards hear it too; only those of the current board
  // react, and each then unsubscribes.
  if (board != Match3Manager::Instance()->gameBoard()) return;
  Match3Logic::OnHideBoard.Remove(this, &Self::HandleOnHideBoard);
  if (cachedCollider) cachedCollider->SetEnabled(false);
}

bool TriggerTile::SpecialAdditionalAudioChecker() const {
  // This runs from OnDestroy, when the partner of the swap may already be gone, so it is checked
  // before its type is read.
  if (!theOtherTileSwitched.IsReadable()) return false;
  const int other = theOtherTileSwitched->tileType;
  // A crystal bomb as partner counts for any piece. A bomb and a directional count in either
  // order: types 1 and 3 pass, as do 3 and 1, but 1 and 1 do not.
  return other == TileTypeAsset::CRYSTALBOMB ||
         (tileType == TileTypeAsset::BOMB && TileTypeAsset::IsDirectional(other)) ||
         (TileTypeAsset::IsDirectional(tileType) && other == TileTypeAsset::BOMB);
}

}  // namespace quillmoor
