/*
 * Builds tweens that move, turn and scale a node. Each public function picks one vector of the
 * transform, such as world position or local scale, and passes it to a small helper, which wraps
 * it in an accessor for the general tweens of Vec4 values. The choice between world and local
 * space is made solely by which constant is passed. Nothing is kept here; the returned handle is
 * all there is.
 */
#include "engine/scene/Transform.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {
namespace {

/// One vector of a transform.
struct Aspect {
  // Pointers to members, so one accessor serves every vector of the transform.
  Vec3 (Transform::*get)() const;
  void (Transform::*set)(Vec3);
};
constexpr Aspect kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Aspect kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Aspect kScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Aspect kAngles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Aspect kLocalAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};

// The values double as the index of the number that TweenPart changes, so their order must stay x,
// y, z.
enum Axis { kX, kY, kZ };

Accessor Access(Ref<SceneNode> node, Aspect aspect) {
  // The node is read right here, so it must exist when the tween is made. The lambdas then hold
  // the transform and not the node.
  const Ref<Transform> transform = node->transform;
  // Three numbers travel as four; the last is a zero that the setter drops.
  return {[=] { return Vec4((*transform.*aspect.get)(), 0.f); },
          [=](Vec4 value) { (*transform.*aspect.set)(Vec3(value)); }};
}

Tween Whole(Ref<SceneNode> node, Aspect aspect, Vec3 end, float seconds) {
  // The transform is the target, so the tween lapses with it.
  return TweenTo(node->transform, Access(node, aspect), Vec4(end, 0.f), seconds);
}

// Tweens one axis of the vector; `end` is a value on that axis.
Tween Along(Axis axis, Ref<SceneNode> node, Aspect aspect, float end, float seconds) {
  return TweenPart(node->transform, Access(node, aspect), axis, end, seconds);
}

Tween Punch(Ref<SceneNode> node, Aspect aspect, Vec3 punch, float seconds, int vibrato,
            float elasticity) {
  return TweenPunch(node->transform, Access(node, aspect), punch, seconds, vibrato, elasticity);
}

Tween Shake(Ref<SceneNode> node, Aspect aspect, float seconds, Vec3 strength, int vibrato,
            float randomness, bool fadeOut) {
  // Strength and duration change places between this helper and TweenShake.
  return TweenShake(node->transform, Access(node, aspect), strength, seconds, vibrato, randomness,
                    fadeOut);
}

}  // namespace

Tween Move(Ref<SceneNode> node, Vec3 position, float seconds) {
  return Whole(node, kPosition, position, seconds);
}

Tween MoveX(Ref<SceneNode> node, float x, float seconds) {
  return Along(kX, node, kPosition, x, seconds);
}

Tween MoveY(Ref<SceneNode> node, float y, float seconds) {
  return Along(kY, node, kPosition, y, seconds);
}

Tween MoveZ(Ref<SceneNode> node, float z, float seconds) {
  return Along(kZ, node, kPosition, z, seconds);
}

Tween LocalMove(Ref<SceneNode> node, Vec3 position, float seconds) {
  return Whole(node, kLocalPosition, position, seconds);
}

Tween LocalMoveX(Ref<SceneNode> node, float x, float seconds) {
  return Along(kX, node, kLocalPosition, x, seconds);
}

Tween LocalMoveY(Ref<SceneNode> node, float y, float seconds) {
  return Along(kY, node, kLocalPosition, y, seconds);
}

Tween Scale(Ref<SceneNode> node, Vec3 scale, float seconds) {
  return Whole(node, kScale, scale, seconds);
}

Tween Scale(Ref<SceneNode> node, float scale, float seconds) {
  // One number for all axes: 1.2 becomes (1.2, 1.2, 1.2).
  return Scale(node, Vec3(scale), seconds);
}

Tween ScaleX(Ref<SceneNode> node, float x, float seconds) {
  return Along(kX, node, kScale, x, seconds);
}

Tween ScaleY(Ref<SceneNode> node, float y, float seconds) {
  return Along(kY, node, kScale, y, seconds);
}

Tween ScaleZ(Ref<SceneNode> node, float z, float seconds) {
  return Along(kZ, node, kScale, z, seconds);
}

Tween MovePath(Ref<SceneNode> node, std::vector<Vec3> waypoints, float seconds, PathType type) {
  // Waypoints are in world space here and in the parent's space in LocalMovePath.
  return TweenPath(node->transform, Access(node, kPosition), std::move(waypoints), seconds, type);
}

Tween LocalMovePath(Ref<SceneNode> node, std::vector<Vec3> waypoints, float seconds,
                    PathType type) {
  return TweenPath(node->transform, Access(node, kLocalPosition), std::move(waypoints), seconds,
                   type);
}

Tween Jump(Ref<SceneNode> node, Vec3 position, float height, int jumps, float seconds) {
  return TweenJump(node->transform, Access(node, kPosition), position, height, jumps, seconds);
}

Tween Rotate(Ref<SceneNode> node, Vec3 degrees, float seconds) {
  // Rotations go through TweenAngles and not Whole, since different angles can mean the same
  // direction: 350 and -10 degrees, for instance.
  return TweenAngles(node->transform, Access(node, kAngles), degrees, seconds);
}

Tween LocalRotate(Ref<SceneNode> node, Vec3 degrees, float seconds) {
  return TweenAngles(node->transform, Access(node, kLocalAngles), degrees, seconds);
}

Tween LookAt(Ref<SceneNode> node, Vec3 point, float seconds) {
  // The direction is worked out once, at the call. In a sequence that first moves the node, it
  // still aims from where the node stood when the sequence was built.
  return Rotate(node, EulerAngles(LookRotation(point - node->transform->Position())), seconds);
}

Tween PunchScale(Ref<SceneNode> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(node, kScale, punch, seconds, vibrato, elasticity);
}

Tween PunchPosition(Ref<SceneNode> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  // Punches and shakes of position and rotation act on the local values, so a parent that moves
  // meanwhile still carries the node along.
  return Punch(node, kLocalPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Ref<SceneNode> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  // Degrees are treated as plain numbers here, without TweenAngles.
  return Punch(node, kLocalAngles, punch, seconds, vibrato, elasticity);
}

Tween ShakeScale(Ref<SceneNode> node, float seconds, Vec3 strength, int vibrato, float randomness,
                 bool fadeOut) {
  return Shake(node, kScale, seconds, strength, vibrato, randomness, fadeOut);
}

Tween ShakePosition(Ref<SceneNode> node, float seconds, Vec3 strength, int vibrato,
                    float randomness, bool fadeOut) {
  return Shake(node, kLocalPosition, seconds, strength, vibrato, randomness, fadeOut);
}

Tween ShakeRotation(Ref<SceneNode> node, float seconds, Vec3 strength, int vibrato,
                    float randomness, bool fadeOut) {
  return Shake(node, kLocalAngles, seconds, strength, vibrato, randomness, fadeOut);
}

Tween ShakePosition(Ref<SceneNode> node, float seconds, float strength, int vibrato,
                    float randomness, bool fadeOut) {
  // A single strength shakes x and y and leaves z out: 0.5 becomes (0.5, 0.5, 0).
  return ShakePosition(node, seconds, Vec3(strength, strength, 0.f), vibrato, randomness, fadeOut);
}

}  // namespace engine::tween
