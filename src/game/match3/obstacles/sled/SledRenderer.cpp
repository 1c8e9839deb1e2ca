/*
 * Draws a sled's ice, its cracked rim and its ride. Each hit runs PlayHit as a routine: it lowers
 * the count, waits, then shrinks the ice mask, whose scale the rim follower reads to place and
 * fade itself. When no hits are left the routine tells the sled, then moves the image and
 * stretches the trigger volume together, and a delayed call to CompleteMovement ends the ride.
 * Init has to come first, since the count starts at 0 and PlayHit ignores hits at 0.
 */
#include "game/match3/obstacles/sled/SledRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/specials/TilesTriggerListener.h"

namespace quillmoor {
namespace {

constexpr int kMaskPixels = 512;
constexpr float kMaskPixelsPerUnit = 256;  ///< So the ice is two cells square.

bool IsVertical(SledDirection direction) {
  return direction == SledDirection::Up || direction == SledDirection::Down;
}

/// The length of the ice along the way the sled will go.
float TravelScale(Ref<Transform> node, SledDirection direction) {
  const Vec3 scale = node->LocalScale();
  return IsVertical(direction) ? scale.y : scale.x;
}

/// What a direction means to the sled: the step it moves by, and where its ice holds out longest,
/// the far edge. A value that is not a direction means left.
struct Way {
  Vec3 step;
  Vec2 maskPivot;
};

const Way& WayOf(SledDirection direction) {
  // In the order of the directions: up, right, down, left.
  static const Way kWays[] = {{{0, 1, 0}, {0.5f, 1}},
                              {{1, 0, 0}, {1, 0.5f}},
                              {{0, -1, 0}, {0.5f, 0}},
                              {{-1, 0, 0}, {0, 0.5f}}};
  // A negative value becomes a huge index here, so the single bounds check sends values on either
  // side of the table to its last entry, left.
  const auto index = static_cast<std::size_t>(direction);
  return kWays[index < std::size(kWays) ? index : std::size(kWays) - 1];
}

Vec2 MaskPivot(SledDirection direction) { return WayOf(direction).maskPivot; }

// The pivot lies on the far edge, so scaling the mask down pulls in the near edge while the far
// one stays put.
Shared<Sprite> MakeMaskSprite(SledDirection direction) {
  Bitmap pixels = Bitmap::Blank(kMaskPixels, kMaskPixels);
  std::ranges::fill(pixels.bytes, std::uint8_t{255});
  return Sprite::Create(Texture::FromBitmap(std::move(pixels)), std::nullopt, MaskPivot(direction),
                        kMaskPixelsPerUnit);
}

}  // namespace

Vec3 SledDirectionVector(SledDirection direction) { return WayOf(direction).step; }

// The broken edge.

ENGINE_DESCRIBE(SledMaskFollower) {
  ENGINE_FIELDS(_spriteRenderer, _alphaFadeInScaleThreshold, _alphaFadeOutScaleThreshold);
}

// Stores where the rim stands when no ice is left: 1.1 units along the way from its template
// position. The step is added to the current position, so a second call would move the rim again.
void SledMaskFollower::Init(const SledConfiguration& configuration, Ref<SceneNode> follow) {
  _sledConfiguration = configuration;
  _followTransform = follow ? follow->transform : nullptr;
  const Vec3 step = SledDirectionVector(configuration.sledDirection);
  transform->SetLocalPosition(transform->LocalPosition() + step * (1 + FOLLOWER_POSITION_OFFSET));
  _startingPosition = transform->LocalPosition();
  _isInitialized = true;
}

// Steps back from the no-ice position by the length of the ice that is left. At scale 0.6 that is
// 2 * 0.6 = 1.2 units, which puts the rim at 1.1 - 1.2 = -0.1 along the way.
void SledMaskFollower::UpdateFollower() {
  if (!_isInitialized || !_followTransform) return;
  const float scale = TravelScale(_followTransform, _sledConfiguration.sledDirection);
  UpdateAlpha(scale);
  const Vec3 back = -SledDirectionVector(_sledConfiguration.sledDirection);
  transform->SetLocalPosition(_startingPosition + back * (FOLLOWER_MAX_MOVEMENT_DISTANCE * scale));
}

// Fades the rim out at both ends of the scale. With thresholds of 0.1 and 0.9, a scale of 0.05 or
// 0.95 gives alpha 0.5, 0 and 1 give 0, and anything between the thresholds is opaque. The
// thresholds must stay above 0 and below 1, as they end up in the divisors.
void SledMaskFollower::UpdateAlpha(float scaleValue) {
  if (!_spriteRenderer) return;
  float alpha = 1;
  if (scaleValue <= _alphaFadeOutScaleThreshold) {
    alpha = scaleValue / _alphaFadeOutScaleThreshold;
  } else if (scaleValue >= _alphaFadeInScaleThreshold) {
    alpha = (1 - scaleValue) / (1 - _alphaFadeInScaleThreshold);
  }
  _spriteRenderer->color = Color{1, 1, 1, alpha};
}

float SledMaskFollower::alpha() const { return _spriteRenderer ? _spriteRenderer->color.a : 0; }

// The sled.

ENGINE_DESCRIBE(SledRenderer) {
  ENGINE_FIELDS(_iceMaskImage, _sledImage, _brokenEdgeImage, _sledMaskFollower,
                _tilesTriggerListener, _sledPreHitEffect, _sledHitDelay, _sledHitEffect, _shakeTime,
                _shakeAmount, _shakeVibrato, _shakeDelay, _sledMovementTime);
  ENGINE_FIELDS(_sledMovementEaseCurve, _sledDestroyTime, _sledSquashAndStretchAnimator,
                _sledWooshEffectObject, _sledWooshEnableDelay);
}

void SledRenderer::Init(const SledConfiguration& configuration, Ref<Sled> sled) {
  _sledConfiguration = configuration;
  _sled = sled;
  // Counts down to the launch: a sled that starts with 2 hits dealt has 3 left.
  _sledCurrentHits = Sled::HITS_TO_ACTIVATE - configuration.startingHits;
  const SledDirection direction = configuration.sledDirection;
  if (_iceMaskImage) {
    // One unit is half the ice's length of two, which makes up for the mask's pivot being on the
    // far edge instead of in the centre.
    _iceMaskImage->transform->SetLocalPosition(_iceMaskImage->transform->LocalPosition() +
                                               SledDirectionVector(direction));
    _iceMaskImage->sprite = MakeMaskSprite(direction);
  }
  OrientTo(direction);
  if (_sledMaskFollower) _sledMaskFollower->Init(configuration, _iceMaskImage);
  // Has to follow the follower's Init, because UpdateFollower does nothing until then and the rim
  // would not match ice that starts partly cracked.
  UpdateMaskScale();
  // Inactive children are included so that effects switched on later are stopped by
  // TurnOffSledRenderer too.
  _sledRendererParticleEffects = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void SledRenderer::OrientTo(SledDirection direction) {
  // The template faces left.
  Vec3 turn{}, volumeTurn{}, volumeAt{};
  switch (direction) {
    case SledDirection::Up:
      turn = {0, 180, -90}, volumeTurn = {-90, -90, 0};
      break;
    case SledDirection::Right:
      turn = {0, 180, 0}, volumeTurn = {0, 90, 0};
      break;
    case SledDirection::Down:
      turn = {0, 0, 90}, volumeTurn = {90, -90, 0};
      break;
    // The template's own turns and volume position already fit, so nothing is touched.
    case SledDirection::Left:
      return;
  }
  // The volume is turned so that its z axis runs along the lane, since the ride stretches it by
  // scaling z.
  volumeAt = SledDirectionVector(direction) * COLLIDER_POSITION_OFFSET;
  for (const auto& image : {_sledImage, _brokenEdgeImage}) {
    if (image) image->transform->SetLocalEulerAngles(turn);
  }
  if (_tilesTriggerListener) {
    _tilesTriggerListener->transform->SetLocalEulerAngles(volumeTurn);
    _tilesTriggerListener->transform->SetLocalPosition(volumeAt);
  }
}

// Read from the mask where there is one, so after a hit it changes only once the hit delay has
// passed, while hitsLeft drops at once.
float SledRenderer::iceScale() const {
  return _iceMaskImage ? TravelScale(_iceMaskImage->transform, _sledConfiguration.sledDirection)
                       : static_cast<float>(_sledCurrentHits) / Sled::HITS_TO_ACTIVATE;
}

void SledRenderer::UpdateMaskScale() {
  if (_iceMaskImage) {
    Vec3 scale = _iceMaskImage->transform->LocalScale();
    // The cast keeps the fraction: 3 hits left of 5 give 0.6, where whole numbers would give 0.
    // Only the axis along the ride is scaled, so the ice keeps its full width.
    const float left = static_cast<float>(_sledCurrentHits) / Sled::HITS_TO_ACTIVATE;
    (IsVertical(_sledConfiguration.sledDirection) ? scale.y : scale.x) = left;
    _iceMaskImage->transform->SetLocalScale(scale);
  }
  if (_sledMaskFollower) _sledMaskFollower->UpdateFollower();
}

void SledRenderer::SledHit(int) { StartRoutine(PlayHit()); }

void SledRenderer::Burst(Ref<SceneObject> prefab, Vec3 at) const {
  if (!prefab) return;
  const auto copy = Instantiate(prefab, at, kNoRotation, Match3Manager::Instance()->fxPool);
  if (const auto particles = copy->GetComponent<ParticleSystem>()) {
    // Twice the duration leaves the last particles time to fade before the copy goes.
    Destroy(copy, 2 * particles->duration);
    particles->Play();
  }
}

Routine SledRenderer::PlayHit() {
  // Hits that come once the count has run out change nothing.
  if (_sledCurrentHits <= 0) co_return;
  --_sledCurrentHits;
  Burst(_sledPreHitEffect, transform->Position());
  tween::ShakePosition(transform, _shakeTime, _shakeAmount, _shakeVibrato, 90.f, /*fadeOut=*/true)
      .Delay(_shakeDelay);
  co_await Seconds(_sledHitDelay);

  UpdateMaskScale();
  // Comes after the mask update, so the burst appears at the rim's new place.
  Burst(_sledHitEffect,
        _sledMaskFollower ? _sledMaskFollower->transform->Position() : transform->Position());
  if (_sledCurrentHits > 0) co_return;

  // The sled is told before the volume is switched on, so it already counts as launched when the
  // first tiles are reported.
  if (_sled) {
    _sled->SledLaunched();
    _sled->SetSledHasLaunched(true);
  }
  const Vec3 way = SledDirectionVector(_sledConfiguration.sledDirection) * MOVEMENT_DISTANCE;
  if (_sledImage) {
    if (_brokenEdgeImage) _sledImage->sortingOrder = _brokenEdgeImage->sortingOrder;
    tween::LocalMove(_sledImage->transform, way, _sledMovementTime).SetEase(_sledMovementEaseCurve);
  }
  // Should not be shorter than the movement time, or the volume would be disabled before it has
  // reached the end of the lane. The defaults leave 0.2 seconds between the two.
  tween::DelayedCall(this, _sledDestroyTime, [this] { CompleteMovement(); });
  if (_tilesTriggerListener) {
    _tilesTriggerListener->sceneObject->SetActive(true);
    _tilesTriggerListener->EnableCollider();
    // Shares the image's time and curve, so the volume's reach grows in step with the sled.
    tween::ScaleZ(_tilesTriggerListener->transform, MOVEMENT_DISTANCE, _sledMovementTime)
        .SetEase(_sledMovementEaseCurve);
  }
  if (_sledSquashAndStretchAnimator) _sledSquashAndStretchAnimator->SetEnabled(true);
  co_await Seconds(_sledWooshEnableDelay);
  if (_sledWooshEffectObject) _sledWooshEffectObject->SetActive(true);
}

// A sled without a volume still completes its movement; only the overlap test is left out.
void SledRenderer::CompleteMovement() {
  // The last of the way is reported before the sled stops listening.
  const auto volume = _tilesTriggerListener ? _tilesTriggerListener->collider() : nullptr;
  if (volume && volume->IsEnabled()) volume->TestOverlapsNow();
  SledMovementComplete();
  if (_tilesTriggerListener) _tilesTriggerListener->DisableCollider();
}

void SledRenderer::TurnOffSledRenderer() {
  if (_sledImage) _sledImage->SetEnabled(false);
  // The list dates from Init, so an effect may have been destroyed since.
  for (const auto& particles : _sledRendererParticleEffects) {
    if (particles) particles->Stop();
  }
}

}  // namespace quillmoor
