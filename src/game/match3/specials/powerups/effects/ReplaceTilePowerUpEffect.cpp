/*
 * Turns board tiles into other tiles through spawned effects, claiming each target as its effect
 * is launched. A spawn passes down the class chain: a derived SpawnEffect adds a delay and a
 * position offset, or a share of extra moves, and the base calls then mark the tile and launch.
 * The counters kept between spawns are zeroed by Deactivate.
 */
#include "game/match3/specials/powerups/effects/ReplaceTilePowerUpEffect.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "game/match3/effects/replace/ReplaceTileDestroyEffect.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/specials/targeting/searches/AbstractAISearch.h"
#include "game/match3/tiles/SpecialTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(ReplaceTilePowerUpEffect) {}
ENGINE_DESCRIBE(StaggeredPowerUpEffect) { ENGINE_FIELDS(_effectSpawnDelay); }
ENGINE_DESCRIBE(OrlithPowerUpEffect) { ENGINE_FIELDS(_positionOffset); }
ENGINE_DESCRIBE(TumboPowerUpEffect) { ENGINE_FIELDS(_positionOffsets); }
ENGINE_DESCRIBE(ReplaceTilePowerUpEffectAddMoves) {}

// A tap on a claimed tile, a SpecialTile or no tile at all changes nothing, so listening stays on
// for another try.
void ReplaceTilePowerUpEffect::HandleTap(Ref<SceneObject> selection) {
  for (const auto& tile : AbstractAISearch::BoardTiles()) {
    if (tile->sceneObject != selection || tile->cantBeTarget() || tile.Is<SpecialTile>()) continue;
    ListenToTaps(false);
    return SpawnEffect(tile, EffectTemplate(), {effectRotation});
  }
}

void ReplaceTilePowerUpEffect::SpawnEffect(Ref<AbstractTile> targetTile,
                                           Ref<SceneObject> effectPrefab, ValueList parameters) {
  // Marked before the launch so that a later search passes over it; an empty target goes on to the
  // base unmarked.
  if (targetTile) targetTile->SetCantBeTarget(true);
  Base::SpawnEffect(targetTile, effectPrefab, std::move(parameters));
}

void ReplaceTilePowerUpEffect::OnLatestEffectFinished() {
  Match3Manager::Instance()->logic->TryCheckStableBoard();
}

void StaggeredPowerUpEffect::Deactivate() {
  _spawnCount = 0;
  Base::Deactivate();
}

// With a delay of 1, three spawns wait 0, 1 and 2, each counted from its own call. The offset is
// drawn before the wait, so offsets follow the order of the calls.
void StaggeredPowerUpEffect::SpawnEffect(Ref<AbstractTile> targetTile,
                                         Ref<SceneObject> effectPrefab, ValueList parameters) {
  parameters.push_back(NextPositionOffset());
  ++_delayedSpawns;
  tween::DelayedCall(this, _effectSpawnDelay * _spawnCount++, [=, this] {
    // Counted down first, so that the skip or spawn below does not still find itself pending.
    --_delayedSpawns;
    // A cascade may have taken the target in the meantime.
    const bool isGone = !targetTile || targetTile->isDestroying;
    const auto tile = isGone ? FindTarget().GetTile() : targetTile;
    if (!tile) return SkipSpawn();
    Base::SpawnEffect(tile, effectPrefab, parameters);
  }).Unscaled();
}

// Needs at least one offset. With three offsets and indexes 0 and 2 used, it draws until 1 comes
// up; the fourth call starts a new round.
Vec3 TumboPowerUpEffect::NextPositionOffset() {
  // Clearing before the draw guarantees a free index, without which the loop below could not end.
  if (_usedPositionOffsets.size() >= _positionOffsets.size()) _usedPositionOffsets.clear();
  std::size_t index = Random::Cosmetic().Index(_positionOffsets.size());
  while (!_usedPositionOffsets.insert(index).second) {
    index = Random::Cosmetic().Index(_positionOffsets.size());
  }
  return _positionOffsets[index];
}

void ReplaceTilePowerUpEffectAddMoves::Activate() {
  // Loaded only when both are zero, so activations that follow draw on the same pool.
  if (_movesToAdd == 0 && _powerUpUses == 0) {
    const auto character = CharacterSystem::Current()->selectedCharacter;
    _movesToAdd = character->numberOfMovesToAdd;
    _powerUpUses = character->effectExecutingTimes;
  }
  Base::Activate();
}

void ReplaceTilePowerUpEffectAddMoves::Deactivate() {
  _movesToAdd = _powerUpUses = 0;
  Base::Deactivate();
}

void ReplaceTilePowerUpEffectAddMoves::SpawnEffect(Ref<AbstractTile> targetTile,
                                                   Ref<SceneObject> effectPrefab,
                                                   ValueList parameters) {
  // Holds back one move for each use. With 5 moves and 3 uses, spare is 2, and even a share of 3
  // would leave 2 moves for the 2 remaining uses. The last use takes whatever is left.
  const int spare = std::max(_movesToAdd - _powerUpUses, 0);
  const int share = _powerUpUses > 1 ? Random::Range(1, spare + 1) : _movesToAdd;
  _movesToAdd -= share;
  --_powerUpUses;

  const auto original = effectPrefab->GetComponent<ReplaceTileDestroyEffectAddMoves>();
  // The share sits on the prefab only during the base call; the reset keeps it from leaking into a
  // later spawn.
  original->movesToAdd = share;
  Base::SpawnEffect(targetTile, effectPrefab, std::move(parameters));
  original->movesToAdd = 0;
}

}  // namespace quillmoor
