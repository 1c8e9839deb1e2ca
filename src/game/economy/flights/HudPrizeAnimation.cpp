/*
 * Takes a reward's pictures from where they are shown to where they are counted, by steering a
 * RewardFXRoot and passing its events on to listeners. Count, size and flyer sprite go straight to
 * that burst, while the override sprite waits in its field for a launch from a rectangle. Both
 * launches end in the same step, which asks the subclass for the destination and starts the burst.
 * The last arrival destroys the object, so one object serves one flight.
 */
#include "game/economy/flights/HudPrizeAnimation.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/economy/flights/RewardFXRoot.h"

namespace quillmoor {

ENGINE_DESCRIBE(HudPrizeAnimation) {
  ENGINE_FIELDS(_hudAnimation, _overrideParticleSprite, _collectedAudioKey);
}
ENGINE_DESCRIBE(ConfigurableHudAnimation) { ENGINE_FIELDS(_destinationTransform, _flyerImage); }

void HudPrizeAnimation::SetNumberOfItemsToSpawn(int count) {
  _hudAnimation->SetNumParticles(count);
}

void HudPrizeAnimation::OverrideParametersBasedOnImage(Ref<Image> image) {
  const Vec2 size = RectOf(image)->Size();
  _hudAnimation->OverrideStartingScaleOfParticle(size.x, size.y);
}

void HudPrizeAnimation::PrepareAndLaunchAnimation(Ref<RectTransform> rectangle) {
  // By way of the screen, since the element may lie on another canvas.
  const Vec2 onScreen =
      RectTransform::WorldToScreenPoint(rectangle->CanvasCamera(), rectangle->WorldCenter());
  // If the screen point cannot be turned back into a world point, the rectangle's own world centre
  // is used.
  transform->SetPosition(
      RectOf(this)->ScreenToWorldPoint(onScreen).value_or(rectangle->WorldCenter()));
  // The hook comes before the destination is asked for, so a subclass can first bring it on
  // screen; the burst accepts only a destination that is active in the hierarchy.
  PreAnimationRun();
  if (_overrideParticleSprite) _hudAnimation->SetParticleSprite(_overrideParticleSprite);
  Launch();
}

void HudPrizeAnimation::PrepareAndLaunchAnimation(Vec3 position) {
  transform->SetLocalScale(kOne);
  transform->SetPosition(position);
  Launch();
}

// A flight raises each of its events only once.
void HudPrizeAnimation::AddOnAnimationFirstHitListener(Action<> action) {
  OnAnimationFirstHit.AddOwnerless(std::move(action));
}
void HudPrizeAnimation::AddOnAnimationCompleteListener(Action<> action) {
  OnAnimationComplete.AddOwnerless(std::move(action));
}

void HudPrizeAnimation::PreAnimationRun() { AudioManager::Play(_collectedAudioKey); }

void HudPrizeAnimation::Launch() {
  // Subscribe before Run: without a usable destination the burst raises both events inside that
  // call.
  _hudAnimation->OnRewardFXRootUpdate.Add(this, &Self::OnArrival);
  _hudAnimation->OnRewardFXRootComplete.Add(this, &Self::OnLastArrival);
  _hudAnimation->SetDestinationTransform(GetDestinationTransform());
  _hudAnimation->Run();
}

void HudPrizeAnimation::OnArrival() {
  // The burst raises this for each arrival, so the subscription is dropped at the first one. Of
  // five pictures, the other four pass unheard here.
  _hudAnimation->OnRewardFXRootUpdate.RemoveAll(this);
  OnAnimationFirstHit(this);
}

void HudPrizeAnimation::OnLastArrival() {
  // The subclass tidies up before listeners hear of the end, and the object goes last because they
  // are handed it.
  AnimationEnd();
  AudioManager::Play(_collectedAudioKey);
  OnAnimationComplete(this);
  Destroy(sceneObject);
}

void ConfigurableHudAnimation::SetFlyerSprite(Shared<Sprite> sprite) {
  if (_flyerImage) _flyerImage->sprite = sprite;
  _hudAnimation->SetParticleSprite(std::move(sprite));
}

}  // namespace quillmoor
