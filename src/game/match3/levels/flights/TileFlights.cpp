/*
 * Flies copies of tiles with chained tweens, for most flights after moving them from the board
 * camera's space into the HUD camera's. The start callback runs once the copy stands at its
 * starting place, and the finish callback is handed to the last tween or to the copy's projectile.
 * A later stage starts when the one before completes, so these functions return while the flight
 * is still ahead. Nothing is kept between calls: the closures hold their own copies of what they
 * need.
 */
#include "game/match3/levels/flights/TileFlights.h"

#include "engine/animation/Noise.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "engine/tween/Sequence.h"
#include "game/match3/effects/projectiles/FakeProjectile.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/ui/hud/controller/GameUiController.h"

namespace quillmoor {
namespace {

using FlightCallback = TileFlights::FlightCallback;

constexpr float kHopHeight = 0.35f;
constexpr float kHopStagger = 0.025f;  ///< Seconds between the tiles of one match.
constexpr float kWallPopScale = 0.7125f;

Vec3 Flat(Vec3 point) { return {point.x, point.y, 0}; }

Ref<Camera> BoardCamera() { return Match3Manager::Instance()->gameCamera; }

Ref<Camera> HudCamera() {
  const Ref<GameUiController> hud = ZRGame::Instance()->UI();
  return hud ? hud->uiCamera : nullptr;
}

// Goes by way of screen coordinates, with depth dropped before and after so that the result lies
// at z 0. If either camera is missing, as when there is no HUD, x and y come back unchanged.
Vec3 Carry(Vec3 point, Ref<Camera> from, Ref<Camera> to) {
  return Flat(from && to ? to->ScreenToWorldPoint(from->WorldToScreenPoint(Flat(point))) : point);
}

void Call(const FlightCallback& callback, Ref<SceneObject> fake) {
  if (callback) callback(fake);
}

// With `destroy` set, the copy has already been passed to Destroy when `onFinish` receives it, so
// the callback must not count on keeping it.
Action<> Arrival(Ref<SceneObject> fake, FlightCallback onFinish, bool destroy) {
  return [=] {
    if (destroy) Destroy(fake);
    Call(onFinish, fake);
  };
}

// Staggers a match by each tile's place in its list: with a delay of 0.1, the tile at index 2 hops
// for 0.1 + 2 * 0.025 = 0.15 seconds.
float HopSeconds(Ref<AbstractTile> tile, float moveDelay) {
  if (!tile || tile->matchedWithTiles->empty()) return moveDelay;
  const TileList& match = *tile->matchedWithTiles;
  const auto found = std::ranges::find(match, tile);
  return moveDelay +
         kHopStagger * static_cast<float>(found == match.end() ? -1 : found - match.begin());
}

tween::Tween Spin(Ref<SceneObject> fake, float degrees, float seconds) {
  return tween::LocalRotate(fake, {0, 0, degrees}, seconds).Relative();
}

// Waits for a third of the time, turns for a third, then turns back while shrinking. Both turns
// are relative, so 90 degrees and then -90 cancel out.
void TumbleLikeSnowCone(Ref<SceneObject> fake, float degrees, float seconds) {
  const float third = seconds / 3;
  tween::Sequence(fake)
      .AppendInterval(third)
      .Append(Spin(fake, degrees, third))
      .Append(tween::Scale(fake, 0.75f, third))
      .Join(Spin(fake, -degrees, third));
}

}  // namespace

Vec3 TileFlights::GamePointToUIPoint(Vec3 point) {
  return Carry(point, BoardCamera(), HudCamera());
}
Vec3 TileFlights::UIPointToGamePoint(Vec3 point) {
  return Carry(point, HudCamera(), BoardCamera());
}

void TileFlights::MoveTileTo(Ref<SceneObject> fake, Vec3 destination,
                             const TweenMoveProperties& properties, FlightCallback onStart,
                             FlightCallback onFinish, bool destroyOnFinish) {
  if (!fake) return Call(onFinish, nullptr);
  const Vec3 start = fake->transform->Position();
  Vec3 popPoint = Flat(start + kUp * properties.scaleUpOffsetPos);
  std::vector<Vec3> path{Flat(Lerp(start, destination, 0.2f)), Flat(destination)};
  // All points are worked out in board space first and converted here, so the interpolation above
  // never mixes two spaces.
  if (fake->Layer() == Layers::Index("FirstLayer")) {
    fake->transform->SetLocalScale(Vec3(0.5f));
    fake->transform->SetPosition(GamePointToUIPoint(start));
    popPoint = GamePointToUIPoint(popPoint);
    for (Vec3& point : path) point = GamePointToUIPoint(point);
  }
  // Taken after the halving above, so that on that layer the multipliers below work from 0.5 and
  // not from the old scale.
  const Vec3 scale = fake->transform->LocalScale();
  Call(onStart, fake);

  const tween::Tween pop =
      tween::Scale(fake, scale * properties.scaleMultiplier, properties.scaleSpeed).SpeedBased();
  tween::Move(fake, popPoint, properties.scaleSpeed)
      .SpeedBased(properties.speedBased)
      .OnComplete([=] {
        // The pop in scale is timed by speed and may outlast the move, so it is stopped before
        // another tween takes over the scale.
        pop.Kill();
        const bool shrinks = properties.useFinalScale;
        tween::Scale(fake, shrinks ? scale * properties.finalScaleMultiplier : scale,
                     shrinks ? properties.finalScaleSpeed : properties.scaleSpeed)
            .SpeedBased()
            .SetEase(Ease::InQuad);
        tween::MovePath(fake, path, properties.moveSpeed)
            .SpeedBased()
            .Delay(properties.moveDelay)
            .SetEase(Ease::InQuad)
            .OnComplete(Arrival(fake, onFinish, destroyOnFinish));
      });
}

void TileFlights::MoveTileToArc(Ref<SceneObject> fake, Vec3 destination,
                                const TweenMoveProperties& properties, FlightCallback onStart,
                                FlightCallback onFinish, bool destroyOnFinish, bool isShadow,
                                Ref<AbstractTile> tile) {
  if (!fake) return Call(onFinish, nullptr);
  const float hopSeconds = HopSeconds(tile, properties.moveDelay);
  // Both points are converted while the copy still has its board position; after the move below,
  // its position would be converted twice.
  const Vec3 hopTop = GamePointToUIPoint(fake->transform->Position() + kUp * kHopHeight);
  const Vec3 end = GamePointToUIPoint(destination);
  fake->transform->SetLocalScale(kOne);
  fake->transform->SetPosition(GamePointToUIPoint(fake->transform->Position()));
  Call(onStart, fake);

  TweenMoveProperties flight = properties;
  if (tile && tile->tileType == TileTypeAsset::WALL_TILE_TYPE) {
    flight.scaleMultiplier = kWallPopScale;
    flight.finalScaleMultiplier = kWallPopScale / 2;
    Spin(fake, tile->FinalDestroyRotation, flight.moveSpeed);
  } else if (tile && tile->tileType == TileTypeAsset::SNOW_CONE_TILE_TYPE) {
    flight.scaleUpOffsetPos = -flight.scaleUpOffsetPos;
    TumbleLikeSnowCone(fake, tile->FinalDestroyRotation, flight.moveSpeed);
  }

  // A shadow bows 0.5 sideways and 0.5 lower than its tile but shares both ends, where the arc's
  // offset is zero. An arc height of -0.5 becomes -1.
  const float shadowOffset = isShadow ? 0.5f : 0;
  tween::Scale(fake, flight.scaleMultiplier, hopSeconds);
  tween::Move(fake, hopTop, hopSeconds).OnComplete([=] {
    tween::Scale(fake, flight.finalScaleMultiplier, flight.scaleSpeed).SetEase(Ease::InBack);
    DOMoveArc(fake->transform, hopTop, end, shadowOffset, flight.scaleUpOffsetPos - shadowOffset,
              1 / flight.moveSpeed)
        .SetEase(Ease::InOutCubic)
        .OnComplete(Arrival(fake, onFinish, destroyOnFinish));
  });
}

void TileFlights::MoveSCurve(Ref<SceneObject> fake, Vec3 destination,
                             const TweenMoveProperties& properties, FlightCallback onStart,
                             FlightCallback onFinish) {
  const auto projectile = fake ? fake->GetComponent<FakeProjectile>() : nullptr;
  if (!projectile) return Call(onFinish, fake);
  if (const auto renderer = fake->GetComponent<SpriteRenderer>()) renderer->SetEnabled(false);
  const Ref<Transform> body = fake->transform;
  body->SetPosition(GamePointToUIPoint(body->Position()) - kUp * 0.5f);
  body->SetLocalScale(Vec3(0.35f));
  tween::Scale(fake, properties.scaleMultiplier, 0.5f);

  const Vec3 way = GamePointToUIPoint(destination) - body->Position();
  const float distance = glm::length(way);
  // A zero length gives no direction, so a copy already at its target keeps its rotation.
  if (distance > 1e-5f) body->SetUp(way / distance);
  const Ref<SceneObject> curve = projectile->curveObject;
  // Only y is stretched, the axis just aimed at the target: a distance of 6 multiplies it by 5.
  curve->transform->SetLocalScale(curve->transform->LocalScale() * Vec3(1, distance - 1, 1));

  projectile->GetOnFinishAction(onFinish);
  curve->SetActive(true);
  Call(onStart, fake);
}

// Adds half a sine wave to a straight line, so the offset is zero at both ends and full halfway.
// From (0, 0) to (4, 0) with height 2, t = 0.5 gives (2, 2).
tween::Tween TileFlights::DOMoveArc(Ref<Transform> target, Vec3 start, Vec3 end, float xOffset,
                                    float arcHeight, float duration) {
  return tween::Float(target, 0, 1, duration, [=](float t) {
    target->SetPosition(Lerp(start, end, t) +
                        Vec3(xOffset, arcHeight, 0) * std::sin(std::numbers::pi_v<float> * t));
  });
}

tween::Tween TileFlights::DOMoveNoise(Ref<Transform> target, Vec3 start, Vec3 end, float duration,
                                      float offsetScale, float scrollScale) {
  const auto rowX = static_cast<float>(Random::Cosmetic().Range(0, 5));
  const auto rowY = static_cast<float>(Random::Cosmetic().Range(5, 10));
  return tween::Float(target, 0, 1, duration, [=](float t) {
    const Vec3 noise{2 * PerlinNoise(rowX, scrollScale * t) - 1,
                     2 * PerlinNoise(rowY, scrollScale * t) - 1, 0};
    // This parabola fades the wobble in and out, being 0 at t = 0, 0.75 at 0.25 and 1 at 0.5, so
    // the flight still starts and ends exactly on its points.
    const float bump = 1 - (2 * t - 1) * (2 * t - 1);
    target->SetPosition(Lerp(start, end, t) + noise * offsetScale * bump);
  });
}

}  // namespace quillmoor
