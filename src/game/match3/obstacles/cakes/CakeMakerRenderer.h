/*
 * Declares the visual side of a cake maker, driven by Init and then one CakeMakerHit per hit.
 * Results go back through events: the chosen cell first, then the landing, and separately the end
 * of the leaving animation. Cell reservations are shared by all renderers, while the hit count,
 * waiting cakes and flags belong to one.
 */
#pragma once

#include "engine/animation/Ease.h"
#include "game/match3/obstacles/cakes/CakeMaker.h"

namespace quillmoor {

/// Shows a cake maker at work: the cake on it going from base to covered to decorated, the small
/// cakes that wait their turn, and the finished cake's flight to the cell that it lands on.
class CakeMakerRenderer : public Component {
  ENGINE_TYPE(CakeMakerRenderer, Component)

 public:
  // Hits left before the current cake is finished. After reaching 0 the count returns to 3, so a
  // state repeats for the next cake.
  static constexpr int EMPTY_STATE_HITS = 3;
  static constexpr int BASE_CAKE_STATE_HITS = 2;
  static constexpr int COVERED_CAKE_STATE_HITS = 1;
  static constexpr int DECORATED_CAKE_STATE_HITS = 0;
  static constexpr float CAKE_FLIER_Z_OFFSET = -2;

  // Raised once a cell is settled, before the flyer exists; the completion event follows after the
  // cell's old tile has been destroyed.
  Event<Ref<Match3BoardPiece>> OnSpawnCakeTargetSelected;
  Event<Ref<Match3BoardPiece>, Ref<SceneObject>> OnSpawnCakeAnimationComplete;
  Event<> OnDestroyAnimationFinished;

  bool isAnimating = false;
  bool isMoving = false;

  void Init(const CakeMakerConfiguration& configuration);
  void CakeMakerHit(int hitDirection, bool playDestroyAnimation);
  // Releases a reservation that SpawnCake leaves in place after landing; without this call the
  // cell stays closed to all makers.
  void RemoveCurrentlyTargeted(Ref<Match3BoardPiece> piece) { _targetedBoardPieces.erase(piece); }
  void StartDestroyAnimation();
  /// Run by the leaving animation as it ends.
  void DestroyAnimationEnded() { OnDestroyAnimationFinished(); }

 private:
  void InitializeRenderer();
  void UpdateMainCakeSprite(Shared<Sprite> sprite);
  Ref<Match3BoardPiece> GetCakeMakerSpawnerTarget();
  bool IsUnsuitable(Ref<Match3BoardPiece> target) const;
  void PlayPunched(Ref<ParticleSystem> particles);
  Routine UpdateRenderer(int hits);
  Routine MoveCakes();
  Routine SpawnCake();

  // Static so that two makers cannot send cakes to the same cell at once.
  static inline std::set<Ref<Match3BoardPiece>> _targetedBoardPieces;

  Ref<SpriteRenderer> _largeCakeSpriteRenderer, _largeCakeShadowSpriteRenderer;
  Shared<Sprite> _baseCakeSprite, _coveredCakeSprite, _finalCakeSprite;
  Ref<SceneObject> _smallCakePrefab;
  Ref<Transform> _smallCakePosition1Transform, _smallCakePosition2Transform,
      _smallCakePosition3Transform;
  Ref<SceneObject> _largeCakeFlierPrefab;
  Ref<SceneObject> _cakeMakerHitParticleSystem;
  Ref<ParticleSystem> _baseToCoveredParticleSystem, _coveredToDecoratedParticleSystem;
  Ref<Animator> _outAnimator;
  float _smallCakeToMainCakeFlyTime = 0.35f;
  Ease _smallCakeToMainCakeFlyEaseType = Ease::OutQuad;
  Ease _smallCakeToMainCakeScaleUpEaseType = Ease::OutQuad;
  Ease _smallCakeToMainCakeScaleDownEaseType = Ease::InQuad;
  float _smallCakeMoveOverTime = 0.25f;
  Ease _smallCakeMoveOverEaseType = Ease::OutQuad;
  float _mainCakeToSpawnPointFlyTime = 0.6f;
  float _mainCakeToSpawnPointArc = 1.5f;
  Ease _mainCakeToSpawnPointFlyEaseType = Ease::InOutSine;
  float _mainCakeToMinScale = 0.85f;
  float _mainCakeToMaxScale = 1.5f;
  float _mainCakeInScaleTime = 0.2f;
  // This and the next two are fractions of the flight time, not percentages out of 100; they
  // should add up to 1.
  float _mainCakeToMaxScaleTimePercent = 0.4f;
  float _mainCakeMaxScaleDelayTimePercent = 0.4f;
  float _mainCakeScaleShrinkTimePercent = 0.2f;
  float _cakeHitPunchScale = 1.3f;
  float _cakeHitPunchDuration = 0.5f;

  CakeMakerConfiguration _cakeMakerConfiguration;
  int _cakeMakerCurrentHits = EMPTY_STATE_HITS;
  std::vector<Ref<SceneObject>> _smallCakes;
  // Set by the latest hit and read when the finished cake takes off.
  bool _playDestroyAnimation = false;
  bool _spawningCake = false;
};

}  // namespace quillmoor
