#pragma once

#include "engine/animation/Gradient.h"
#include "game/Game.h"

namespace quillmoor {

/// Puffs of steam, chaff and sparks beside the board each time a compactor's wall steps in.
class SteamParticlesController : public Component {
  ENGINE_TYPE(SteamParticlesController, Component)

 public:
  std::vector<Ref<SceneObject>> SteamParticleEmisors;
  std::vector<Ref<SceneObject>> trashParticleEmisors;
  std::vector<Ref<SceneObject>> leftSparksParticleEmisors;
  std::vector<Ref<SceneObject>> rightSparksParticleEmisors;
  Ref<SceneObject> sparksParticleEmisor;  ///< One burst, copied at each spark emitter.
  float maximumDelayForSparks = 0.5f;     ///< Seconds.

  void LaunchParticles();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleOnWallShouldMove(int) { LaunchParticles(); }
  Routine PlayLater(Ref<SceneObject> emitter, float delay);
  Routine SparkLater(Ref<SceneObject> emitter, float delay, bool behind);
};

/// The press keeper beside a compactor: it walks in before the goals are shown, cheers at cleared
/// pieces of its colour and at the win.
class TrashCompactorQ7T7Behaviour : public Component {
  ENGINE_TYPE(TrashCompactorQ7T7Behaviour, Component)

 public:
  Ref<Animator> myAnimator;
  int myTileColor = 0;
  std::vector<std::string> q7Idle, q7Operating;  ///< Sound keys; none is played.
  float secondsBetweenIdleSounds = 3.0f;
  float lastTimeIdleSound = 0;

  /// Starts the entry; the level waits for `EndDoEnterQ7`.
  bool DoEnterQ7();
  /// Called by the entry's clip at its end.
  void EndDoEnterQ7();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile);
  void HandleOnWinGame();
  Routine IdleSounds();
  bool _entering = false;
};

/// Runs one colour of a renderer along a gradient, as a lamp that cycles.
class Q7T7LightController : public Component {
  ENGINE_TYPE(Q7T7LightController, Component)

 public:
  Color lightColor;
  Ref<Renderer> q7Renderer;
  int materialIndex = 1;  ///< Renderers here have one material: it is that one.
  Gradient colorGradient;
  float gradientTime = 0;
  float gradientChangeSpeed = 1;

  void SetColor(Color color);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Apply();
};

/// Draws every renderer under it in one render queue.
class InvisibilityMaskAssistant : public Component {
  ENGINE_TYPE(InvisibilityMaskAssistant, Component)

 public:
  int customRenderQueue = 2550;

 protected:
  void Start() override;
};

}  // namespace quillmoor
