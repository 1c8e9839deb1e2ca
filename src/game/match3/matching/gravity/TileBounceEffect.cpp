/*
 * Plays a landing tile's bounce on its model, and keeps a tile that is just coming into view
 * covered until it has moved far enough. The bounce moves only the model, so the tile's own
 * position stays free for gravity. `isBouncing` spans the tween and keeps a second bounce from
 * starting over the first.
 */
#include "game/match3/matching/gravity/TileBounceEffect.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Configuration.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(TileBounceEffect) { ENGINE_FIELDS(_resetTime); }
ENGINE_DESCRIBE(TileDelayedCollisionEnabler) {}

void TileBounceEffect::CallBounceEffect(Ref<AbstractTile> tile) {
  // Without a cell there is no gravity direction to bounce against.
  if (!tile->BoardPiece()) return;
  const auto tuning = Match3Manager::Instance()->configuration();
  ApplyTileBounceEffect(tuning->tileBounce_fallBounceHeight, tuning->tileBounce_fallBounceTime,
                        -FallDirection(tile->BoardPiece()->gravityDirection),
                        tuning->tileBounce_maxSquash, tile);
}

void TileBounceEffect::ApplyTileBounceEffect(float bounceHeight, float bounceTime, Vec3 up,
                                             float maxSquash, Ref<AbstractTile> tile) {
  const auto model = tile->tileModelTransform;
  // A height of 0 would also make the squash below divide by zero.
  if (isBouncing || !model || bounceHeight == 0) return;
  isBouncing = true;
  OnTileBounced(this);

  const auto updateSquash = [=] {
    Vec3 scale = model->LocalScale();
    // The share of the height is squared, so the squash grows slowly at first. Halfway up it is
    // 0.25, and with a `maxSquash` of 0.8 the scale is 0.95.
    const float height = SqrLength(model->LocalPosition()) / (bounceHeight * bounceHeight);
    // Scales the axis across the bounce: x for a vertical one, y for a sideways one.
    scale[up.y != 0 ? 0 : 1] = Lerp(1.f, maxSquash, height);
    model->SetLocalScale(scale);
  };
  model->SetLocalPosition(kZero);
  tween::LocalMove(model, up * bounceHeight, bounceTime)
      .SetEase(Match3Manager::Instance()->configuration()->tileBounce_fallCurve)
      .OnUpdate(updateSquash)
      .OnComplete([model, seconds = _resetTime] {
        // Brings the model back to rest wherever the curve ended. The time is captured by value,
        // so this callback does not need the component.
        tween::Scale(model, kOne, seconds);
        tween::LocalMove(model, kZero, seconds);
      })
      .OnKill(this, [this] { isBouncing = false; });
}

void TileDelayedCollisionEnabler::Update() {
  // Depth is left out of the distance. `initialPosition` has to be set by whoever adds the
  // component, as it starts at zero.
  const float moved = Distance(Vec2(transform->LocalPosition()), Vec2(initialPosition));
  if (moved < DISTANCE_UNTIL_ACTIVATE_COLLIDER * Match3BoardRenderer::vertTileDistance) {
    return tile->PutBehindMask();
  }
  tile->ActivateCollider();
  tile->PutAheadOfMask();
  // The switch happens once, and the tile is never covered again by this component.
  Destroy(this);
}

}  // namespace quillmoor
