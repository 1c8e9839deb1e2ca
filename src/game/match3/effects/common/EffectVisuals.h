#pragma once

#include "engine/animation/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace quillmoor {

/// What the board's effects do for show. Every call accepts a missing template or tile.
struct EffectVisuals {
  /// Long enough for any one-shot to play out.
  static constexpr float kLongLifetime = 5;

  /// The level's holder of effects; nothing outside a level.
  static Ref<Transform> Pool();
  /// Puts an effect at a place in the world, under the pool.
  static void Place(Ref<SceneNode> effect, Vec3 position);
  /// The duration of the template's first particle system, or 0.
  static float Duration(Ref<SceneObject> prefab);

  /// A copy under the pool, which its maker removes.
  static Ref<SceneObject> Spawn(Ref<SceneObject> prefab, Vec3 position);
  static Ref<SceneObject> Spawn(Ref<SceneObject> prefab, Vec3 position, float lifetime);
  /// A copy that goes after twice the duration of its particles.
  static Ref<SceneObject> Burst(Ref<SceneObject> prefab, Vec3 position);
  /// A copy at its parent's origin, which goes with that parent.
  static Ref<SceneObject> Attach(Ref<SceneObject> prefab, Ref<Transform> parent);
  static Ref<SceneObject> AttachToTile(Ref<SceneObject> prefab, Ref<AbstractTile> tile);

  /// Jiggles a tile's model among four random points, until stopped or until the tile goes.
  static tween::Tween Vibrate(Ref<AbstractTile> tile, float legSeconds, float radius);
  /// Stops a vibration with the model back at rest.
  static void Calm(const tween::Tween& vibration);
  /// For a piece whose effect takes over its picture.
  static void HideTile(Ref<AbstractTile> tile);
  static void StopParticles(Ref<SceneNode> root);
  /// Turns an object so that its up axis points at the target, within the board's plane.
  static void Face(Ref<SceneNode> object, Vec3 target);
  /// Faces a flier to the target and stretches its curve, one unit long along y, to end there.
  static void Aim(Ref<SceneNode> flier, Ref<SceneNode> curve, Vec3 target);
  /// Sets the angle that turns a line effect from its row (0) to its column (90).
  static void TurnAboutX(Ref<SceneNode> object, float degrees);

  /// Where the interface's camera shows what the board's shows at `position`.
  static Vec3 BoardToInterface(Vec3 position);
  static void Shockwave(Vec3 position, float amplitude, float waves, float vibrato, float duration,
                        Ease ease);
};

}  // namespace quillmoor
