#pragma once

#include "game/audio/AudioManager.h"

namespace quillmoor {

/// Turns the events of a level into its music and the sounds that belong to no one tile.
class BoardAudioEvents final : public Component {
  ENGINE_TYPE(BoardAudioEvents, Component)

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FollowEvents();
  void HandleStartBoardMusic();
  void HandleStopBoardMusic();
  void HandleWinPopupInitialized();
  void HandleWinPanelSkipped();
  void HandlePlayMultiplierSound(int multiplier) const;
  static void Play(const std::string& audioKey);

  std::string _boardMusicIntroAudioKey;
  std::vector<std::string> _boardMusicAudioKeys;
  std::string _rewardMusicAudioKey;
  std::string _winSnowflakesAppearAudioKey;
  std::string _boardMultiplierAudioKey;  ///< Any one of the numbered keys.
  std::string _spreadFrostAudioKey;
  std::string _fogObstacleHitAudioKey;
  std::string _clearMudAudioKey;
  std::string _badSwapAudioKey;
  std::string _trollCollectedAudioKey;
  std::string _boardTilePressedAudioKey;
  std::string _hudEnergyAudioKey;
  float _onWinAudioFadeOutTime = 2;

  LoopingMusic _loopingMusic;
};

}  // namespace quillmoor
