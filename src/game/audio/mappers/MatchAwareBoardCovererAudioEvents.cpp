/*
 * Plays one sound when the board coverer on the same object is hit and another when it spawns.
 * Awake finds the coverer, reads whether the game is already running and, if not, waits for
 * Match3Logic::OnShowBoard to set _gameStarted. Both sounds pass through Play, which drops them
 * before the start and after the end of the level.
 */
#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/audio/mappers/LevelAudioGate.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/obstacles/coverers/MatchAwareBoardCoverer.h"

namespace quillmoor {

/// Sounds a board coverer's hits and spawns, once the level's game has started.
class MatchAwareBoardCovererAudioEvents final : public Component {
  ENGINE_TYPE(MatchAwareBoardCovererAudioEvents, Component)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleGameStarted() {
    _gameStarted = true;
    Match3Logic::OnShowBoard.RemoveAll(this);
  }
  void Play(const std::string& audioKey) const;

  std::string _hitAudio;
  std::string _spawnedAudio;
  Ref<MatchAwareBoardCoverer> _matchAwareBoardCoverer;
  bool _gameStarted = false;
};

ENGINE_DESCRIBE(MatchAwareBoardCovererAudioEvents) { ENGINE_FIELDS(_hitAudio, _spawnedAudio); }

void MatchAwareBoardCovererAudioEvents::Awake() {
  _matchAwareBoardCoverer = GetComponent<MatchAwareBoardCoverer>();
  if (!_matchAwareBoardCoverer) return;
  // A coverer made in mid-game may have missed OnShowBoard, so the state is asked for here;
  // waiting for the event could leave it mute.
  _gameStarted = LevelAudioGate::HasGameStarted();
  if (!_gameStarted) {
    Match3Logic::OnShowBoard.Add(this, &MatchAwareBoardCovererAudioEvents::HandleGameStarted);
  }
  _matchAwareBoardCoverer->OnBoardCovererHit.Add(this, [this] { Play(_hitAudio); });
  _matchAwareBoardCoverer->OnBoardCovererSpawned.Add(this, [this] { Play(_spawnedAudio); });
}

void MatchAwareBoardCovererAudioEvents::OnDestroy() {
  // OnShowBoard is static and outlives this component, which may be destroyed before the board is
  // shown.
  Match3Logic::OnShowBoard.RemoveAll(this);
  if (_matchAwareBoardCoverer) {
    RemoveAll(this, _matchAwareBoardCoverer->OnBoardCovererHit,
              _matchAwareBoardCoverer->OnBoardCovererSpawned);
  }
}

void MatchAwareBoardCovererAudioEvents::Play(const std::string& audioKey) const {
  if (!LevelAudioGate::HasLevel() || !_gameStarted || LevelAudioGate::IsLevelOver()) return;
  if (!audioKey.empty()) AudioManager::Play(audioKey);
}

}  // namespace quillmoor
