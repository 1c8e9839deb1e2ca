/*
 * Small components that bring a map scene to life: timed particles, props whose shader values,
 * speed or rotation change over time, hooks for creatures and vehicles, localized logos and
 * buttons that load scenes. They are largely independent of each other. ParticlesTimer starts and
 * cancels the ParticleSystemTiming objects it holds, and VantaroKestrixController ties the path
 * camera to the level path, landing its ship when the camera stops and later opening a level.
 */
#include "game/map/props/MapProps.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Enum.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/map/MapController.h"
#include "game/map/buttons/AbstractLevelButton.h"
#include "game/map/camera/MovePathCameraBehaviour.h"
#include "game/map/path/AbstractPathDrawer.h"
#include "game/match3/config/BlackBoard.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/hud/layout/actors/GlowLooper.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/screens/localization/LanguageConfig.h"

namespace quillmoor {

ENGINE_DESCRIBE(ParticleSystemTiming) {
  ENGINE_FIELDS(particle, firstEmission, emissionRate, emitOnce);
  ENGINE_METHODS(ProgramEmit, CancelEmit, Play);
}
ENGINE_DESCRIBE(ParticlesTimer) { ENGINE_FIELDS(particlesTiming); }
ENGINE_DESCRIBE(ProjectorBeamController) {
  ENGINE_FIELDS(myAnimator, speedCurve, maxDeltaSensibility, maxAnimatorSpeed, lerpPower,
                followedTransform);
  ENGINE_METHODS(UpdateSpeed);
}
ENGINE_DESCRIBE(ShaderGlicthController) {
  ENGINE_FIELDS(skinnedMeshRenderer, multiplicador, velocity, fresnel, distance, fadeDistance,
                fallOff);
}
ENGINE_DESCRIBE(EngineController) { ENGINE_FIELDS(meshRenderer, materialIndex, intensity); }
ENGINE_DESCRIBE(PlanetRotation) {
  ENGINE_FIELDS(xAsis, yAsis, zAsis, rotationSpeedX, rotationSpeedY, rotationSpeedZ,
                targetRotation);
}
ENGINE_DESCRIBE(PlanetsAnimationController) {
  ENGINE_FIELDS(myAnimator);
  ENGINE_METHODS(Animate);
}
ENGINE_DESCRIBE(VantaroKestrixController) {
  ENGINE_FIELDS(ship, sandParticle, glowLooper, levelIndex);
  ENGINE_METHODS(PlayParticle, StopParticle, StartEngine, Disable, OpenLevelScreen);
}
ENGINE_DESCRIBE(VornwyrmWormController) {
  ENGINE_FIELDS(sandParticle, shadow);
  ENGINE_METHODS(EmitParticle, ShowShadow, HideShadow);
}
ENGINE_DESCRIBE(SaelSpeederController) { ENGINE_FIELDS(audioSource); }
ENGINE_DESCRIBE(KlarbillController) {
  ENGINE_FIELDS(spark, shadow);
  ENGINE_METHODS(OnLand, LaunchTriggerEvent);
}
ENGINE_DESCRIBE(LocalizedLogo) { ENGINE_FIELDS(language, sprite); }
ENGINE_DESCRIBE(LocalizedSprite) {
  ENGINE_FIELDS(spriteRenderer, logosByLocalization, defaultLogo);
}
ENGINE_DESCRIBE(BackToGalaxyButton) {
  ENGINE_FIELDS(scene);
  ENGINE_METHODS(BackToScene);
}
ENGINE_DESCRIBE(GotoMap) {
  ENGINE_FIELDS(scene, map);
  ENGINE_METHODS(LoadMap);
}
ENGINE_DESCRIBE(MapChestPositionController) { ENGINE_FIELDS(chestTransformsList); }

// --- Particle timings ---

void ParticleSystemTiming::Play() {
  if (particle) particle->Play();
}

// The emissionRate is passed as the repeat interval, not as a frequency: a firstEmission of 2 and
// an emissionRate of 5 play at 2, 7, 12 and so on.
void ParticleSystemTiming::ProgramEmit() {
  if (emitOnce) {
    KelvaneUtils::Invoke(this, {this, &ParticleSystemTiming::Play}, firstEmission);
  } else {
    KelvaneUtils::InvokeRepeating(this, {this, &ParticleSystemTiming::Play}, firstEmission,
                                  emissionRate);
  }
}

void ParticleSystemTiming::CancelEmit() {
  // At shutdown the KelvaneUtils instance may already be gone, so it is checked first. The object
  // and method must be the same pair that ProgramEmit scheduled.
  if (KelvaneUtils::IsInstanceValid())
    KelvaneUtils::CancelInvoke(this, {this, &ParticleSystemTiming::Play});
}

void ParticlesTimer::Start() {
  // A list set in the scene takes precedence; the children are searched only if it is empty. The
  // result is stored so that OnDestroy cancels the same timings that were started.
  if (particlesTiming.empty()) particlesTiming = GetComponentsInChildren<ParticleSystemTiming>();
  for (const auto& timing : particlesTiming)
    if (timing) timing->ProgramEmit();
}

void ParticlesTimer::OnDestroy() {
  for (const auto& timing : particlesTiming)
    if (timing) timing->CancelEmit();
}

// --- Props that move or glow ---

void ProjectorBeamController::Update() {
  // When there is nothing to follow, followedPosition keeps its last value.
  if (followedTransform) followedPosition = followedTransform->Position();
}

void ProjectorBeamController::UpdateSpeed(float diff) {
  if (!myAnimator) return;
  // The difference is scaled before the curve is read: with maxDeltaSensibility 10, a diff of 5
  // reads the curve at 0.5, and a result of 0.5 with maxAnimatorSpeed 2 gives a target of 1.
  const float target = speedCurve.Evaluate(diff / maxDeltaSensibility) * maxAnimatorSpeed;
  // Moves a fraction of the remaining gap per call. With lerpPower 5 and a frame of 0.02 that is a
  // tenth; the clamp keeps a long frame from overshooting the target.
  myAnimator->speed += (target - myAnimator->speed) * Clamp(lerpPower * Time::DeltaTime(), 0, 1);
}

void ShaderGlicthController::Awake() {
  // Without a renderer the list stays empty and Update has nothing to write.
  if (skinnedMeshRenderer) _materials = {skinnedMeshRenderer->OwnMaterial()};
}

void ShaderGlicthController::Update() {
  // The values are written again each frame, so a change to a field shows without further calls.
  for (const auto& material : _materials) {
    material->SetFloat("_Multiplicador", multiplicador);
    material->SetFloat("_Velocity", velocity);
    material->SetFloat("_Fresnel", fresnel);
    material->SetFloat("_Distance", distance);
    material->SetFloat("_FadeDistance", fadeDistance);
    material->SetFloat("_FallOff", fallOff);
  }
}

// A renderer here has one material, whatever the index asks for.
void EngineController::Start() {
  // The colour is read once at the start; Update then reuses its red, green and blue and replaces
  // the alpha.
  if (meshRenderer) _color = meshRenderer->OwnMaterial()->GetColor("_Color");
}

void EngineController::Update() {
  if (!meshRenderer) return;
  const Shared<Material> material = meshRenderer->OwnMaterial();
  material->SetFloat("_Intensity", intensity);
  // Alpha is clamped while _Intensity is not: an intensity of 1.5 is written as 1.5 there but as 1
  // here.
  material->SetColor("_Color", {_color.r, _color.g, _color.b, Clamp(intensity, 0, 1)});
}

void PlanetRotation::Update() {
  const Vec3 angles = transform->LocalEulerAngles();
  const float dt = Time::DeltaTime();
  const auto turn = [dt](bool on, float angle, float speed) {
    // Wrapping before the step keeps the angle from growing without end: 359 at speed 30 over 0.1
    // becomes 362, which counts as 2 in the next frame. An axis that is switched off is set to 0
    // rather than left at its angle.
    return on ? Repeat(angle, 360) + speed * dt : 0.f;
  };
  transform->SetLocalEulerAngles({turn(xAsis, angles.x, rotationSpeedX),
                                  turn(yAsis, angles.y, rotationSpeedY),
                                  turn(zAsis, angles.z, rotationSpeedZ)});
}

void PlanetsAnimationController::Animate(std::string planet) {
  // The argument is used directly as the trigger's name, so it must match one in the animator.
  if (myAnimator) myAnimator->SetTrigger(planet);
}

// --- Creatures and vehicles ---

void VantaroKestrixController::Awake() {
  // The event belongs to the camera class, not to one camera, so OnDestroy has to take this object
  // off it again.
  MovePathCameraBehaviour::OnAutoMovingEnded.Add(this,
                                                 &VantaroKestrixController::OnAutoMovingEnded);
}

void VantaroKestrixController::OnDestroy() {
  MovePathCameraBehaviour::OnAutoMovingEnded.RemoveAll(this);
}

// The flag is ignored: the ship lands whichever value the camera reports.
void VantaroKestrixController::OnAutoMovingEnded(bool) {
  if (ship) ship->SetTrigger("Land");
}

void VantaroKestrixController::PlayParticle() {
  if (sandParticle) sandParticle->Play();
}
void VantaroKestrixController::StopParticle() {
  if (sandParticle) sandParticle->Stop();
}

void VantaroKestrixController::StartEngine() {
  if (!glowLooper) return;
  // The renderer may be switched off until the engine starts, so it is enabled before the glow is
  // set up.
  if (const auto renderer = glowLooper->GetComponent<Renderer>()) renderer->SetEnabled(true);
  glowLooper->InitComponent();
}

void VantaroKestrixController::Disable() {
  // Switches off the ship's object, which need not be the one this component sits on.
  if (ship) ship->sceneObject->SetActive(false);
}

void VantaroKestrixController::OpenLevelScreen() {
  const Ref<MapController> map = MapController::Find();
  if (!map || !map->pathDrawer) return;
  // The levelIndex is zero-based, so 4 opens level 5. Without a map, a path or a matching button
  // nothing happens.
  const auto button = map->pathDrawer->GetAbstractLevelButtonFromLevelIndex(levelIndex);
  if (!button) return;
  // Unlocking must come before the animation, because the reached stretch is picked by isUnlocked
  // and would otherwise miss this node. The level screen then opens without waiting for the line
  // to finish.
  button->SetIsUnlocked(true);
  map->pathDrawer->StartPathLineAnimation();
  button->OpenButtonLevelInfo();
}

void VornwyrmWormController::EmitParticle() {
  if (sandParticle) sandParticle->Play();
}
void VornwyrmWormController::ShowShadow() {
  if (shadow) shadow->SetActive(true);
}
void VornwyrmWormController::HideShadow() {
  if (shadow) shadow->SetActive(false);
}

void KlarbillController::Awake() {
  // The shadow stays hidden until OnLand shows it.
  if (shadow) shadow->SetActive(false);
}
void KlarbillController::OnLand() {
  if (shadow) shadow->SetActive(true);
}
void KlarbillController::LaunchTriggerEvent(int index) {
  // Index 0 plays the spark; other values do nothing.
  if (index == 0 && spark) spark->Play();
}

// --- Logos and scene buttons ---

void LocalizedSprite::Start() {
  if (!spriteRenderer) return;
  // Languages are compared by their enum names, so a logo matches when both names are spelled
  // alike. The first match wins, and defaultLogo is used when there is none.
  const std::string language = EnumName(DeviceLanguage());
  for (const LocalizedLogo& logo : logosByLocalization)
    if (EnumName(logo.language) == language) {
      spriteRenderer->sprite = logo.sprite;
      return;
    }
  spriteRenderer->sprite = defaultLogo.sprite;
}

void BackToGalaxyButton::BackToScene() {
  // The flag is not reset here, so further presses on this button do not start a second load.
  if (isLoading) return;
  LoadingScreen::PushLoadingScreen()->LoadScene(scene, true);
  isLoading = true;
}

void GotoMap::LoadMap() {
  // The map is chosen before loading begins, so the new scene can already read it. An empty name
  // keeps the current map.
  if (!map.empty()) BlackBoard::Instance()->SetCurrentMap(map);
  LoadingScreen::PushLoadingScreen()->LoadScene(scene, true);
}

}  // namespace quillmoor
