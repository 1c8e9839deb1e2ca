#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class CharacterConfigDataList;
class CharacterReactions;
class InGameCharacterAnimator;
class PlayerSkillPowerUpConfig;
class PowerUpEffect;
class ScalingCharacterPUCharge;

/// The player's character in a level, and its power-up meter: tiles charge it, a full meter is
/// announced, and a launch empties it. It lives with the game manager for the whole run.
class CharacterSystem : public Component {
  ENGINE_TYPE(CharacterSystem, Component)

 public:
  static constexpr float BAR_MAX_FILL_RATE = 0.75f;        ///< Meters per second.
  static constexpr int POWER_UP_ANTICIPATION_TRIGGER = 3;  ///< Charge short of full.
  static constexpr float METER_CLEAR_DELAY = 0.5f;
  static constexpr float EFFECT_DELAY = 0.5f;

  /// The game manager's; empty without one.
  static Ref<CharacterSystem> Current();

  Event<> OnMeterFull;
  Event<> OnMeterCleared;
  Event<> OnMeterCharged;

  Shared<CharacterConfigData> selectedCharacter;
  Ref<PowerUpEffect> powerUpActionPrefab;
  Ref<InGameCharacterAnimator> characterAnimator;  ///< Set by whoever makes the model.
  bool isPowerUpActive = false;
  bool collectionEffectPlaying = false;

  void InitComponent();
  const Shared<CharacterConfigDataList>& characterConfigDataListHolder() const {
    return _characterConfigDataListHolder;
  }
  /// A level's loader calls these two in order, the first only when the level names a character.
  void SetCharacter(Shared<LevelCharacterInfo> characterInfo);
  void InitCharacterPowerUp();

  bool WillTileColorChargePowerUpMeter(int color, int tileType) const;
  /// Announces the charge of a tile that has set off for the meter.
  void ChargePowerUpMeter(int amount, int color, int tileType);
  /// A tile has arrived: credits all that was announced.
  void SpawnChargeEffect();

  int fillRequirement() const;
  int currentFillAmount() const { return _currentFillAmount; }
  bool IsPowerUpReadyToFire() const;
  bool hasNotifiedMeterIsFull() const { return _hasNotifiedMeterIsFull; }
  /// The goals are met or the moves are spent, and the level only waits for the power-up.
  bool IsLevelWaitingForPowerUp() const;
  bool IsScalingCharacterPUChargeActive() const;

  void PowerUpLaunched();
  /// Launches a pressed power-up, unless its button has done so already.
  void CharacterPowerUpUsed(bool isAutoFired);
  /// Does nothing while an auto-fired meter is full again, since the power-up then chains.
  void PowerUpCompleted();

  void TriggerLoseAnimation();
  /// A lost level goes on.
  void ResetFromExtender();

 protected:
  void Awake() override;
  void Update() override;

 private:
  Task<> LoadConfiguration();
  void ApplyOverrides();
  void HandleOnLevelLoaded();
  /// Forgets the meter and all else that belonged to the level.
  void HandleOnLevelLeft();
  void HandleOnFirstPlayingGame();
  void HandleOnFirstStableBoard();
  void FollowOutcome(bool follow);
  void HandleOnTryToWin() { _isGameActive = false; }
  void HandleOnWin();
  void HandleOnLose();

  bool UsesSkillTable() const;
  void AdvanceVisualFill();
  void ShowImminentEffect();
  void DismissImminentEffect();
  void AnnounceFullMeter();
  void StopLoopingSound();
  void ClearMeter();
  void PlayOnMeter(Ref<SceneObject> effect, bool isCharge);

  Shared<CharacterConfigDataList> _characterConfigDataListHolder;
  Vec3 _powerUpImminentPositionOffset{};
  std::string _powerUpStartAudioKey, _powerUpLoopAudioKey, _powerUpFinishAudioKey;

  Shared<ScalingCharacterPUCharge> _scalingCharacterPuCharge;
  Shared<PlayerSkillPowerUpConfig> _playerSkillPowerUpConfig;
  Shared<CharacterReactions> _reactions;
  Ref<SceneObject> _powerUpImminentEffect;
  Ref<AudioSource> _loopingAudioSource;
  RoutineHandle _pendingMeterClear;

  int _currentFillAmount = 0;
  int _queuedFillAmount = 0;
  float _visualFillAmount = 0;
  int _numberOfTimesPowerUpFired = 0;
  bool _hasNotifiedMeterIsFull = false;
  bool _triggeredPowerUpAntic = false;
  bool _didCharacterDoIntroWave = false;
  bool _isBoardActive = true;
  bool _isGameActive = true;
  bool _didPlayerWin = false;
};

}  // namespace quillmoor
