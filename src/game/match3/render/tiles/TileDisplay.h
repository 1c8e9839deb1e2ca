#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "game/Game.h"

namespace quillmoor {

// Small components that tile templates are dressed with.

/// Makes plain sprite copies of tiles, for characters that steal or throw them.
struct SpriteUtils {
  /// The copy has no parent; the caller owns it.
  static Ref<SpriteRenderer> CopyTile(Ref<SpriteRenderer> source, Ref<Transform> instancedTile);
  static Ref<SpriteRenderer> CopyTile(Shared<Sprite> sprite, Ref<Transform> instancedTile,
                                      Vec3 spawnPosition);
};

/// Draws its object's trail among the particles of tiles.
class TrailRendererForceSortingLayer : public Component {
  ENGINE_TYPE(TrailRendererForceSortingLayer, Component)

 public:
  int sortingOrder = 0;

 protected:
  void Start() override;
};

/// Shows another sprite each time it is enabled.
class SetRandomSprite : public Component {
  ENGINE_TYPE(SetRandomSprite, Component)

 public:
  Ref<SpriteRenderer> targetSpriteRenderer;
  std::vector<Shared<Sprite>> sprites;

 protected:
  void OnEnable() override;
};

/// Hides its object along with the model of the tile beside it.
class ImitateTileModelTransformActivity : public Component {
  ENGINE_TYPE(ImitateTileModelTransformActivity, Component)

 public:
  Ref<SceneObject> objectToImitate;

 protected:
  void Start() override;
  void Update() override;
};

/// On a resting state of a tile's animator: switches the animator off once all its layers rest.
class ZRTileRendererAnimatorOptimization : public StateMachineBehaviour {
  ENGINE_TYPE(ZRTileRendererAnimatorOptimization, StateMachineBehaviour)

 public:
  void OnStateEnter(Ref<Animator>, const AnimatorStateInfo&, int) override {
    _endStateReached = false;
  }
  void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;

 private:
  bool _endStateReached = false;
};

/// Turns the particles of a pipe's effect.
class PipeParticleRotationController : public Component {
  ENGINE_TYPE(PipeParticleRotationController, Component)

 public:
  std::vector<Ref<ParticleSystem>> particleSystems;  ///< Empty for all below the object.

  void SetVertical();
};

}  // namespace quillmoor
