#pragma once

#include "engine/animation/Curve.h"
#include "engine/tween/Tween.h"
#include "game/match3/render/tiles/AbstractTileRenderer.h"

namespace quillmoor {

struct PossibleMatch;

/// Makes a tile answer the player: it glows and swells under a finger, lights up the match a swap
/// is about to make, shakes off a bad swap and freezes when an effect hits it.
class ZRNormal_EffectsController : public AbstractEffectsController {
  ENGINE_TYPE(ZRNormal_EffectsController, AbstractEffectsController)

 public:
  float scaleMultiplier = 1.1f;
  float scaleAnimDuration = 0.25f;
  bool isNivora = false;  ///< Frozen by an effect.

  void InitComponent(Ref<AbstractTile> owner, bool overrideDir = false,
                     Direction newDir = Direction::Horizontal) override;
  /// From now on the tile reacts to nothing.
  void Unsubscribe();

  void ActivateGemFreeze();
  /// Glows until the coming match falls through; for good when `futureMatch` is empty.
  void ActivateGlowPermanently(const TileList& futureMatch = {});
  void LaunchScalePunch();

  /// Each is ignored while one of its kind plays, and ends where it began.
  void PlaySecondaryPositionAnimation(Vec3 direction, float duration, float intensity, float delay,
                                      const Curve& ease);
  void PlaySecondaryScaleAnimation(float duration, float intensity, float delay, const Curve& ease);

 protected:
  void Awake() override;

 private:
  void HandleOnFingerDown(Ref<SceneObject> selection);
  void HandleOnFingerUp();
  void HandleOnUserStartedTilesSwitch(Ref<AbstractTile> tile1, Ref<AbstractTile> tile2);
  void HandleOnUserStartedTileSwitchToBlankPiece(Ref<AbstractTile> tile,
                                                 TileMoveDirection direction);
  void HandlerOnUserTilesSwitchBad(Ref<AbstractTile> tile1, Ref<AbstractTile> tile2);
  void HandleOnNewMove(Ref<AbstractTile> tile1, Ref<AbstractTile> tile2);

  void ActivateGlowsForTilesThatWillBeMatched(const std::vector<PossibleMatch>& moves);
  Routine CancelPermaGlowIfNeeded(TileList futureMatch);
  bool IsIdle() const;
  void SetGlowing(bool glowing);
  bool Trigger(std::string_view name);
  void ScaleModelTo(Vec3 scale);

  Ref<Animator> _rendererAnimator;
  tween::Tween _scaleTween;
  Vec3 _originalScale = kOne;
  bool _isGlowing = false;
  bool _isSwitching = false;
  bool _isBlockingScalePunch = false;
  bool _isPlayingSecondaryScale = false;
  bool _isPlayingSecondaryPosition = false;
  bool _isNormalRenderer = false;
};

}  // namespace quillmoor
