/*
 * Keeps the power-up meter as three amounts: charge announced by tiles on their way, charge
 * credited on arrival, and the filling shown on the bar, which climbs toward the credit each
 * frame. The credit decides whether the power-up can fire, while the shown filling triggers the
 * effect near full and the announcement. A launch spends the credit at once but empties the bar
 * only after a short delay. Level events reset this state and decide when outcomes and reactions
 * are followed.
 */
#include "game/match3/specials/character/CharacterSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/config/abtest/ABTestService.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/difficulty/DifficultyConfigs.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterReactions.h"
#include "game/match3/specials/character/InGameCharacterAnimator.h"
#include "game/match3/specials/character/ScalingCharacterPUCharge.h"
#include "game/match3/specials/powerups/buttons/CharacterPowerUp.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/save/areas/progress/DynamicDifficultySaveData.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/layout/BaseLayout.h"

namespace quillmoor {

namespace {

using AnimationType = NivoraInGameCharacterConfig::AnimationType;

void ShowFill(float fraction) {
  if (const auto hud = ZRGame::CurrentUI()) hud->SetCharacterPowerUpCompletionAmount(fraction);
}

bool IsChargedBy(const CharacterConfigData& character, int color, int tileType) {
  const bool isOwnColor = color == character.SpecificPieceColor;
  switch (character.wayToCharge) {
    case ChargeType::ClearAnyColorToCharge:
      return true;
    case ChargeType::ClearSpecificColorToCharge:
      return isOwnColor;
    case ChargeType::ClearPowerupPieceToCharge:
      return isOwnColor &&
             (tileType == TileTypeAsset::SUPER_CHARGER || tileType == TileTypeAsset::NORMAL);
    // No tile charges a meter of this kind.
    case ChargeType::ClearUniquePieceToCharge:
      break;
  }
  return false;
}

}  // namespace

ENGINE_DESCRIBE(CharacterSystem) {
  ENGINE_FIELDS(_characterConfigDataListHolder, _powerUpImminentPositionOffset,
                _powerUpStartAudioKey, _powerUpLoopAudioKey, _powerUpFinishAudioKey);
}

Ref<CharacterSystem> CharacterSystem::Current() {
  return GameManager::IsInstanceValid() ? GameManager::Instance()->characterSystem : nullptr;
}

// Loading or leaving a level calls the reactions without a null check, so they must exist before
// the first level.
void CharacterSystem::Awake() { _reactions = MakeShared<CharacterReactions>(this); }

void CharacterSystem::InitComponent() {
  Match3Logic::OnLevelLoaded.Add(this, &Self::HandleOnLevelLoaded);
  Match3Logic::OnNextBoardLoaded.Add(this, [this] { _isBoardActive = true; });
  Match3Logic::OnEndBoard.Add(this, [this] { _isBoardActive = false; });
  Match3Logic::OnMatch3LogicDestroyed.Add(this, &Self::HandleOnLevelLeft);
  LoadConfiguration();
}

Task<> CharacterSystem::LoadConfiguration() {
  const auto skillTable =
      co_await Assets::Load<PlayerSkillPowerUpConfig>(PlayerSkillPowerUpConfig::kAddress);
  // The clone takes the experiments' overrides, so the loaded asset keeps its own values. Until it
  // exists, `UsesSkillTable` is false and `fillRequirement` takes its other path.
  if (skillTable) _playerSkillPowerUpConfig = Clone(skillTable);
  if (const auto experiments = Service::Get<ABTestService>()) {
    experiments->VariantsUpdated.Add(this, &Self::ApplyOverrides);
    ApplyOverrides();
  }
}

void CharacterSystem::ApplyOverrides() {
  const auto experiments = Service::Get<ABTestService>();
  if (_playerSkillPowerUpConfig) experiments->PerformOverrides(_playerSkillPowerUpConfig);
  experiments->PerformOverrides(_characterConfigDataListHolder);
}

// The character and the course of a level.

void CharacterSystem::SetCharacter(Shared<LevelCharacterInfo> characterInfo) {
  _numberOfTimesPowerUpFired = 0;
  // Null for an unknown name. `InitCharacterPowerUp` then picks the default, so it has to run
  // before `chargeFullAmount` is read below.
  selectedCharacter =
      _characterConfigDataListHolder->FindConfigDataByName(characterInfo->characterName);
  InitCharacterPowerUp();
  if (!_scalingCharacterPuCharge) {
    _scalingCharacterPuCharge = MakeShared<ScalingCharacterPUCharge>();
    _scalingCharacterPuCharge->LoadTable();
  }
  // A level charge of 40 is used as it is; 0 or less falls back to the character's own amount.
  const int charge =
      characterInfo->charge >= 1 ? characterInfo->charge : selectedCharacter->chargeFullAmount;
  _scalingCharacterPuCharge->Reset(charge, BlackBoard::Instance()->levelInfo());
}

void CharacterSystem::InitCharacterPowerUp() {
  // A character that is already selected stays. `at` throws if the list is empty.
  if (!selectedCharacter) {
    selectedCharacter = _characterConfigDataListHolder->characterConfigDataList.at(0);
  }
  powerUpActionPrefab = selectedCharacter->powerUpEffectPrefab;
}

void CharacterSystem::HandleOnLevelLoaded() {
  // Cleaning up first unsubscribes the old reactions before they are replaced. The new object
  // starts without a tally or processed matches.
  HandleOnLevelLeft();
  _reactions = MakeShared<CharacterReactions>(this);
  _isBoardActive = true;
  Match3Logic::OnPlayingGame.Add(this, &Self::HandleOnFirstPlayingGame);
  Match3Logic::OnStableBoard.Add(this, &Self::HandleOnFirstStableBoard);
}

// Runs on leaving a level and again at the start of a load. The selected character and the launch
// count survive it; `SetCharacter` resets the count.
void CharacterSystem::HandleOnLevelLeft() {
  RemoveAll(this, Match3Logic::OnPlayingGame, Match3Logic::OnStableBoard);
  FollowOutcome(false);
  StopLoopingSound();
  // A clear left over from the last launch would otherwise empty the next level's meter.
  _pendingMeterClear.Stop();
  _powerUpImminentEffect = nullptr;
  _currentFillAmount = _queuedFillAmount = 0;
  _visualFillAmount = 0;
  _hasNotifiedMeterIsFull = _triggeredPowerUpAntic = isPowerUpActive = _didPlayerWin = false;
}

void CharacterSystem::HandleOnFirstPlayingGame() {
  Match3Logic::OnPlayingGame.RemoveAll(this);
  _isGameActive = true;
  // The flag is set even if the wave is refused and is not reset here, so the wave is tried once
  // per run.
  if (!std::exchange(_didCharacterDoIntroWave, true)) _reactions->Play(AnimationType::Wave);
}

// Outcomes and reactions are followed only from the first stable board on, so tiles destroyed
// before it do not count as a cascade.
void CharacterSystem::HandleOnFirstStableBoard() {
  Match3Logic::OnStableBoard.RemoveAll(this);
  FollowOutcome(true);
}

void CharacterSystem::FollowOutcome(bool follow) {
  const auto listen = [&](Event<>& event, void (Self::*handler)()) {
    // Removing before adding keeps one subscription per event when following is switched on twice.
    event.RemoveAll(this);
    if (follow) event.Add(this, handler);
  };
  listen(Match3Logic::OnLoseGame, &Self::HandleOnLose);
  listen(Match3Logic::OnLoseGameImmediate, &Self::HandleOnLose);
  listen(Match3Logic::OnTryToWinGame, &Self::HandleOnTryToWin);
  listen(Match3Logic::OnWinGame, &Self::HandleOnWin);
  listen(Match3Logic::OnWinGameImmediate, &Self::HandleOnWin);
  _reactions->Follow(follow);
}

// The first win event ends the following, so a later one is not handled again. `_isGameActive` is
// not touched here; `HandleOnTryToWin` clears it.
void CharacterSystem::HandleOnWin() {
  _didPlayerWin = true;
  FollowOutcome(false);
}

void CharacterSystem::HandleOnLose() {
  _isGameActive = false;
  FollowOutcome(false);
}

void CharacterSystem::TriggerLoseAnimation() { _reactions->Play(AnimationType::Fail, true); }

// `HandleOnLose` stopped the following, so it has to be taken up again for the level's next
// outcome.
void CharacterSystem::ResetFromExtender() {
  _isGameActive = true;
  FollowOutcome(true);
  _reactions->Play(AnimationType::ResetToIdle, true);
}

bool CharacterSystem::IsLevelWaitingForPowerUp() const {
  // An inactive game or board counts as waiting without a look at the limit or the goals.
  if (!_isGameActive || !_isBoardActive) return true;
  const auto manager = Match3Manager::Instance();
  const auto limit = manager->LoseCondition();
  const auto goals = manager->WinConditions();
  return (limit && limit->NumberOfUnitsUntilLoseCondition() < 1) || (goals && goals->Check());
}

// The meter.

bool CharacterSystem::UsesSkillTable() const {
  return _playerSkillPowerUpConfig && _playerSkillPowerUpConfig->systemEnabled;
}

// The skill table adds to the character's amount, while the scaling charge replaces it: 100 with
// an increase of 20 needs 120. The result can change with each launch, so callers ask anew instead
// of storing it. Needs a selected character.
int CharacterSystem::fillRequirement() const {
  int requirement = selectedCharacter->chargeFullAmount;
  if (UsesSkillTable()) {
    const auto context = BlackBoard::Instance();
    const int tier = Service::Get<MemoryCard>()->dynamicDifficultySaveData->GetSkillTier();
    requirement += _playerSkillPowerUpConfig->GetPowerPowerUpChargeIncrease(
        context->levelNumber, _numberOfTimesPowerUpFired, tier, context->levelInfo());
  } else if (_scalingCharacterPuCharge) {
    requirement = _scalingCharacterPuCharge->GetScalingCharacterPUChargeAddition();
  }
  // With a requirement of 0 an empty meter would count as full, and the bar's fraction would
  // divide by zero.
  return std::max(requirement, 1);
}

bool CharacterSystem::IsPowerUpReadyToFire() const {
  return selectedCharacter && _currentFillAmount >= fillRequirement();
}

bool CharacterSystem::IsScalingCharacterPUChargeActive() const {
  return _scalingCharacterPuCharge && !UsesSkillTable() &&
         _scalingCharacterPuCharge->IsScalingCharacterPUChargeActive();
}

bool CharacterSystem::WillTileColorChargePowerUpMeter(int color, int tileType) const {
  const auto& level = BlackBoard::Instance()->levelInfo();
  if (!selectedCharacter || !_isGameActive || (level && level->disableCharacterPowerUp))
    return false;
  // Announced charge counts too, so tiles on their way are not joined by more than the meter
  // needs. The last one may overshoot: at 99 of 100 a tile worth 3 is still accepted and makes
  // 102.
  return IsChargedBy(*selectedCharacter, color, tileType) &&
         _currentFillAmount + _queuedFillAmount < fillRequirement();
}

void CharacterSystem::ChargePowerUpMeter(int amount, int color, int tileType) {
  if (WillTileColorChargePowerUpMeter(color, tileType)) _queuedFillAmount += amount;
}

void CharacterSystem::SpawnChargeEffect() {
  // The first arrival credits the whole queue. If three tiles announced 1 each, it adds 3 and the
  // other two add 0.
  _currentFillAmount += std::exchange(_queuedFillAmount, 0);
  const auto& look = selectedCharacter->nivoraCharacter;
  if (!look || collectionEffectPlaying || _visualFillAmount > fillRequirement()) return;
  PlayOnMeter(look->chargePieceCollectedEffect, /*isCharge=*/true);
}

void CharacterSystem::PlayOnMeter(Ref<SceneObject> effect, bool isCharge) {
  // Without an effect the flag stays clear and `OnMeterCharged` is not raised.
  if (!effect) return;
  const auto hud = ZRGame::CurrentUI();
  if (const auto button = hud ? hud->characterPowerUpUI() : nullptr) {
    const auto copy = Instantiate(effect, button->transform);
    Destroy(copy, 2 * copy->GetComponent<ParticleSystem>()->duration);
  }
  // Keeps further charge effects off until the delay has passed. The delay is unscaled, so it runs
  // on when game time is slowed or paused.
  collectionEffectPlaying = true;
  tween::DelayedCall(this, EFFECT_DELAY, [this, isCharge] {
    collectionEffectPlaying = false;
    if (isCharge) OnMeterCharged();
  }).Unscaled();
}

void CharacterSystem::Update() {
  if (!selectedCharacter || !Match3Manager::IsInstanceValid()) return;
  // The bar moves first, so the two checks below see this frame's filling.
  AdvanceVisualFill();
  const int requirement = fillRequirement();
  // With a requirement of 100 the effect appears at 97. Without an animator it waits, since its
  // position comes from the model.
  if (!_triggeredPowerUpAntic && characterAnimator &&
      _visualFillAmount >= requirement - POWER_UP_ANTICIPATION_TRIGGER) {
    ShowImminentEffect();
  }
  // Goes by the shown filling, so the announcement waits for the bar although the credit may be
  // full already. Between boards it is held back unless the level is won.
  if ((_isBoardActive || _didPlayerWin) && !_hasNotifiedMeterIsFull &&
      _visualFillAmount >= requirement) {
    AnnounceFullMeter();
  }
  _reactions->UpdateTics();
}

void CharacterSystem::AdvanceVisualFill() {
  if (_visualFillAmount >= _currentFillAmount) return;
  const float requirement = fillRequirement();
  // The speed scales with the requirement, so a full bar takes about 1.33 seconds whatever its
  // size: at 100 it gains 75 a second. The minimum stops it at the credit.
  _visualFillAmount = std::min<float>(
      _visualFillAmount + Time::DeltaTime() * requirement * BAR_MAX_FILL_RATE, _currentFillAmount);
  ShowFill(_visualFillAmount / requirement);
}

void CharacterSystem::ShowImminentEffect() {
  // Set before the checks below, so a missing layout or prefab is not tried again each frame.
  _triggeredPowerUpAntic = true;
  const auto layout = ZRGame::IsInstanceValid() ? ZRGame::Instance()->Layout() : nullptr;
  if (!layout || !selectedCharacter->powerUpImminentEffectPrefab) return;
  const auto manager = Match3Manager::Instance();
  // The character is seen by the layout's camera and the effect by the board's. Going through
  // screen coordinates makes the two line up.
  const Vec3 onScreen = layout->foregroundCamera()->WorldToScreenPoint(
      characterAnimator->transform->Position() + _powerUpImminentPositionOffset);
  const Vec3 onBoard = manager->gameCamera->ScreenToWorldPoint(onScreen);
  _powerUpImminentEffect = Instantiate(selectedCharacter->powerUpImminentEffectPrefab,
                                       Vec3(onBoard.x, onBoard.y, 0), kNoRotation, manager->fxPool);
}

void CharacterSystem::DismissImminentEffect() {
  const auto effect = std::exchange(_powerUpImminentEffect, nullptr);
  if (!effect) return;
  // Stopped particles can still play out during the delay before the object is destroyed.
  for (const auto& particles : effect->GetComponentsInChildren<ParticleSystem>()) particles->Stop();
  effect->SendMessage("FadeOut");
  Destroy(effect, selectedCharacter->powerUpImminentEffectDestroyDelay);
}

void CharacterSystem::AnnounceFullMeter() {
  if (const auto audio = AudioManager::Instance()) {
    _loopingAudioSource = audio->QueueSounds(_powerUpStartAudioKey, _powerUpLoopAudioKey);
  }
  // Set before the event, so listeners already find the meter marked as announced.
  _hasNotifiedMeterIsFull = true;
  OnMeterFull();
}

void CharacterSystem::StopLoopingSound() {
  if (const auto source = std::exchange(_loopingAudioSource, nullptr)) source->Stop();
}

void CharacterSystem::PowerUpLaunched() {
  // An auto-triggered power-up keeps its surplus, so 130 of 100 leaves 30, while a tapped one
  // starts from 0. This must come before the launch count rises, since that can change the
  // requirement. Queued charge is left alone and goes to the next filling.
  _currentFillAmount = selectedCharacter->isPowerupAutoTriggered
                           ? std::max(_currentFillAmount - fillRequirement(), 0)
                           : 0;
  isPowerUpActive = true;
  if (const auto& look = selectedCharacter->nivoraCharacter) {
    PlayOnMeter(look->powerUpActivationEffect, /*isCharge=*/false);
  }
  ++_numberOfTimesPowerUpFired;
  if (_scalingCharacterPuCharge) {
    _scalingCharacterPuCharge->ApplyScalingCharacterPUCharge(_numberOfTimesPowerUpFired);
  }
  // Until then the bar stays as it was, because the filling never runs backwards in
  // `AdvanceVisualFill`.
  _pendingMeterClear = CallAfter(this, Seconds(METER_CLEAR_DELAY), [this] { ClearMeter(); });
}

// `isPowerUpActive` shows that the launch has happened, so the meter is not spent twice for one
// press.
void CharacterSystem::CharacterPowerUpUsed(bool isAutoFired) {
  if (!isAutoFired && !isPowerUpActive) PowerUpLaunched();
}

void CharacterSystem::ClearMeter() {
  // From 0 the bar climbs again to any credit that is left, and the cleared flag below allows a
  // new announcement.
  _visualFillAmount = 0;
  ShowFill(0);
  _hasNotifiedMeterIsFull = false;
  StopLoopingSound();
  AudioManager::Play(_powerUpFinishAudioKey);
  OnMeterCleared();
}

void CharacterSystem::PowerUpCompleted() {
  // The animator replays its clip on the same condition, so the active state and the imminent
  // effect last through the chain.
  if (IsPowerUpReadyToFire() && selectedCharacter->isPowerupAutoTriggered) return;
  isPowerUpActive = _triggeredPowerUpAntic = false;
  if (!_isGameActive && _didPlayerWin) _reactions->Play(AnimationType::Win);
  DismissImminentEffect();
}

}  // namespace quillmoor
