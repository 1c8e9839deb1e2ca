#pragma once

#include "game/match3/obstacles/layers/LayeredBoardPieceRenderer.h"

namespace quillmoor {

class DynamicLayeredBoardPiece;
class StationaryObstacleBehavior;

/// The layers of a bell hung over a cell: each hit rings it, swinging away from the side that the
/// hit came from, and its last layer frees the cell.
class BellLayeredBoardPieceRenderer : public LayeredBoardPieceRenderer {
  ENGINE_TYPE(BellLayeredBoardPieceRenderer, LayeredBoardPieceRenderer)

 public:
  enum class BellAnimationDirection { HIT_FROM_LEFT = 1, HIT_FROM_RIGHT = 2 };

  static constexpr const char* BELL_ANIMATION_ROCK_RIGHT = "QM_BellFX";
  static constexpr const char* BELL_ANIMATION_ROCK_LEFT = "QM_BellFX_02";
  static constexpr const char* RING_BELL_TO_RIGHT = "RingBellToRight";
  static constexpr const char* RING_BELL_TO_LEFT = "RingBellToLeft";
  static constexpr const char* RING_SPEED = "RingSpeed";
  static constexpr int BELL_RIGHT_NEIGHBOR = 2;
  static constexpr int BELL_LEFT_NEIGHBOR = 6;

  float ringSpeedDelay = 0;
  float ringSpeedMultiplyer = 1;
  float ringEffectTimeDelay = 0.25f;
  Ref<SceneObject> hitBellEffect;
  Ref<SceneObject> hitBellAnimator;  ///< The swinging bell, made at the first hit.

  void InitComponent() override;
  void SetLayer(int layer, bool showEffect) override;
  void DisableAllLayers() override;
  void PlayBellHitEffect();
  BellAnimationDirection ChooseCorrectBellAnimation();
  static bool CheckTileDestroying(Ref<AbstractTile> tile);
  BellAnimationDirection bellAnimationDirection() const { return _bellAnimationDirection; }
  bool isBellDestroyed() const { return _isBellDestroyed; }

 private:
  Routine Ring(std::string state, std::string flag);
  Routine HitParticles();

  Ref<SceneObject> _actualBell;
  Ref<Animator> _actualBellAnimation;
  bool _isBellDestroyed = false;
  bool _neighboursFound = false;
  Ref<Match3BoardPiece> _bellBoardPieceLeft, _bellBoardPieceRight;
  BellAnimationDirection _bellAnimationDirection = BellAnimationDirection::HIT_FROM_LEFT;
  Ref<DynamicLayeredBoardPiece> _dynamicLayeredBoardPiece;
  Ref<StationaryObstacleBehavior> _stationaryObstacleBehavior;
};

}  // namespace quillmoor
