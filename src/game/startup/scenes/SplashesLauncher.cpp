/*
 * Runs two flows side by side: Update fades the pictures frame by frame, while routines wake the
 * game manager and wait until it is ready. A picture goes through fade-in, hold and fade-out, told
 * apart by currentAlpha and the two timers, which NextSplash resets. The flows meet at
 * GameManager::isReady, which the last picture's hold and the change of scene both wait for. A
 * start-up error stops the pictures and shows the notice instead.
 */
#include "game/startup/scenes/SplashesLauncher.h"

#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/assets/ContentDownloadService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

namespace {

// ChooseSceneWhenReady waits for the same flag, so the pause also gives it time to replace
// nextLevelName before that is read.
constexpr float kPauseBeforeLeaving = 0.1f;

bool HasStartUpFailed() {
  // The first test keeps Instance() from being called when there is no instance.
  return GameManager::IsInstanceValid() && !GameManager::Instance()->startUpError.empty();
}

}  // namespace

ENGINE_DESCRIBE(Splash) {
  ENGINE_FIELDS(spriteRenderer, image, backgroundColor, customAlphaTransitionTime,
                customDelayAfterAlpha);
}

// Can be const because the colours belong to the referenced objects, not to the Splash.
void Splash::SetAlpha(float alpha) const {
  if (spriteRenderer) spriteRenderer->color.a = alpha;
  for (const Ref<Graphic>& graphic : image) graphic->color.a = alpha;
}

ENGINE_DESCRIBE(SplashesLauncher) {
  type.FullName("BraskGames.Engine.Splashes.SplashesLauncher");
  ENGINE_FIELDS(isPossibleToSkipSplashes, isCustomForEachSplash, alphaTransitionTime,
                delayAfterAlpha, splashes, nextLevelName, alternativeScene, errorNotice);
  ENGINE_METHODS(Quit);
}

void SplashesLauncher::Awake() {
  HideSplash();
  NextSplash();
  // Added before WakeGame can start the game manager, so that the event is not missed.
  WindowManager::OnWindowManagerInitialized.Add(
      this, &SplashesLauncher::HandleOnWindowManagerInitialized);
  StartRoutine(WakeGame());
}

Routine SplashesLauncher::WakeGame() {
  co_await NextFrame();  // The rest of the scene wakes first.
  if (!GameManager::isReady) GameManager::Instance()->InitGameManager();
  // From here on, a window that opens hides the pictures.
  WindowManager::Instance()->OnWindowShown.Add(this, &SplashesLauncher::HideSplash);
}

void SplashesLauncher::HandleOnWindowManagerInitialized() {
  WindowManager::OnWindowManagerInitialized.Remove(
      this, &SplashesLauncher::HandleOnWindowManagerInitialized);
  WindowManager::Instance()->NavigateTo("Splash");
}

Routine SplashesLauncher::ChooseSceneWhenReady() {
  co_await Until([] { return GameManager::isReady; });
  if (Service::Get<MemoryCard>()->user->GetAge() < 1) nextLevelName = alternativeScene;
  OnStartSplashes();
}

void SplashesLauncher::Quit() { Application::Quit(); }

void SplashesLauncher::Update() {
  if (HasStartUpFailed()) {
    HideSplash();
    if (errorNotice) errorNotice->SetActive(true);
    return;
  }
  // The fades go on after a skip, as leaving may still have to wait for the game.
  if (isPossibleToSkipSplashes && Input::WasPointerPressed()) Leave();
  // An empty list leaves straight away, without OnFinishSplashes. The return also keeps Current()
  // from reading past the end after the last picture.
  if (splashCounter >= splashes.size()) return Leave();
  if (currentAlpha < 1) return UpdateAlpha();
  if (!IsUpdateDelayFinished()) return UpdateDelay();
  UpdateFadeOut();
}

void SplashesLauncher::NextSplash() {
  currentAlpha = currentAlphaTransitionTime = currentFadeOutTransitionTime = 0;
  const Ref<Camera> camera = Camera::Main();
  // The counter is tested because Awake calls this even when there are no pictures.
  if (camera && splashCounter < splashes.size())
    camera->backgroundColor = Current().backgroundColor;
}

void SplashesLauncher::HideSplash() {
  for (const Splash& splash : splashes) splash.SetAlpha(0);
}

float SplashesLauncher::FadeInTime() const {
  return isCustomForEachSplash ? Current().customAlphaTransitionTime : alphaTransitionTime;
}

void SplashesLauncher::UpdateAlpha() {
  // Uses the count from before this frame, so a picture starts at 0. With a fade of 2 seconds and
  // frames of 0.5, the alpha runs 0, 0.25, 0.5, 0.75, 1; a fade time of 0 gives 0, then 1.
  currentAlpha = Clamp01(currentAlphaTransitionTime);
  Current().SetAlpha(currentAlpha);
  currentAlphaTransitionTime += FadeInTime() > 0 ? Time::DeltaTime() / FadeInTime() : 1;
}

void SplashesLauncher::UpdateDelay() {
  Current().SetAlpha(currentAlpha);
  currentAlphaTransitionTime += Time::DeltaTime();
}

bool SplashesLauncher::IsUpdateDelayFinished() const {
  const float hold = isCustomForEachSplash ? Current().customDelayAfterAlpha : delayAfterAlpha;
  const bool isLast = splashCounter + 1 == splashes.size();
  // The count is not reset after the fade. With the default times of 1 and 2, it enters the hold a
  // little above 1 and has to reach 3.
  return currentAlphaTransitionTime >= FadeInTime() + hold && (!isLast || GameManager::isReady);
}

void SplashesLauncher::UpdateFadeOut() {
  // The timer counts plain seconds, so a fade-out takes one second whatever the fade-in time is.
  const float fadeOutAlpha = 1 - Clamp01(currentFadeOutTransitionTime);
  Current().SetAlpha(fadeOutAlpha);
  currentFadeOutTransitionTime += Time::DeltaTime();
  if (fadeOutAlpha > 0) return;
  // The counter moves on only after an alpha of 0 has been set, so a finished picture stays
  // invisible.
  if (++splashCounter < splashes.size()) return NextSplash();
  OnFinishSplashes();
  Leave();
}

void SplashesLauncher::Leave() {
  // Update may call this every frame; the flag lets the routine start once.
  if (!std::exchange(_isLeaving, true)) StartRoutine(LoadNextSceneWhenGameInitialized());
}

Routine SplashesLauncher::LoadNextSceneWhenGameInitialized() {
  co_await Until([] { return GameManager::isReady; });
  co_await Seconds(kPauseBeforeLeaving);
  // Checked after the waits, so an error found by then keeps the player on the notice.
  if (!HasStartUpFailed()) LoadNextScene();
}

Task<> SplashesLauncher::LoadNextScene() {
  if (const auto downloads = Service::Get<ContentDownloadService>()) {
    // A required download replaces the next scene with the content update scene. Otherwise the
    // suggested downloads begin and the next scene loads without waiting for them.
    if (co_await downloads->IsDownloadRequired()) {
      Scenes::Load(QuillmoorConstants::CONTENT_UPDATE_SCENE);
      co_return;
    }
    downloads->BeginSuggestedDownloads();
  }
  Scenes::Load(nextLevelName);
}

}  // namespace quillmoor
