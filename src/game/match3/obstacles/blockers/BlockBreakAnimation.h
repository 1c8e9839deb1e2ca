#pragma once

#include "engine/animation/Curve.h"
#include "game/Game.h"

namespace quillmoor {

/// A tile that shatters: it pops, then its pieces fly outwards, slow down, fall, spin and fade.
class BlockBreakAnimation : public Component {
  ENGINE_TYPE(BlockBreakAnimation, Component)

 public:
  std::vector<Ref<SpriteRenderer>> BreakPieces;
  float Gravity = 0;
  float MinimumVelocity = 1;
  float MaximumVelocity = 3;
  float MinimumLifetime = 0.4f;
  float MaximumLifetime = 0.6f;
  float StartDelay = 0;
  float StartAlpha = 1;
  float EndAlpha = 0;
  float DirectionVariation = 30;  ///< The full width of a piece's random turn, in degrees.
  float MinimumRotation = -80;
  float MaximumRotation = -110;
  bool RotationByDirection = true;
  Curve ScaleCurve = Curve::Constant(0);  ///< Added to a piece's scale, over its life.
  float TileScaleDuration = 0.2f;
  float QuadGlowScaleOffset = 0.25f;
  Curve BlockScaleCurve;
  Ref<SpriteRenderer> QuadGlow;
  Ref<SpriteRenderer> FullTile;

  void StartAnimation();
  /// For a pool: starts after `StartDelay` seconds of real time.
  void OnSpawned();
  void EnableBreakPieces(bool value);

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct PieceData {
    Ref<SpriteRenderer> sprite;
    Vec3 initialPosition{};
    Quat initialRotation = kNoRotation;
    Vec3 initialScale = kOne;
    Vec3 direction{};
    float velocity = 0;
    float rotationSpeed = 0;
    float lifetime = 0;
  };

  void Arm(PieceData& piece);
  void ShowPop(float scale);
  void Release();
  void Move(const PieceData& piece) const;

  std::vector<PieceData> pieceDataArray;
  Vec3 _glowScale = kOne;
  float animationTime = 0;
  float duration = 0;  ///< The longest lifetime so far.
  bool playMoveAnimation = false;
};

}  // namespace quillmoor
