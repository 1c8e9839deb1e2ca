#pragma once

#include "engine/animation/Curve.h"
#include "game/Game.h"
#include "game/ui/screens/localization/Localization.h"

namespace quillmoor {

class GlowLooper;

/// Plays a particle system after a delay, once or again and again.
class ParticleSystemTiming : public Component {
  ENGINE_TYPE(ParticleSystemTiming, Component)

 public:
  Ref<ParticleSystem> particle;
  float firstEmission = 0;
  float emissionRate = 1;
  bool emitOnce = false;

  void ProgramEmit();
  void CancelEmit();
  void Play();
};

/// Programs the particle timings below it when the scene starts, and cancels them when it goes.
class ParticlesTimer : public Component {
  ENGINE_TYPE(ParticlesTimer, Component)

 public:
  std::vector<Ref<ParticleSystemTiming>> particlesTiming;

 protected:
  void Start() override;
  void OnDestroy() override;
};

/// Speeds a projector's beam up and down with the distance it is told of.
class ProjectorBeamController : public Component {
  ENGINE_TYPE(ProjectorBeamController, Component)

 public:
  Ref<Animator> myAnimator;
  Curve speedCurve;
  float maxDeltaSensibility = 1, maxAnimatorSpeed = 1, lerpPower = 1;
  Ref<Transform> followedTransform;
  Vec3 followedPosition{};

  void FollowTransform(Ref<Transform> target) { followedTransform = target; }
  void UpdateSpeed(float diff);

 protected:
  void Update() override;
};

/// Feeds a glitching shader its settings, every frame.
class ShaderGlicthController : public Component {
  ENGINE_TYPE(ShaderGlicthController, Component)

 public:
  Ref<Renderer> skinnedMeshRenderer;
  float multiplicador = 90, velocity = 1, fresnel = 3.2f, distance = 85, fadeDistance = 177,
        fallOff = 2.9f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::vector<Shared<Material>> _materials;
};

/// Makes an engine's material glow as bright as its intensity.
class EngineController : public Component {
  ENGINE_TYPE(EngineController, Component)

 public:
  Ref<MeshRenderer> meshRenderer;
  int materialIndex = 1;
  float intensity = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  Color _color{};
};

/// Turns an object about its chosen axes.
class PlanetRotation : public Component {
  ENGINE_TYPE(PlanetRotation, Component)

 public:
  bool xAsis = false, yAsis = false, zAsis = false;
  float rotationSpeedX = 0, rotationSpeedY = 0, rotationSpeedZ = 0;  ///< Degrees a second.
  Ref<Transform> targetRotation;

 protected:
  void Update() override;
};

/// Fires an animator trigger by name, for the scene's bindings.
class PlanetsAnimationController : public Component {
  ENGINE_TYPE(PlanetsAnimationController, Component)

 public:
  Ref<Animator> myAnimator;

  void Animate(std::string planet);
};

/// A ship on a map that lands when the camera arrives, and opens its level.
class VantaroKestrixController : public Component {
  ENGINE_TYPE(VantaroKestrixController, Component)

 public:
  Ref<Animator> ship;
  Ref<ParticleSystem> sandParticle;
  Ref<GlowLooper> glowLooper;
  int levelIndex = 4;

  void PlayParticle();
  void StopParticle();
  void StartEngine();
  void Disable();
  void OpenLevelScreen();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnAutoMovingEnded(bool forced);
};

/// A creature that throws up sand and casts a shadow.
class VornwyrmWormController : public Component {
  ENGINE_TYPE(VornwyrmWormController, Component)

 public:
  Ref<ParticleSystem> sandParticle;
  Ref<SceneObject> shadow;

  void EmitParticle();
  void ShowShadow();
  void HideShadow();
};

/// A vehicle with a sound of its own.
class SaelSpeederController : public Component {
  ENGINE_TYPE(SaelSpeederController, Component)

 public:
  Ref<AudioSource> audioSource;
};

/// A creature that lands with a spark.
class KlarbillController : public Component {
  ENGINE_TYPE(KlarbillController, Component)

 public:
  Ref<ParticleSystem> spark;
  Ref<SceneObject> shadow;

  void OnLand();
  void LaunchTriggerEvent(int index);

 protected:
  void Awake() override;
};

/// A sprite for a language.
struct LocalizedLogo {
  ENGINE_STRUCT(LocalizedLogo)

  ForceLanguagesEnum language = ForceLanguagesEnum::English;
  Shared<Sprite> sprite;
};

/// Shows the logo of the game's language.
class LocalizedSprite : public Component {
  ENGINE_TYPE(LocalizedSprite, Component)

 public:
  Ref<SpriteRenderer> spriteRenderer;
  std::vector<LocalizedLogo> logosByLocalization;
  LocalizedLogo defaultLogo;

 protected:
  void Start() override;
};

/// Goes back to a scene behind the loading screen, once however often it is pressed.
class BackToGalaxyButton : public Component {
  ENGINE_TYPE(BackToGalaxyButton, Component)

 public:
  std::string scene;
  bool isLoading = false;

  void BackToScene();
};

/// Goes to a map's scene behind the loading screen.
class GotoMap : public Component {
  ENGINE_TYPE(GotoMap, Component)

 public:
  std::string scene;
  std::string map;  ///< The levels list's map that the scene shows; the current one when empty.

  void LoadMap();
};

/// Where a map's chests stand, for the scene's bindings.
class MapChestPositionController : public Component {
  ENGINE_TYPE(MapChestPositionController, Component)

 public:
  std::vector<Ref<Transform>> chestTransformsList;
};

}  // namespace quillmoor
