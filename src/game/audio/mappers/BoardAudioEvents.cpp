/*
 * Turns events of the match-3 board into sounds and music. Awake prepares the keys and subscribes,
 * and from then on the game's events drive everything. Effects pass through the local Play, which
 * is mute once the level is over, while music goes to the audio manager directly: looping tracks
 * during play, then a cross-fade to the reward music on a win.
 */
#include "game/audio/mappers/BoardAudioEvents.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/audio/mappers/LevelAudioGate.h"
#include "game/match3/board/covers/FogBoardPieceBehavior.h"
#include "game/match3/board/pieces/LayeredBoardPiece.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/obstacles/carpet/CarpetController.h"
#include "game/match3/obstacles/symbols/BuriedSymbol.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/input/ZRTileSwitchInput.h"
#include "game/ui/hud/win/WinPanelWindowLogic.h"

namespace quillmoor {
namespace {

constexpr float kRewardFadeInSeconds = 0.5f;

}  // namespace

ENGINE_DESCRIBE(BoardAudioEvents) {
  ENGINE_FIELDS(_boardMusicIntroAudioKey, _boardMusicAudioKeys, _rewardMusicAudioKey,
                _winSnowflakesAppearAudioKey, _boardMultiplierAudioKey, _spreadFrostAudioKey,
                _fogObstacleHitAudioKey, _clearMudAudioKey, _badSwapAudioKey,
                _trollCollectedAudioKey, _boardTilePressedAudioKey, _hudEnergyAudioKey,
                _onWinAudioFadeOutTime);
}

void BoardAudioEvents::Awake() {
  _loopingMusic = {_boardMusicIntroAudioKey, _boardMusicAudioKeys};
  // Leaves a bare prefix to which HandlePlayMultiplierSound adds the number. A key such as combo-1
  // becomes combo, and a multiplier of 3 then plays combo3.
  std::erase_if(_boardMultiplierAudioKey,
                [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
  // The music handlers use the manager without a null check, so they are attached only when there
  // is one.
  if (AudioManager::Instance()) FollowEvents();
}

void BoardAudioEvents::Start() {
  // The search includes inactive objects, so an input that is not switched on yet is still found.
  if (const auto input = FindComponent<ZRTileSwitchInput>(Inactive::Include)) {
    input->OnBoardTilePressed.Add(this, [this] { Play(_boardTilePressedAudioKey); });
  }
}

void BoardAudioEvents::FollowEvents() {
  const auto playOn = [this](auto& event, const std::string& audioKey) {
    // The handler holds a reference to the key, not a copy, so playOn must be given strings that
    // live as long as the subscription, such as this component's fields.
    event.Add(this, [&audioKey] { Play(audioKey); });
  };
  playOn(FogBoardPieceBehavior::OnUnFogBoardPiece, _fogObstacleHitAudioKey);
  playOn(LayeredBoardPiece::OnLayeredBoardPieceHit, _clearMudAudioKey);
  playOn(BoardAnimations::OnUserTilesSwitchBad, _badSwapAudioKey);
  playOn(Match3Logic::OnFreeFallPieceCreated, _hudEnergyAudioKey);
  Match3Logic::OnPlayMultiplierSound.Add(this, &BoardAudioEvents::HandlePlayMultiplierSound);
  GameFlowLogic::OnStartBoardMusic.Add(this, &BoardAudioEvents::HandleStartBoardMusic);
  GameFlowLogic::OnStopBoardMusic.Add(this, &BoardAudioEvents::HandleStopBoardMusic);
  WinPanelWindowLogic::OnWinPopupInitialized.Add(this,
                                                 &BoardAudioEvents::HandleWinPopupInitialized);

  GameUiController::OnWinPanelSkipped.Add(this, &BoardAudioEvents::HandleWinPanelSkipped);

  playOn(CarpetController::OnMatch3BoardPieceCarpetedEvent, _spreadFrostAudioKey);
  playOn(BuriedSymbol::OnBuriedSymbolFound, _trollCollectedAudioKey);
  // Here the key comes with the event, as each effect names its own sound.
  DestroyEffect::OnDestroyEffectSFXRequested.Add(
      this, [](Ref<DestroyEffect>, const std::string& audioKey) { Play(audioKey); });
}

void BoardAudioEvents::HandleStartBoardMusic() {
  // With no intro set, one of the looping tracks serves as the intro. The choice is stored, so
  // later starts on this component use the same one.
  if (_loopingMusic.introMusicKey.empty() && !_loopingMusic.musicKeys.empty()) {
    _loopingMusic.introMusicKey = Random::Cosmetic().Pick(_loopingMusic.musicKeys);
  }
  AudioManager::Instance()->QueueMusicWithIntro(_loopingMusic);
}

void BoardAudioEvents::HandleStopBoardMusic() { AudioManager::Instance()->StopMusic(); }

void BoardAudioEvents::HandleWinPopupInitialized() {
  // The popup and the skip both ask for the reward music. When it is already the current track,
  // CrossFader returns at once and the second request does no harm.
  HandleWinPanelSkipped();
  // Calls the manager directly, past the gate in the local Play, so the sound is heard although
  // the level is over.
  AudioManager::Play(_winSnowflakesAppearAudioKey);
}

void BoardAudioEvents::HandleWinPanelSkipped() {
  // The cross-fade also ends the looping board music, so no further board track is scheduled.
  AudioManager::Instance()->CrossFader(_rewardMusicAudioKey, _onWinAudioFadeOutTime,
                                       kRewardFadeInSeconds);
}

void BoardAudioEvents::HandlePlayMultiplierSound(int multiplier) const {
  Play(_boardMultiplierAudioKey + std::to_string(multiplier));
}

// The gate is asked at the moment of each sound, so subscriptions can stay in place after the
// level ends.
void BoardAudioEvents::Play(const std::string& audioKey) {
  if (!LevelAudioGate::IsLevelOver()) AudioManager::Play(audioKey);
}

}  // namespace quillmoor
