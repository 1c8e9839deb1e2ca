/*
 * Covers the screen, changes scenes behind the cover and tells its listeners when the last one is
 * ready. LoadScene only queues a name; the queue starts once the intro has covered the screen, or
 * at once if an earlier queue has finished. _loadingStage moves from IntroCompleted through
 * Loading to FinishedLoading, and the outro sets it to Completed. A level also has to report its
 * character, so two signals must meet before SceneLoaded is raised.
 */
#include "game/ui/screens/loading/LoadingScreen.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Random.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/layout/BaseLayout.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/transitions/TransitionManager.h"

namespace quillmoor {

namespace {

Routine CloseAllWindows() {
  const Ref<WindowManager> windows = WindowManager::Instance();
  windows->NavigateTo("Empty");
  // Waits for the navigation to be carried out, so that no window change is still pending when the
  // scenes are swapped.
  co_await Until([windows] { return windows->navigationQueue.empty(); });
}

}  // namespace

ENGINE_DESCRIBE(LoadingScreen) {
  ENGINE_FIELDS(_customizedTransition, _tumboQuoteText, _tumboQuotesStrings, _loadingImage,
                _loadingImages, _loadingScreenAudio);
}

Ref<LoadingScreen> LoadingScreen::PushLoadingScreen() {
  if (const Ref<LoadingScreen> active = GetActiveLoadingScreen()) return active;
  return Service::Get<TransitionManager>()->PushTransition<LoadingScreen>(
      ScreenTransitionsList::LOADING_SCREEN_TRANSITION);
}

Ref<LoadingScreen> LoadingScreen::GetActiveLoadingScreen() {
  const auto transitions = Service::Get<TransitionManager>();
  return transitions ? transitions->GetActiveTransition<LoadingScreen>() : nullptr;
}

void LoadingScreen::Awake() {
  Base::Awake();
  WindowManager::Instance()->isGameCurrentlyLoading = true;
  if (!_loadingImages.empty()) _loadingImage->sprite = Random::Cosmetic().Pick(_loadingImages);
  AudioManager::Play(_loadingScreenAudio);
}

void LoadingScreen::OnDestroy() {
  // The manager may already be gone when this runs, as at shutdown, hence the check before asking
  // for it.
  if (WindowManager::IsInstanceValid()) WindowManager::Instance()->isGameCurrentlyLoading = false;
  Base::OnDestroy();
}

void LoadingScreen::ExecuteIntro() {
  // Held until OnUncovered, so the back button does nothing during the whole transition.
  InputManager::Instance()->LockAndroidBackButton(AndroidBackButtonLockContext::LoadingScreen);
  _customizedTransition->AddIntroCompleteListener([this](Ref<ScreenTransition>) { OnCovered(); });
  _customizedTransition->PlayIntro();
}

void LoadingScreen::OnCovered() {
  _loadingStage = LoadingStage::IntroCompleted;
  StartRoutine(LoadQueuedScenes());
  CompleteIntro();
}

bool LoadingScreen::LoadScene(std::string nextScene, bool popTransitionOnComplete,
                              std::string tumboQuote) {
  ShowQuote(std::move(tumboQuote));
  _nextScenes.push_back(std::move(nextScene));
  // Several scenes may be queued with this flag. A single subscription is kept, as a second one
  // would try to pop the transition again.
  if (popTransitionOnComplete && !SceneLoaded.Contains(this, &LoadingScreen::PopWhenLoaded))
    SceneLoaded.Add(this, &LoadingScreen::PopWhenLoaded);
  // In the other stages no new routine is needed: OnCovered starts the queue, and a running loop
  // finds the new entry by itself. A second routine would load scenes side by side.
  if (_loadingStage == LoadingStage::FinishedLoading) StartRoutine(LoadQueuedScenes());
  return true;
}

void LoadingScreen::ShowQuote(std::string key) {
  if (key.empty() && !_tumboQuotesStrings.empty())
    key = Random::Cosmetic().Pick(_tumboQuotesStrings);
  if (_tumboQuoteText) _tumboQuoteText->SetText(Localized(key, 0));
}

Routine LoadingScreen::LoadQueuedScenes() {
  _loadingStage = LoadingStage::Loading;
  while (!_nextScenes.empty()) {
    const std::string scene = _nextScenes.front();
    _nextScenes.pop_front();
    if (scene.empty()) continue;
    co_await CloseAllWindows();
    co_await Scenes::Load(QuillmoorConstants::GAME_EMPTY);

    // Each scene sets this anew, so the last one decides. The subscription comes before the load
    // because the character may be reported while the scene is still loading.
    _isAwaitingCharacter = scene == QuillmoorConstants::GAME_SCENE;
    if (_isAwaitingCharacter)
      BaseLayout::OnCharacterLoaded.Add(this, &LoadingScreen::HandleOnCharacterLoaded);
    co_await Scenes::Load(scene);
  }
  _loadingStage = LoadingStage::FinishedLoading;
  // Whichever signal comes last raises the event. If the character came first, the flag is already
  // false and it is raised here; if the load ended first, the flag is still true and
  // HandleOnCharacterLoaded raises it later.
  if (!_isAwaitingCharacter) SceneLoaded();
}

void LoadingScreen::HandleOnCharacterLoaded() {
  BaseLayout::OnCharacterLoaded.RemoveAll(this);
  if (std::exchange(_isAwaitingCharacter, false) && _loadingStage == LoadingStage::FinishedLoading)
    SceneLoaded();
}

void LoadingScreen::AbandonLevel() {
  // With the flag down, a character that still arrives raises nothing, and without the
  // subscription the screen no longer pops itself; the caller has to take it down.
  _isAwaitingCharacter = false;
  SceneLoaded.Remove(this, &LoadingScreen::PopWhenLoaded);
}

void LoadingScreen::PopWhenLoaded() {
  SceneLoaded.Remove(this, &LoadingScreen::PopWhenLoaded);
  Service::Get<TransitionManager>()->PopTransition();
}

void LoadingScreen::ExecuteOutro() {
  // Uncovering now would show a half-loaded scene, so the caller must wait for SceneLoaded first.
  if (_loadingStage == LoadingStage::Loading) {
    throw std::logic_error(
        "Can't execute LoadingScreen outro while loading a scene. Please subscribe to the on load "
        "complete event and then execute outro");
  }
  _loadingStage = LoadingStage::Completed;
  _customizedTransition->AddOutroCompleteListener([this](Ref<ScreenTransition>) { OnUncovered(); });
  _customizedTransition->PlayOutro();
}

void LoadingScreen::OnUncovered() {
  CompleteOutro();
  InputManager::Instance()->UnlockAndroidBackButton(AndroidBackButtonLockContext::LoadingScreen);
  // Raised last, so listeners find the outro complete and this screen's lock on the back button
  // released.
  OutroFinished();
}

}  // namespace quillmoor
