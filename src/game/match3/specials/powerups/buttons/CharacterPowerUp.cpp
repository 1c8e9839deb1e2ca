/*
 * Shows a character's charge on a meter and fires the character's action when it is full. The
 * character system reports the full meter; an auto-fired power-up then waits in a routine for
 * enough targets, while a manual one waits for TogglePowerUp. Both go through ActivatePowerUp,
 * whose delayed base call reaches DoPowerUpAction, where the runs are counted and started.
 * Completed runs come back through HandleOnActionComplete, and Complete finally clears
 * _powerUpTriggered so that the power-up can fire again.
 */
#include "game/match3/specials/powerups/buttons/CharacterPowerUp.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Slider.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/specials/character/InGameCharacterAnimator.h"
#include "game/match3/specials/powerups/effects/PowerUpEffect.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/startup/boot/QuillmoorConstants.h"

namespace quillmoor {

namespace {

constexpr float kRestingScrollSpeed = -1;

bool HasExtraRunBoost() {
  return std::ranges::any_of(BlackBoard::Instance()->selectedBoosts, [](const auto& boost) {
    return boost->boostType == QuillmoorConstants::CHARACTER_POWER_UP_BOOST_NAME;
  });
}

}  // namespace

ENGINE_DESCRIBE(CharacterPowerUp) {
  ENGINE_FIELDS(_powerUpFillUI, _fillImage, _gemSprite, _meterState1Effect, _meterState2Effect,
                _meterState1Amount, _meterState2Amount, _meterState1GlowDuration,
                _meterState2GlowDuration, _meterState1ScrollSpeed, _meterState2ScrollSpeed,
                _glowingSpecialPunchScale, _timeInSecondsToReturnGlowingSpecialToUnitScale);
}

void CharacterPowerUp::InitComponent() {
  if (BlackBoard::Instance()->levelInfo()->disableCharacterPowerUp) {
    return sceneObject->SetActive(false);
  }
  _characterSystem = CharacterSystem::Current();
  _characterSystem->InitCharacterPowerUp();
  _character = _characterSystem->selectedCharacter;
  // The base class instantiates this prefab, so it has to be chosen before Base::InitComponent,
  // while ConfigureAction needs the instance and comes after.
  _powerUpActionPrefab = _characterSystem->powerUpActionPrefab;
  _isAutoFired = _character->isPowerupAutoTriggered;
  // A character with 2 runs gets 3 when the boost is selected, however many matching boosts there
  // are.
  _effectExecutingTimes = _character->effectExecutingTimes + (HasExtraRunBoost() ? 1 : 0);
  _allowInputDisabling = false;
  Base::InitComponent();
  ConfigureAction();
  InitMeter();
  _characterSystem->OnMeterFull.Add(this, &Self::HandleOnMeterFull);
  _characterSystem->OnMeterCleared.Add(this, &Self::HandleOnMeterCleared);
}

void CharacterPowerUp::ConfigureAction() {
  const auto action = powerUpActionInst.As<PowerUpEffect>();
  action->isInstant = _character->isPowerupInstant;
  if (_character->canSpawnTogether &&
      action->targetingType == AutoTargetingType::ChanceToSpawnTogether) {
    action->chanceToSpawnTogether = _character->chanceToSpawnTogether;
  }
}

void CharacterPowerUp::OnDestroy() {
  // There is no character when InitComponent returned early for a level without the power-up, so
  // there is nothing to release.
  if (_character) _character->nivoraCharacter->powerupInGameUIRef.Release();
}

// The meter.

void CharacterPowerUp::InitMeter() {
  _character->nivoraCharacter->powerupInGameUIRef.Load<Sprite>().Then(
      this, [this](Shared<Sprite> picture) { _gemSprite->sprite = picture; });
  if (_fillImage && _fillImage->material) {
    _fillImage->material = meterMaterial = Clone(_fillImage->material);
  }
  SetFillAmount(0);
}

void CharacterPowerUp::SetFillAmount(float fillNormalizedAmount) {
  // The higher threshold is tested first. With the default amounts 0.4 and 0.7, a fill of 0.5
  // gives stage 1 and a fill of 0.8 gives stage 2.
  SetGlowStage(fillNormalizedAmount >= _meterState2Amount   ? 2
               : fillNormalizedAmount >= _meterState1Amount ? 1
                                                            : 0);
  _powerUpFillUI->SetValue(fillNormalizedAmount);
}

void CharacterPowerUp::SetGlowStage(int stage) {
  // Work is done only on a change of stage; the initial -1 lets the first call through even for
  // stage 0.
  if (std::exchange(_glowStage, stage) == stage) return;
  // The meter fills over moves: its effect is built before it is full.
  if (const auto action = powerUpActionInst.As<PowerUpEffect>(); action && stage > 0)
    action->BuildEffectAhead();
  if (_meterState1Effect) _meterState1Effect->SetActive(stage == 1);
  if (_meterState2Effect) _meterState2Effect->SetActive(stage == 2);
  _glowTween.Kill();
  if (!meterMaterial) return;

  const float speeds[] = {kRestingScrollSpeed, _meterState1ScrollSpeed, _meterState2ScrollSpeed};
  meterMaterial->SetFloat("_ScrollSpeed", speeds[stage]);
  meterMaterial->SetFloat("_Brightness", 0);
  if (stage == 0) return;
  const float seconds = stage == 1 ? _meterState1GlowDuration : _meterState2GlowDuration;
  _glowTween = tween::MaterialFloat(meterMaterial, "_Brightness", 1, seconds)
                   .SetEase(Ease::Linear)
                   .Yoyo(-1)
                   .OwnedBy(this);
}

void CharacterPowerUp::HandleOnMeterFull() {
  // The flag is set before the routine starts, so a further report of a full meter cannot start a
  // second one while this firing is pending.
  if (_isAutoFired && !std::exchange(_powerUpTriggered, true)) StartRoutine(FireWhenTargetsExist());
  if (!std::exchange(_meterIsFull, true)) ShowChargedLook();
}

void CharacterPowerUp::ShowChargedLook() {
  if (const auto effect = _character->nivoraCharacter->powerUpAwaitingActivationEffect) {
    _characterPowerUpChargedEffect = Instantiate(effect, transform);
  }
  _gemSprite->transform->SetLocalScale(_glowingSpecialPunchScale);
  tween::Scale(_gemSprite, 1.f, _timeInSecondsToReturnGlowingSpecialToUnitScale);
}

void CharacterPowerUp::HandleOnMeterCleared() {
  Destroy(_characterPowerUpChargedEffect);
  if (std::exchange(_meterIsFull, false)) PowerUpMeterReset();
}

// Firing.

void CharacterPowerUp::TogglePowerUp() {
  // Once launched the charge is spent, so a second press does not call the power-up off.
  if (!_character || _isAutoFired || _powerUpTriggered || IsAnyPowerUpActive()) return;
  if (!_characterSystem->IsPowerUpReadyToFire()) return;
  _powerUpTriggered = true;
  if (const auto animator = _characterSystem->characterAnimator) {
    animator->PlayAnimation(InGameCharacterAnimator::AnimationType::PowerUpIntro, true);
  }
  Base::TogglePowerUp();
}

// With 3 runs, three targets are enough to fire; with fewer, only a stable board in a level that
// waits for the power-up lets it go.
bool CharacterPowerUp::MayFire() const {
  const auto manager = Match3Manager::Instance();
  if (manager->aiSearchController->GetPowerUpTargetCount() >= _effectExecutingTimes) return true;
  // No more targets will come to a board at rest on which the player can no longer move.
  return _characterSystem->IsLevelWaitingForPowerUp() && manager->logic->IsBoardStable();
}

Routine CharacterPowerUp::FireWhenTargetsExist() {
  while (!MayFire()) co_await EndOfFrame();
  const auto animator = _characterSystem->characterAnimator;
  if (!animator) {
    // Without an animator there are no animation events to activate and complete the power-up, so
    // a fixed delay stands between the two.
    ActivatePowerUp();
    co_await Seconds(CharacterSystem::METER_CLEAR_DELAY);
    Complete();
    co_return;
  }
  animator->DoPowerUpAction.Add(this, &Self::ActivatePowerUp);
  animator->PowerUpAnimationComplete.Add(this, &Self::Complete);
  animator->PlayPowerUpAnimation();
}

void CharacterPowerUp::ActivatePowerUp() {
  // The system is told of the launch now, but the button becomes the active one only after the
  // character's delay; until then _powerUpTriggered is what stops a second press.
  _characterSystem->PowerUpLaunched();
  CallAfter(this, Seconds(_character->nivoraCharacter->powerUpActivationDelay),
            [this] { Base::ActivatePowerUp(); });
  Destroy(_characterPowerUpChargedEffect);
}

void CharacterPowerUp::DoPowerUpAction() {
  // Added, not set: with 2 runs a launch, a second launch while 1 run is owed makes 3 owed, and a
  // routine still running picks up the new ones.
  _runsOwed += _effectExecutingTimes;
  _runsToStart += _effectExecutingTimes;
  if (!_runs) _runs = StartRoutine(RunAction());
  OnSelectedPowerUp(this);
  LaunchedPowerUp();
}

Routine CharacterPowerUp::RunAction() {
  while (_runsToStart > 0) {
    --_runsToStart;
    powerUpActionInst->Activate();
    co_await Seconds(_character->effectExecutingDelay);
  }
}

void CharacterPowerUp::LaunchedPowerUp() {
  OnCharacterPowerUpToggled(this);
  _characterSystem->CharacterPowerUpUsed(_isAutoFired);
  Base::LaunchedPowerUp();
}

void CharacterPowerUp::HandleOnActionComplete() {
  // With 3 runs owed, two completions only lower the count and the third deactivates. A completion
  // that arrives when the button is not active leaves the count alone.
  if (isSelected() && --_runsOwed < 1) DeactivatePowerUp();
}

void CharacterPowerUp::DeactivatePowerUp() {
  _runsOwed = _runsToStart = 0;
  Base::DeactivatePowerUp();
  // An auto-fired power-up is completed by its routine or its animation event instead, so doing it
  // here too would complete it twice.
  if (!_isAutoFired) Complete();
}

void CharacterPowerUp::Complete() {
  _characterSystem->PowerUpCompleted();
  if (const auto animator = _characterSystem->characterAnimator) {
    // FireWhenTargetsExist adds these two each time it uses the animator, so they come off here
    // before the next firing.
    RemoveAll(this, animator->DoPowerUpAction, animator->PowerUpAnimationComplete);
  }
  _powerUpTriggered = false;
  if (!Match3Manager::IsInstanceValid()) return;
  const auto logic = Match3Manager::Instance()->logic;
  logic->SetIsBoardStable(false);
  logic->TryCheckStableBoard();
}

}  // namespace quillmoor
