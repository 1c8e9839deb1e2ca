/*
 * Turns a tile's own events and the board-wide static ones into sounds. Awake subscribes to both
 * kinds; a static event reaches the listening components of all tiles, so its handlers check that
 * the tile named is their own. The sounds end in Play, which weighs _gameStarted against the state
 * of the level.
 */
#include "game/audio/mappers/TileAudioEvents.h"

#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/audio/mappers/LevelAudioGate.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {
namespace {

/// The colour whose collection has a sound of its own.
constexpr int kPowerColor = 3;

}  // namespace

ENGINE_DESCRIBE(TileAudioEvents) {
  ENGINE_FIELDS(_createdAudio, _destroyedAudio, _matchedAudio, _swapPieceAudio,
                _pieceCollectedAudio, _powerPieceCollectedAudio, _pieceLandedAudio, _activatedAudio,
                _specialCaseTriggeredAudio, _blockerTileHitAudio, _limitBlockerAudioCount);
}

void TileAudioEvents::Awake() {
  _tile = GetComponent<AbstractTile>();
  // The flag must be read before FollowBoardEvents, which uses it to decide whether to wait for
  // the start of the game.
  _gameStarted = LevelAudioGate::HasGameStarted();
  FollowOwnEvents();
  FollowBoardEvents();
}

void TileAudioEvents::FollowOwnEvents() {
  _tile->OnTileCreated.Add(this, [this] { Play(_createdAudio); });
  _tile->OnTileMatched.Add(this, [this] { Play(_matchedAudio); });
  _tile->OnTileDestroyed.Add(this, &TileAudioEvents::HandleDestroyed);
  _tile->OnTileCollected.Add(this, &TileAudioEvents::HandleCollected);
  if (const Ref<TriggerTile> special = _tile.As<TriggerTile>()) {
    special->OnTriggerTileAbility.Add(this, [this] { Play(_activatedAudio); });
  }
}

// Every tile on the board hears each of these, so only those with a sound for it listen.
void TileAudioEvents::FollowBoardEvents() {
  if (!_swapPieceAudio.empty()) {
    AbstractTile::OnTileSwitchAnimBegan.Add(this, &TileAudioEvents::HandleSwitchBegan);
  }
  if (!_pieceLandedAudio.empty()) {
    TileGravityController::OnTileLanded.Add(this, &TileAudioEvents::HandleLanded);
  }
  if (!_specialCaseTriggeredAudio.empty()) {
    TriggerTile::OnTriggerTilesCombinedSpecial.Add(this, &TileAudioEvents::HandleCombined);
  }
  if (!_blockerTileHitAudio.empty()) {
    BlockerTile::OnWasBlockerHit.Add(this, &TileAudioEvents::HandleBlockerHit);
  }
  // Either event below marks the start, whichever comes first. A subscription that a running game
  // needs too must stand above this return.
  if (_gameStarted) return;
  Match3Logic::OnShowBoard.Add(this, &TileAudioEvents::HandleGameStarted);
  Match3Logic::OnApplyBoostsFinished.Add(this, &TileAudioEvents::HandleGameStarted);
}

void TileAudioEvents::OnDestroy() {
  // These events are static and outlive the tile, so all six are cleared, including those
  // FollowBoardEvents may have left out.
  RemoveAll(this, AbstractTile::OnTileSwitchAnimBegan, TileGravityController::OnTileLanded,
            TriggerTile::OnTriggerTilesCombinedSpecial, BlockerTile::OnWasBlockerHit,
            Match3Logic::OnShowBoard, Match3Logic::OnApplyBoostsFinished);
}

void TileAudioEvents::HandleDestroyed() const {
  if (!_tile->CanCountForWinCondition()) Play(_destroyedAudio);
}

void TileAudioEvents::HandleCollected() const {
  Play(_tile->tileColor == kPowerColor ? _powerPieceCollectedAudio : _pieceCollectedAudio);
}

void TileAudioEvents::HandleSwitchBegan(Ref<AbstractTile> first, Ref<AbstractTile> second) const {
  // Both tiles of a swap can hear the event; answering only as the first gives one sound for the
  // pair.
  if (first == _tile && second) Play(_swapPieceAudio);
}

void TileAudioEvents::HandleLanded(Ref<Match3BoardPiece>, Ref<AbstractTile> tile) const {
  if (tile == _tile) Play(_pieceLandedAudio);
}

void TileAudioEvents::HandleCombined(Ref<AbstractTile> tile) const {
  if (tile == _tile) Play(_specialCaseTriggeredAudio);
}

void TileAudioEvents::HandleBlockerHit(Ref<AbstractTile> tile) {
  if (tile != _tile) return;
  if (_limitBlockerAudioCount < 1) return Play(_blockerTileHitAudio);
  HandleLimitedBlockerTileHits();
}

void TileAudioEvents::HandleLimitedBlockerTileHits() {
  // With a limit of 2 the count goes from 0 to 1 to 2, and the third hit is silent. The count
  // rises even when Play drops the sound.
  if (_currentBlockerAudioCount >= _limitBlockerAudioCount) return;
  ++_currentBlockerAudioCount;
  Play(_blockerTileHitAudio);
}

void TileAudioEvents::Play(const std::string& audioKey) const {
  if (audioKey.empty() || !LevelAudioGate::HasLevel()) return;
  // Before the start, tiles are heard only while pre-level boosts spawn; from then on they are
  // heard until the level is over.
  if (_gameStarted ? !LevelAudioGate::IsLevelOver() : LevelAudioGate::IsSpawningBoosts()) {
    AudioManager::Play(audioKey);
  }
}

}  // namespace quillmoor
