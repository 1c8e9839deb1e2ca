/*
 * Plays a break in two phases. StartAnimation returns the pieces to their rest pose, draws random
 * motion for each and scales the full tile through a tween; when that ends, Release swaps the tile
 * for the pieces. Update then places them by a formula of the elapsed time until the longest
 * lifetime has passed. Awake must come first, since it records the rest pose.
 */
#include "game/match3/obstacles/blockers/BlockBreakAnimation.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(BlockBreakAnimation) {
  ENGINE_FIELDS(BreakPieces, Gravity, MinimumVelocity, MaximumVelocity, MinimumLifetime,
                MaximumLifetime, StartDelay, StartAlpha, EndAlpha, DirectionVariation,
                MinimumRotation, MaximumRotation, RotationByDirection, ScaleCurve,
                TileScaleDuration, QuadGlowScaleOffset, BlockScaleCurve, QuadGlow, FullTile);
  ENGINE_METHODS(StartAnimation, OnSpawned);
}

void BlockBreakAnimation::Awake() {
  for (const auto& sprite : BreakPieces) {
    if (!sprite) continue;
    const auto place = sprite->transform;
    pieceDataArray.push_back(
        {sprite, place->LocalPosition(), place->LocalRotation(), place->LocalScale()});
  }
  EnableBreakPieces(false);
  if (FullTile) FullTile->sceneObject->SetActive(true);
  if (QuadGlow) _glowScale = QuadGlow->transform->LocalScale();
}

void BlockBreakAnimation::OnSpawned() {
  if (StartDelay <= 0) return StartAnimation();
  tween::DelayedCall(this, StartDelay, [this] { StartAnimation(); }).Unscaled();
}

void BlockBreakAnimation::EnableBreakPieces(bool value) {
  for (const PieceData& piece : pieceDataArray) piece.sprite->sceneObject->SetActive(value);
}

void BlockBreakAnimation::StartAnimation() {
  // Stops an earlier run that is still flying, or Update would go on moving the pieces during the
  // pop.
  playMoveAnimation = false;
  for (PieceData& piece : pieceDataArray) Arm(piece);
  if (QuadGlow) {
    QuadGlow->color.a = 0.5f;
    // With a duration of 0.2, the glow holds its alpha of 0.5 for 0.1 seconds and fades over the
    // next 0.1.
    tween::Fade(QuadGlow, 0, TileScaleDuration / 2).Delay(TileScaleDuration / 2);
  }
  if (FullTile) FullTile->sceneObject->SetActive(true);
  tween::Float(this, 0, 1, TileScaleDuration, [this](float scale) { ShowPop(scale); })
      .SetEase(BlockScaleCurve)
      .OnComplete(this, &Self::Release);
}

void BlockBreakAnimation::Arm(PieceData& piece) {
  RandomStream& random = Random::Cosmetic();
  piece.sprite->color.a = StartAlpha;
  piece.sprite->transform->SetLocalPosition(piece.initialPosition);
  piece.sprite->transform->SetLocalRotation(piece.initialRotation);
  piece.sprite->transform->SetLocalScale(piece.initialScale);
  // A variation of 30 gives a turn between -15 and 15 degrees, applied to the line from the centre
  // through the piece's rest position.
  const float turn = (random.Value() - 0.5f) * DirectionVariation;
  piece.direction = Euler(0, 0, turn) * Normalized(piece.initialPosition);
  piece.rotationSpeed = Lerp(MinimumRotation, MaximumRotation, random.Value());
  piece.velocity = Lerp(MinimumVelocity, MaximumVelocity, random.Value());
  piece.lifetime = Lerp(MinimumLifetime, MaximumLifetime, random.Value());
  duration = std::max(duration, piece.lifetime);
}

void BlockBreakAnimation::ShowPop(float scale) {
  if (!FullTile || !QuadGlow) return;
  FullTile->transform->SetLocalScale(kOne * scale);
  // An offset of 0.25 puts the glow at 0.625 of its size when scale is 0.5. The unclamped blend
  // lets an overshooting ease carry over to the glow.
  QuadGlow->transform->SetLocalScale(_glowScale * LerpUnclamped(QuadGlowScaleOffset, 1, scale));
}

void BlockBreakAnimation::Release() {
  if (FullTile) FullTile->sceneObject->SetActive(false);
  EnableBreakPieces(true);
  playMoveAnimation = true;
  animationTime = 0;
}

void BlockBreakAnimation::Update() {
  if (!playMoveAnimation) return;
  for (const PieceData& piece : pieceDataArray) {
    // Move divides by the lifetime, so a piece without one is left out.
    if (piece.lifetime > 0) Move(piece);
  }
  animationTime += Time::DeltaTime();
  if (animationTime <= duration) return;
  playMoveAnimation = false;
  EnableBreakPieces(false);
}

void BlockBreakAnimation::Move(const PieceData& piece) const {
  constexpr float kFixedSpin = -180;
  const float t = animationTime, age = t / piece.lifetime;
  // The speed falls evenly to zero over the lifetime: at velocity 2 and lifetime 0.5 a piece
  // covers 0.5 units, half of what a steady speed would give.
  const Vec3 thrown = piece.direction * piece.velocity * t * (1 - age / 2);
  const float scale = 1 + ScaleCurve.Evaluate(age);
  // Pieces thrown left and right spin opposite ways: a rotation speed of -90 gives -90 degrees a
  // second at a direction x of 1, and 90 at -1.
  const float spin = RotationByDirection ? piece.rotationSpeed * piece.direction.x : kFixedSpin;
  const auto place = piece.sprite->transform;
  place->SetLocalPosition(piece.initialPosition + thrown - kUp * Gravity * t * t / 2.f);
  place->SetLocalScale({scale, scale, 1});
  place->SetEulerAngles({0, 0, t * spin});
  piece.sprite->color.a = Lerp(StartAlpha, EndAlpha, age);
}

}  // namespace quillmoor
