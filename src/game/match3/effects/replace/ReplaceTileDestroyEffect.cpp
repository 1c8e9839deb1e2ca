/*
 * Swaps one tile for another in the same cell. Awake takes kind and colour from the level's
 * character; the launch pins the target, the chain plays the animation, and only then is the old
 * tile removed and the new one spawned. The chain reports its finish even when the cell has gone.
 * The variant for extra moves does not pin its target, so it checks the tile again after the
 * animation and spawns the new one before destroying the old.
 */
#include "game/match3/effects/replace/ReplaceTileDestroyEffect.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/board/BoardTypes.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectCharacter.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"
#include "game/match3/obstacles/moves/AddMovesTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileSpriteRenderer.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {
namespace {

constexpr float kSettleSeconds = 0.5f;

int KindMadeBy(const CharacterConfigData& character) {
  return TileTypeAsset::Current()->GetTileByName(character.targetName);
}

}  // namespace

ENGINE_DESCRIBE(ReplaceTileDestroyEffect) { ENGINE_FIELDS(_markTileAsSpawnedByCharacterPowerUp); }
ENGINE_DESCRIBE(ReplaceTileDestroyEffectAddMoves) { ENGINE_FIELDS(movesToAdd); }
ENGINE_DESCRIBE(LastMatchEffectController) { ENGINE_FIELDS(launched); }

void ReplaceTileDestroyEffect::Awake() {
  Base::Awake();
  const auto character = EffectCharacter::Config();
  // Lower values are raised to NORMAL, so the effect never asks for a kind below a plain tile.
  _tileTypeToSpawn = std::max(KindMadeBy(*character), TileTypeAsset::NORMAL);
  _colorToSpawn = character->tileColor;
  _isRandom = character->isRandom;
}

void ReplaceTileDestroyEffect::SpawnAlways(int tileType) {
  _tileTypeToSpawn = tileType;
  // The random flag stays as the character set it, so a directional kind may still be drawn again
  // at launch.
  _colorToSpawn = 0;
}

void ReplaceTileDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList&) {
  AttachTo(owner);
  // With no cell there is nothing to replace, but the finish is still reported for those who count
  // on it.
  if (!ownerBoardPiece()) return OnEffectFinished(this);
  MakeTargetImmune();
  if (_isRandom) ChooseRandomVariant();
  StartRoutine(LogicChain());
}

void ReplaceTileDestroyEffect::MakeTargetImmune() {
  const auto tile = ownerTile();
  EffectTargets::SetGravity(tile, false);
  tile->isTileUserMoveable = false;
  tile->canBeTileMatched = false;
  tile->canBeSpread = false;
  tile->canInteractWithTriggerTiles = false;
  tile->canBeSquareMatched = false;
  tile->canSpawnTriggers = false;
  tile->canBeShuffled = false;
  tile->canDragTileOnBadSwitch = false;
  tile->canBeClearedByTriggerTiles = false;
  // The flags above go with the tile, but this one belongs to the cell and outlives it;
  // SpawnReplacement has to set it back.
  ownerBoardPiece()->allowTileFalling = false;
}

void ReplaceTileDestroyEffect::ChooseRandomVariant() {
  // A directional kind gets a new direction and a plain tile a new colour; other kinds stay as
  // they are.
  if (TileTypeAsset::IsDirectional(_tileTypeToSpawn))
    _tileTypeToSpawn = EffectTargets::RandomLineKind();
  if (_tileTypeToSpawn != TileTypeAsset::NORMAL) return;
  const auto rule =
      Match3Manager::Instance()->BoardRenderer()->GetSpawnRule(BoardSpawnRuleType::Default);
  // Without a rule or entries, the colour chosen in Awake stands.
  if (rule && !rule->ruleEntries.empty()) _colorToSpawn = Random::Pick(rule->ruleEntries)->color;
}

Routine ReplaceTileDestroyEffect::LogicChain() {
  co_await SpawnAndLaunchAnimation();
  // A shrinking board may have taken the cell away meanwhile: there is nothing to replace.
  const auto piece = ownerBoardPiece();
  if (!piece || !piece->isEnabled) {
    OnEffectFinished(this);
    co_return;
  }
  RemoveTarget();
  if (const auto tile = SpawnReplacement()) {
    const auto trigger = tile.As<TriggerTile>();
    if (trigger && _markTileAsSpawnedByCharacterPowerUp) trigger->isCharacterPowerUpTrigger = true;
    if (const auto picture = tile->GetComponentInChildren<TileSpriteRenderer>())
      picture->CharacterPowerAppear();
  }
  Shake();
  co_await Seconds(kSettleSeconds);
  // The check is requested after the new tile has had half a second to settle, and before the
  // finish is reported.
  Match3Manager::Instance()->logic->TryCheckStableBoard();
  OnEffectFinished(this);
}

void ReplaceTileDestroyEffect::RemoveTarget() {
  const auto tile = ownerTile();
  if (!tile) return;
  // Each sort of tile leaves differently: triggers are taken away without their effect, blockers
  // are forced out, and the rest are destroyed in the usual way.
  if (tile->isTrigger) {
    tile->DestroyGameObject();  // So that it does not go off.
  } else if (tile.Is<BlockerTile>()) {
    if (const auto holder = tile.As<MatchAwareBlockerTile>()) holder->ForceSpawnedTileToDestory();
    tile->ForceTileDestroy();
  } else {
    // Another effect may have switched this off, as the thrown-object effect does during its
    // flight.
    tile->SetIsDestructible(true);
    tile->Destroy();
  }
  // The old tile lets go of the cell before the replacement is spawned into it.
  tile->SetBoardPiece(nullptr);
}

Ref<AbstractTile> ReplaceTileDestroyEffect::SpawnReplacement() {
  // Undoes the pinning of the cell; otherwise it would stay closed to falling tiles under the new
  // piece.
  ownerBoardPiece()->allowTileFalling = true;
  return Match3Manager::Instance()->BoardRenderer()->SpawnSpecificTileAt(
      ownerBoardPiece()->BoardPosition, _tileTypeToSpawn, _colorToSpawn);
}

void ReplaceTileDestroyEffectAddMoves::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                           const ValueList&) {
  AttachTo(owner);
  StartRoutine(LogicChain());
}

Routine ReplaceTileDestroyEffectAddMoves::LogicChain() {
  PlayDestroySound();
  co_await SpawnAndLaunchAnimation();
  const auto character = EffectCharacter::Config();
  const auto renderer = Match3Manager::Instance()->BoardRenderer();
  const auto owner = ownerTile();
  // The target is not pinned, so it may have fallen or been matched meanwhile.
  if (owner && owner->IsOnItsPiece() && renderer->FindTileTemplate(KindMadeBy(*character))) {
    const auto tile = renderer->SpawnSpecificTileAt(owner->BoardPiece()->BoardPosition,
                                                    KindMadeBy(*character), character->tileColor);
    co_await EndOfFrame();
    if (const auto bonus = tile.As<AddMovesTile>()) bonus->SetMovesToAdd(movesToAdd);
    // A frame has passed since the spawn, so both are tested again. The old tile goes only if the
    // new one exists, so a failed spawn leaves the target in place.
    if (tile && owner) {
      owner->SetIsDestructible(true);
      owner->Destroy();
    }
  }
  co_await Seconds(kSettleSeconds);
  OnEffectFinished(this);
}

}  // namespace quillmoor
