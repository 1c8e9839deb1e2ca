/*
 * Runs the bombs that clear an area, from what sets them off to their removal. A TileDestroy call
 * that fires starts a routine, which waits until the piece has stopped moving and then launches
 * the effect, but it does not remove the piece. Removal belongs to a TileDestroy call that does
 * not fire; it goes through Remove, which can leave a time bomb behind.
 */
#include "game/match3/specials/pieces/BombTile.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(AreaClearTile) { ENGINE_FIELDS(spawnTimeBomb); }
ENGINE_DESCRIBE(BombTile) {}
ENGINE_DESCRIBE(TimeBombTile) { ENGINE_FIELDS(timeToDetonate); }
ENGINE_DESCRIBE(Special3x3ClearTile) {}

void AreaClearTile::Start() {
  Base::Start();
  destroyColor = tileColor;
}

void AreaClearTile::TriggerTileAbility() {
  Base::TriggerTileAbility();
  StartRoutine(LaunchTriggerTileAbility());
}

Routine AreaClearTile::LaunchTriggerTileAbility() {
  if (gravity && gravity->isFalling()) gravity->LandBeforeDestruction();
  while (IsMoving()) co_await NextFrame();
  SpawnEffect();
}

Ref<AbstractTile> AreaClearTile::SpawnTimeBomb() {
  const Ref<Match3BoardPiece> piece = BoardPiece();
  const auto timeBomb = boardRenderer()->SpawnSpecificTileAt(piece->BoardPosition,
                                                             TileTypeAsset::TIMEBOMB, tileColor);
  if (!timeBomb) return nullptr;
  // Done before the piece takes the new tile, so whatever SetTile sets off already meets an immune
  // one.
  timeBomb->MakeTemporallyImmune();
  piece->SetTile(timeBomb);
  return timeBomb;
}

void AreaClearTile::Remove(Reporter reporter, bool usePoints, bool useSound, bool useBulkFxSound) {
  if (_isInFinalDestroyStage) return;
  // Comes before the base call because the spawn needs BoardPiece(), and after the guard so that a
  // repeated call does not leave a second bomb.
  if (spawnTimeBomb) SpawnTimeBomb();
  ReportSwappedPair(reporter);
  Base::TileDestroy(false, usePoints, useSound, useBulkFxSound);
}

void BombTile::TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) {
  SetAffectedByGravity(false);
  if (!Fires(useEffect)) return Remove(Reporter::TappedSecond, usePoints, useSound, useBulkFxSound);
  isDestroying = true;
  TriggerTileAbility();
  OnAnyBombTileDestroyed(this);
}

void BombTile::RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) {
  if (isMossTarget) return;
  Base::RaiseEventTileSwitchAnimEnded(neighborTile);
  if (IsSetOffBy(neighborTile)) Destroy();
}

void TimeBombTile::InitComponent() {
  Base::InitComponent();
  StartRoutine(Timer());
}

Routine TimeBombTile::Timer() {
  for (float elapsed = 0; elapsed < timeToDetonate;) {
    co_await NextFrame();
    // Frames in which the bomb cannot be destroyed do not count: with 3 seconds set and 1 second
    // spent indestructible, it goes off after about 4. A time of 0 or less skips the loop and
    // destroys it without waiting a frame.
    if (isDestructible()) elapsed += Time::DeltaTime();
  }
  Destroy();
}

void Special3x3ClearTile::TileDestroy(bool useEffect, bool usePoints, bool useSound,
                                      bool useBulkFxSound) {
  if (!Fires(useEffect)) return Remove(Reporter::TappedFirst, usePoints, useSound, useBulkFxSound);
  isDestroying = true;
  TriggerTileAbility();
  // This is the event of this class, separate from the one of the same name in BombTile, whose
  // listeners do not hear of this piece.
  OnAnyBombTileDestroyed(this);
}

void Special3x3ClearTile::RaiseEventTileSwitchAnimBegan(Ref<AbstractTile> neighborTile) {
  // A swap with a plain tile is not undone for want of a match. Without a neighbour, or with
  // another power piece, the flag keeps its value.
  if (neighborTile && !neighborTile->isTrigger) canSwitchBackOnMatchFail = false;
  // Said here too, since a piece that shuns other power pieces is not matched by the base.
  if (triggerMatchesWhenSwitched && IsSetOffBy(neighborTile)) SetIsMatched(true);
  Base::RaiseEventTileSwitchAnimBegan(neighborTile);
}

void Special3x3ClearTile::RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) {
  Base::RaiseEventTileSwitchAnimEnded(neighborTile);
  if (IsSetOffBy(neighborTile)) Destroy();
}

}  // namespace quillmoor
