#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Turns what happens to the tile beside it into sounds, so that no tile names one itself.
class TileAudioEvents final : public Component {
  ENGINE_TYPE(TileAudioEvents, Component)

 public:
  /// For the goal counter, which plays it when a collected piece arrives.
  const std::string& pieceCollectedAudio() const { return _pieceCollectedAudio; }
  /// Plays the hit sound while this tile is under its limit; never with a limit of 0.
  void HandleLimitedBlockerTileHits();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FollowOwnEvents();
  void FollowBoardEvents();
  void HandleGameStarted() { _gameStarted = true; }
  void HandleDestroyed() const;
  void HandleCollected() const;
  void HandleSwitchBegan(Ref<AbstractTile> first, Ref<AbstractTile> second) const;
  void HandleLanded(Ref<Match3BoardPiece> piece, Ref<AbstractTile> tile) const;
  void HandleCombined(Ref<AbstractTile> tile) const;
  void HandleBlockerHit(Ref<AbstractTile> tile);
  void Play(const std::string& audioKey) const;

  std::string _createdAudio;
  std::string _destroyedAudio;
  std::string _matchedAudio;
  std::string _swapPieceAudio;
  std::string _pieceCollectedAudio;
  std::string _powerPieceCollectedAudio;
  std::string _pieceLandedAudio;
  std::string _activatedAudio;
  std::string _specialCaseTriggeredAudio;
  std::string _blockerTileHitAudio;
  int _limitBlockerAudioCount = 0;  ///< Hit sounds in the tile's whole life; 0 for any number.

  int _currentBlockerAudioCount = 0;
  Ref<AbstractTile> _tile;
  bool _gameStarted = false;
};

}  // namespace quillmoor
