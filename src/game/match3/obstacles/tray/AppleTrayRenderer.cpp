/*
 * Shows the apples of a tray and launches the collected ones in timed batches. AppleWasCollected
 * only raises a queue; the routine started by Init drains it, and each launch hides an apple and
 * sends a projectile towards the goal picture. The exit waits for that queue to empty, so it can
 * begin while the last apples are still in flight.
 */
#include "game/match3/obstacles/tray/AppleTrayRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/flights/TileFlights.h"
#include "game/match3/obstacles/GoalPicture.h"
#include "game/match3/obstacles/tray/AppleProjectileRenderer.h"
#include "game/match3/obstacles/tray/WinCollectApples.h"

namespace quillmoor {
namespace {

const std::map<TrayHitDirection, std::string> kHitStates{
    {TrayHitDirection::Bottom, "AppleTrayHitFromBottom"},
    {TrayHitDirection::Left, "AppleTrayHitFromLeft"},
    {TrayHitDirection::Right, "AppleTrayHitFromRight"},
    {TrayHitDirection::Top, "AppleTrayHitFromTop"}};

Ref<Transform> FxPool() { return Match3Manager::Instance()->fxPool; }

}  // namespace

ENGINE_DESCRIBE(AppleTrayRenderer) {
  ENGINE_FIELDS(_appleTrayHitParticleSystem, _appleTrayExplosionPieces, _appleRenderList,
                _trayAnimator, _projectileRenderer, _numberOfAppleProjectileAnimations,
                _numberOfSecondsBetweenCarrotProjectileBatches, _appleTrayHitSound);
  ENGINE_METHODS(AnimationFinishedPlaying, ExitAnimationFinished);
}

void AppleTrayRenderer::Init(int numberOfApples) {
  _applesOnTray = numberOfApples;
  for (int index = 0; index < std::ssize(_appleRenderList); ++index) {
    _appleRenderList[index]->sceneObject->SetActive(index < numberOfApples);
  }
  StartRoutine(CollectAppleAnimation());
}

Vec3 AppleTrayRenderer::NextApplePosition() const {
  // With 10 apples and 8 pictures the tray's own position is used; from 8 apples down it is that
  // of the last picture still shown.
  const bool isShown = _applesOnTray > 0 && _applesOnTray <= std::ssize(_appleRenderList);
  return isShown ? _appleRenderList[_applesOnTray - 1]->Position() : transform->Position();
}

void AppleTrayRenderer::TrayWasHit(TrayHitDirection hitDirection) {
  // The flag stays set until the clip's event calls AnimationFinishedPlaying, so quick hits do not
  // restart the clip. A direction without a state, such as None, plays no clip, yet the particles
  // below still appear.
  if (!_currentlyAnimating && kHitStates.contains(hitDirection)) {
    _trayAnimator->Play(kHitStates.at(hitDirection));
    _currentlyAnimating = true;
  }
  Instantiate(_appleTrayHitParticleSystem, FxPool())->SetPosition(NextApplePosition());
}

Routine AppleTrayRenderer::CollectAppleAnimation() {
  while (_applesOnTray > 0) {
    // With a limit of 3 and 5 apples queued, this pass launches 3 and the next one 2.
    const int batch = std::min(_numberOfAppleProjectileAnimations, _appleAnimationQueue);
    for (int index = 0; index < batch; ++index) AppleWasCollectedAnimation(index);
    _appleAnimationQueue -= batch;
    co_await Seconds(_numberOfSecondsBetweenCarrotProjectileBatches);
  }
}

void AppleTrayRenderer::AppleWasCollectedAnimation(int index) {
  // Must be read before the count drops, since the position is that of the apple about to be
  // hidden.
  const Vec3 start = TileFlights::GamePointToUIPoint(NextApplePosition());
  // Going from 10 to 9 with 8 pictures hides nothing; going from 8 to 7 hides the picture at index
  // 7.
  if (--_applesOnTray < std::ssize(_appleRenderList)) {
    _appleRenderList[_applesOnTray]->sceneObject->SetActive(false);
  }
  const auto projectile = Instantiate(_projectileRenderer, FxPool());
  projectile->transform->SetPosition(start);
  const Vec3 end = GoalPicturePosition(WinCollectApples::StaticType(), start);
  // The end is passed as an offset because SetEndLocation expects it relative to the projectile,
  // which already stands at `start`.
  projectile->SetEndLocation(index, end - start, OnAppleHitObjective);
  AudioManager::Play(_appleTrayHitSound);
}

Routine AppleTrayRenderer::DelayedExitAnimation() {
  co_await While([this] { return _appleAnimationQueue > 0; });
  _appleTrayExplosionPieces->SetActive(true);
  _trayAnimator->Play("AppleTray_Outtro");
}

void AppleTrayRenderer::ExitAnimationFinished() {
  if (OnExitAnimationFinished) OnExitAnimationFinished();
}

}  // namespace quillmoor
