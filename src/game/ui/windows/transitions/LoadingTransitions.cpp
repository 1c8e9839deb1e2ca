/*
 * Drives three loading screens, each of which sets its stage before it reports a phase through
 * `CompleteIntro` or `CompleteOutro`, so that listeners read the new stage. Two of them leave the
 * covering to an inner transition and pass its completion on as their own; the third plays
 * contained animations. The location screen also holds its intro back until its data has come, and
 * stays up for a minimum time.
 */
#include "game/ui/windows/transitions/LoadingTransitions.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/widgets/ProgressionWidget.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/animations/SelfContainedAnimation.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {
namespace {

// Falls back to the key itself when there is no localization service or it gives an empty text, so
// a plain message can be passed as a key.
std::string LocalizedOrRaw(const std::string& key) {
  const auto localization = Service::Get<LocalizationService>();
  const std::string text = localization ? localization->Localize(key) : "";
  return text.empty() ? key : text;
}

}  // namespace

ENGINE_DESCRIBE(LoadingBarScreenTransition) { ENGINE_FIELDS(_customizedTransition, _loadingBar); }

void LoadingBarScreenTransition::UpdateLoadingProgress(float progress) {
  _loadingBar->UpdateProgress(Clamp01(progress));
}

void LoadingBarScreenTransition::ChangeLoadingBarVisibleState(bool visible) {
  _loadingBar->sceneObject->SetActive(visible);
}

void LoadingBarScreenTransition::ExecuteIntro() {
  // With nothing to do the covering, the intro is over within this call.
  if (!_customizedTransition) return OnCovered();
  // The listener goes in before the inner intro starts, since one that completes within
  // `PlayIntro` would otherwise be missed.
  _customizedTransition->AddIntroCompleteListener([this](auto) { OnCovered(); });
  _customizedTransition->PlayIntro();
}

void LoadingBarScreenTransition::OnCovered() {
  // Only a fresh stage moves on: an inner intro that is cut short by the outro ends here too, and
  // must not turn `Completed` back into `Loading`.
  if (_loadingStage == LoadingStage::NotStarted) _loadingStage = LoadingStage::Loading;
  CompleteIntro();
}

void LoadingBarScreenTransition::ExecuteOutro() {
  _loadingStage = LoadingStage::Completed;
  if (!_customizedTransition) return CompleteOutro();
  _customizedTransition->AddOutroCompleteListener([this](auto) { CompleteOutro(); });
  _customizedTransition->PlayOutro();
}

void LoadingBarScreenTransition::ExecuteIntroPause() {
  if (_customizedTransition) _customizedTransition->Pause();
}

void LoadingBarScreenTransition::ExecuteIntroResume() {
  if (_customizedTransition) _customizedTransition->Resume();
}

ENGINE_DESCRIBE(LocationScreenTransition) {
  ENGINE_FIELDS(_customizedTransition, _background, _locationText, _progressionWidget,
                _minimumDuration, _transitionQuestsBetweenRooms);
}

void LocationScreenTransition::SetupData(AssetReference background, std::string titleKey,
                                         std::string message) {
  _locationBackgroundReference = std::move(background);
  _locationTitleLocKey = std::move(titleKey);
  _message = std::move(message);
  // Set before `PlayIntro`, which otherwise starts nothing. An earlier `PlayIntro` without data
  // has only raised the flags, so whoever awaits the intro is already waiting.
  _setupCompleted = true;
  PlayIntro();
}

void LocationScreenTransition::ChangeProgressionWidgetVisivility(bool visible) {
  _progressionWidget->sceneObject->SetActive(visible);
}

void LocationScreenTransition::UpdateLoadingProgress(float progress) {
  _progressionWidget->UpdateProgress(progress);
}

void LocationScreenTransition::ExecuteIntro() {
  if (_setupCompleted && !_intro) _intro = StartRoutine(Intro());
}

Routine LocationScreenTransition::Intro() {
  if (_locationBackgroundReference) {
    // A failed load leaves the image with the sprite it had, and the intro goes on.
    if (const auto sprite = co_await _locationBackgroundReference.Load<Sprite>())
      _background->SetSprite(sprite);
  }
  _locationText->SetText(LocalizedOrRaw(_message.empty() ? _locationTitleLocKey : _message));
  _customizedTransition->PlayIntro();
  // Asked for after `PlayIntro`, because a phase that is not playing counts as completed and would
  // not be waited for.
  co_await _customizedTransition->IntroCompleted();

  _loadingStage = LoadingStage::FinishedLoading;
  AudioManager::Play(_transitionQuestsBetweenRooms);
  WindowManager::Instance()->isGameCurrentlyLoading = true;
  // The minimum duration is counted from here, when the inner intro is over, so loading the
  // background does not use it up.
  _currentTimeStamp = Time::PreciseUnscaledNow();
  CompleteIntro();
}

Routine LocationScreenTransition::Outro() {
  // An outro that is asked for during the intro lets it finish first, which also sets the time
  // stamp read below.
  co_await _intro;
  // With a minimum of 2 seconds, 0.5 seconds since the stamp leave 1.5 to wait; 3 seconds give -1,
  // and the outro starts at once.
  const double remaining = _minimumDuration - (Time::PreciseUnscaledNow() - _currentTimeStamp);
  if (remaining > 0) co_await RealSeconds(remaining);
  _customizedTransition->PlayOutro();
  co_await _customizedTransition->OutroCompleted();

  // The background is on show until the inner outro ends, so its asset is held until then.
  _locationBackgroundReference.Release();
  _loadingStage = LoadingStage::Completed;
  CompleteOutro();
  WindowManager::Instance()->isGameCurrentlyLoading = false;
}

ENGINE_DESCRIBE(MetaGameTravelScreenTransition) {
  ENGINE_FIELDS(_messageText, _background, _loadingAnimation, _introAnimation, _outroAnimation);
}

void MetaGameTravelScreenTransition::SetSprite(Shared<Sprite> sprite) {
  if (sprite) _background->SetSprite(sprite);
}

void MetaGameTravelScreenTransition::SetMessage(std::string text) {
  _messageText->SetText(std::move(text));
}

void MetaGameTravelScreenTransition::UpdateLoadingProgress(float progress) {
  // Progress picks a point in the animation: 0.25 of a 4 second animation is its first second.
  _loadingAnimation->UpdateTime(Clamp01(progress) * _loadingAnimation->duration());
}

Routine MetaGameTravelScreenTransition::Intro() {
  co_await SelfContainedAnimationAsyncOperation(_introAnimation);
  // The outro does not wait for this routine, so the stage may already be `Completed` and then
  // stays so.
  if (_loadingStage == LoadingStage::NotStarted) _loadingStage = LoadingStage::Loading;
  CompleteIntro();
}

Routine MetaGameTravelScreenTransition::Outro() {
  _loadingStage = LoadingStage::Completed;
  co_await SelfContainedAnimationAsyncOperation(_outroAnimation);
  CompleteOutro();
}

Ref<SelfContainedAnimation> MetaGameTravelScreenTransition::PhaseAnimation() const {
  // The base class sends pauses of the outro through the intro's methods as well, so the phase has
  // to be told apart here.
  return isPlayingIntro ? _introAnimation : _outroAnimation;
}

void MetaGameTravelScreenTransition::ExecuteIntroPause() { PhaseAnimation()->Pause(); }
void MetaGameTravelScreenTransition::ExecuteIntroResume() { PhaseAnimation()->Resume(); }

}  // namespace quillmoor
