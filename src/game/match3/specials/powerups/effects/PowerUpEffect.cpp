/*
 * Launches a destroy effect on a tile and reports when the action is done. Activate either waits
 * for a tap or spawns without one, and both ways lead to SpawnEffect, which keeps the newest
 * effect in _destroyEffect. The static finished event leads back to CompleteIfIdle, which settles
 * the count in _openActivations through CompleteOne. Deactivate zeroes that count, so an effect
 * that finishes afterwards completes nothing.
 */
#include "game/match3/specials/powerups/effects/PowerUpEffect.h"

#include "engine/assets/Assets.h"
#include "engine/assets/BuildAhead.h"
#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/audio/AudioManager.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/specials/targeting/searches/AbstractAISearch.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(PowerUpEffect) {
  ENGINE_FIELDS(effect, _powerUpSoundEffect, targetingType, isInstant, needsInstantiation,
                needsInstantiationOnTileTap, tappedTileNeedsColor, effectRotation);
}

void PowerUpEffect::Activate() {
  ListenToEffects();
  ++_openActivations;
  if (!EffectTemplate()) {
    Log::Warning("{} has no effect", Name());
    return SkipSpawn();
  }
  // Only an effect that is neither instant nor in need of instantiation waits for a tap; the
  // others spawn or search at once.
  if (!isInstant && !needsInstantiation) return ListenToTaps(true);
  if (targetingType == AutoTargetingType::None) return SpawnEffect(nullptr, EffectTemplate(), {});
  OnAutoTargeting();
}

Ref<SceneObject> PowerUpEffect::EffectTemplate() {
  if (!_effectTemplate && effect) _effectTemplate = Assets::Get<SceneObject>(effect.address);
  return _effectTemplate;
}

void PowerUpEffect::BuildEffectAhead() const {
  if (!_effectTemplate && effect) BuildAhead::Ask(effect.address);
}

void PowerUpEffect::Deactivate() {
  _spawnedTiles.clear();
  _openActivations = 0;
  ListenToTaps(false);
  if (needsInstantiation && _destroyEffect) Destroy(_destroyEffect->sceneObject);
}

void PowerUpEffect::ListenToEffects() {
  // This one check stands for all the subscriptions below, which are added together, so repeated
  // activations do not double them.
  if (DestroyEffect::OnDestroyEffectFinished.Contains(this, &Self::HandleOnEffectFinished)) return;
  DestroyEffect::OnDestroyEffectFinished.Add(this, &Self::HandleOnEffectFinished);
  if (!needsInstantiation) return;
  DestroyEffect::OnDestroyEffectCanceled.Add(this, [this](Ref<DestroyEffect> canceled) {
    if (canceled == _destroyEffect) wasDestroyEffectCanceled = true;
  });
  DestroyEffect::OnDestroyEffectManualPartEnded.Add(this, [this](Ref<DestroyEffect> ended) {
    if (ended == _destroyEffect) ManualPartEnded();
  });
}

void PowerUpEffect::ListenToTaps(bool listen) {
  if (!BraskInputManager::IsInstanceValid()) return;
  auto& tap = BraskInputManager::Instance()->Tap;
  tap.RemoveAll(this);
  if (!listen) return;
  tap.Add(this, [this](const InputEventArgs& args) { HandleTap(args.gesture.Selection); });
}

bool PowerUpEffect::AcceptsTap(Ref<Match3BoardPiece> piece, Ref<SceneObject> selection) const {
  const auto tile = piece->Tile();
  if (!tile) return false;
  // A tap on the cell itself passes without the tile tests. On the tile, a covered cell passes
  // outright; otherwise the tile must be targetable and, where colour is required, be a colour
  // bomb or able to have a colour.
  if (selection != tile->sceneObject) return selection == piece->sceneObject;
  if (piece->IsCovered()) return true;
  return !tile->cantBeTarget() && (tile->tileType == TileTypeAsset::COLORBOMB ||
                                   !tappedTileNeedsColor || tile->canHaveColor);
}

void PowerUpEffect::HandleTap(Ref<SceneObject> selection) {
  for (const auto& piece : AbstractAISearch::BoardPieces()) {
    if (!AcceptsTap(piece, selection)) continue;
    // Taps stop only once a piece accepts one, so a miss leaves the effect armed.
    ListenToTaps(false);
    OnHandleTap();
    return SpawnEffect(piece->Tile(), EffectTemplate(), {effectRotation});
  }
}

void PowerUpEffect::SpawnEffect(Ref<AbstractTile> targetTile, Ref<SceneObject> effectPrefab,
                                ValueList parameters) {
  ListenToTaps(false);
  OnSpawnEffect();
  // Known before it is launched, since it may cancel itself at once.
  _destroyEffect = Instantiate(effectPrefab->GetComponent<DestroyEffect>());
  _destroyEffect->InitAndLaunchEffect(targetTile, parameters);
  AudioManager::Play(_powerUpSoundEffect);
}

void PowerUpEffect::OnAutoTargeting() {
  const AISearchTarget target = FindTarget();
  if (const auto tile = target.GetTile()) return SpawnEffect(tile, EffectTemplate(), {});
  // A cell without a tile gets no effect, so its mark against being targeted is lifted.
  if (target.piece) target.piece->boardPieceCantBeTarget = false;
  SkipSpawn();
}

void PowerUpEffect::SkipSpawn() {
  CompleteOne();
  CompleteIfIdle();
}

AISearchTarget PowerUpEffect::FindTarget() {
  const auto targeting = Match3Manager::Instance()->aiSearchController;
  const auto happens = [](int percent) { return Random::Range(0, 100) < percent; };
  switch (targetingType) {
    case AutoTargetingType::RandomlyTargetingNormalTiles:
      return targeting->GetStandardPowerUpTarget();
    case AutoTargetingType::ThirtyPercentChanceSpawnNextToTriggerTiles:
      return happens(PERCENTAGE_OF_SPAWNING_NEXT_TO_TRIGGER_TILE)
                 ? targeting->GetTriggerTilesNeighborTarget()
                 : targeting->GetStandardPowerUpTarget();
    case AutoTargetingType::ChanceToSpawnTogether:
      // Each pick in this mode is remembered. The first has nothing to sit beside and takes the
      // standard target; later ones go next to an earlier pick by chance.
      return _spawnedTiles.emplace_back(
          !_spawnedTiles.empty() && happens(chanceToSpawnTogether)
              ? targeting->GetTileNextToAPowerUpSpawnedTile(_spawnedTiles)
              : targeting->GetStandardPowerUpTarget());
    case AutoTargetingType::TargetSpecificTiles: {
      const auto character = CharacterSystem::Current()->selectedCharacter;
      const int tileType = TileTypeAsset::Current()->GetTileByName(character->targetName);
      // A name that yields no tile type above 0 is used as the name of a custom search instead.
      if (tileType < 1) {
        return targeting->GetTargetFromCustomSearchWithNormalSearchFallback(character->targetName);
      }
      return targeting->GetTileByTypeWithDefaultFallback(tileType, character->tileColor, false);
    }
    case AutoTargetingType::None:
      break;
  }
  return {};
}

void PowerUpEffect::HandleOnEffectFinished(Ref<DestroyEffect> finished) {
  // The event is static and can report effects launched elsewhere, so only the one spawned last
  // here counts.
  if (finished != _destroyEffect) return;
  _destroyEffect = nullptr;
  CompleteIfIdle();
}

void PowerUpEffect::CompleteIfIdle() {
  if (_destroyEffect || _delayedSpawns > 0 || !Match3Manager::IsInstanceValid()) return;
  // Each tap spends one activation; spawns that needed none may have overlapped.
  const bool waitsForTaps = !isInstant && !needsInstantiation;
  // For example, three overlapping spawns leave only the last in _destroyEffect, and its finish
  // completes all three activations.
  for (int left = waitsForTaps ? 1 : _openActivations; left > 0; --left) CompleteOne();
  if (waitsForTaps && _openActivations > 0) ListenToTaps(true);
  OnLatestEffectFinished();
}

void PowerUpEffect::CompleteOne() {
  if (_openActivations < 1) return;
  // Lowered before the event, since a handler may deactivate this action and zero the count. The
  // cancel flag is reset only afterwards, so that handlers can still read it.
  --_openActivations;
  ActionComplete();
  wasDestroyEffectCanceled = false;
}

}  // namespace quillmoor
