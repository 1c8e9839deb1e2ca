/*
 * Brings the trash compactor's scenery to life: steam and sparks, an animated press keeper, a
 * colour-cycling lamp and a render queue setter. The components don't call one another; they react
 * to static game events, to the game's flow or to the frame. The keeper is the one that can hold
 * up play: it registers its entry to run before the objective panel, and each entry it begins must
 * be reported as finished exactly once.
 */
#include "game/match3/legacy/compactor/CompactorProps.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/legacy/compactor/TrashCompactorBoardController.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(SteamParticlesController) {
  ENGINE_FIELDS(SteamParticleEmisors, trashParticleEmisors, leftSparksParticleEmisors,
                rightSparksParticleEmisors, sparksParticleEmisor, maximumDelayForSparks);
  ENGINE_METHODS(LaunchParticles);
}

ENGINE_DESCRIBE(TrashCompactorQ7T7Behaviour) {
  ENGINE_FIELDS(myAnimator, myTileColor, q7Idle, q7Operating, secondsBetweenIdleSounds,
                lastTimeIdleSound);
  ENGINE_METHODS(EndDoEnterQ7);
}

ENGINE_DESCRIBE(Q7T7LightController) {
  ENGINE_FIELDS(lightColor, q7Renderer, materialIndex, colorGradient, gradientTime,
                gradientChangeSpeed);
}

ENGINE_DESCRIBE(InvisibilityMaskAssistant) { ENGINE_FIELDS(customRenderQueue); }

namespace {

constexpr float kSparkLifetime = 5;

// Both an empty slot in an emitter list and an object without a particle system are passed over,
// so callers hand over their entries unchecked.
void PlayParticles(const Ref<SceneObject>& emitter) {
  if (!emitter) return;
  if (const auto particles = emitter->GetComponent<ParticleSystem>()) particles->Play();
}

/// Decoration only: it must not move the play's random numbers.
float CosmeticDelay(float most) { return Random::Cosmetic().Range(0.f, std::max(most, 0.f)); }

}  // namespace

// Steam and sparks.

void SteamParticlesController::Awake() {
  // The left and right spark emitters serve only as markers for place and rotation. They are
  // switched off here, and the visible sparks are copies of another object made at their
  // positions.
  for (const auto& list : {leftSparksParticleEmisors, rightSparksParticleEmisors}) {
    for (const auto& emitter : list) {
      if (emitter) emitter->SetActive(false);
    }
  }
}

void SteamParticlesController::Start() {
  TrashCompactorBoardController::OnWallShouldMove.Add(
      this, &SteamParticlesController::HandleOnWallShouldMove);
}

void SteamParticlesController::OnDestroy() {
  TrashCompactorBoardController::OnWallShouldMove.RemoveAll(this);
  StopAllRoutines();
}

void SteamParticlesController::LaunchParticles() {
  // Each emitter draws its own delay, so the bursts don't start together: with a maximum of 0.5
  // each waits between 0 and 0.5 seconds. A negative maximum counts as 0.
  for (const auto& emitter : SteamParticleEmisors)
    StartRoutine(PlayLater(emitter, CosmeticDelay(maximumDelayForSparks)));
  for (const auto& emitter : trashParticleEmisors) PlayParticles(emitter);
  for (const auto& emitter : leftSparksParticleEmisors)
    StartRoutine(SparkLater(emitter, CosmeticDelay(maximumDelayForSparks), false));
  // The index is needed because the second marker on the right is the one whose spark is drawn
  // behind.
  for (std::size_t i = 0; i < rightSparksParticleEmisors.size(); ++i) {
    StartRoutine(
        SparkLater(rightSparksParticleEmisors[i], CosmeticDelay(maximumDelayForSparks), i == 1));
  }
}

Routine SteamParticlesController::PlayLater(Ref<SceneObject> emitter, float delay) {
  co_await Seconds(delay);
  PlayParticles(emitter);
}

Routine SteamParticlesController::SparkLater(Ref<SceneObject> emitter, float delay, bool behind) {
  co_await Seconds(delay);
  // Checked after the wait, since the marker or the spark object may have gone in the meantime.
  if (!emitter || !sparksParticleEmisor) co_return;
  // The copy is placed beside the marker, under the marker's parent. As a child of the marker,
  // which is inactive, it would not be shown.
  const auto spark = Instantiate(sparksParticleEmisor, emitter->transform->Position(),
                                 emitter->transform->Rotation(), emitter->transform->Parent());
  if (!spark) co_return;
  spark->SetActive(true);
  if (behind) {
    // The lower sorting order goes to every renderer of the copy, inactive ones included, so a
    // part that is switched on later is also drawn behind.
    for (const auto& renderer : spark->GetComponentsInChildren<Renderer>(Inactive::Include))
      renderer->sortingOrder = -1;
  }
  PlayParticles(spark);
  // Every launch makes new copies, so each is given a fixed lifetime; without it they would pile
  // up under the marker's parent.
  Destroy(spark, kSparkLifetime);
}

// The press keeper.

void TrashCompactorQ7T7Behaviour::Awake() {
  if (!myAnimator) myAnimator = GetComponent<Animator>();
  const auto game = ZRGame::IsInstanceValid() ? ZRGame::Instance() : nullptr;
  // The flow logic calls DoEnterQ7 before it shows the objective panel. The result tells it
  // whether to wait: true means there is nothing to wait for, false that EndDoEnterQ7 will report
  // the end.
  if (game && game->Logic)
    game->Logic->AddActionBeforeObjectivePanel({this, &TrashCompactorQ7T7Behaviour::DoEnterQ7});
}

void TrashCompactorQ7T7Behaviour::Start() {
  Match3TurnDirector::OnAnyTileDestroyed.Add(
      this, &TrashCompactorQ7T7Behaviour::HandleOnAnyTileDestroyed);
  Match3Logic::OnWinGame.Add(this, &TrashCompactorQ7T7Behaviour::HandleOnWinGame);
  StartRoutine(IdleSounds());
}

void TrashCompactorQ7T7Behaviour::OnDestroy() {
  StopAllRoutines();
  RemoveAll(this, Match3TurnDirector::OnAnyTileDestroyed, Match3Logic::OnWinGame);
  // A keeper that goes in the middle of its entry must not hold the level for ever.
  if (std::exchange(_entering, false)) EndDoEnterQ7();
}

bool TrashCompactorQ7T7Behaviour::DoEnterQ7() {
  // A keeper of a later board is not on the screen yet: its entry would never end.
  if (!myAnimator || !myAnimator->IsActiveAndEnabled()) return true;
  // Set before the trigger, so that from the moment the entry begins, destroying the keeper also
  // releases the panel.
  _entering = true;
  myAnimator->SetTrigger("Enter");
  return false;
}

void TrashCompactorQ7T7Behaviour::EndDoEnterQ7() {
  _entering = false;
  const auto game = ZRGame::IsInstanceValid() ? ZRGame::Instance() : nullptr;
  if (game && game->Logic) game->Logic->FinishOneActionBeforeObjectivePanel();
}

void TrashCompactorQ7T7Behaviour::HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) {
  // Only tiles of the keeper's own colour please it; the event itself is raised for tiles of other
  // colours too.
  if (tile && myAnimator && tile->tileColor == myTileColor) myAnimator->SetTrigger("Happy Hacking");
}

void TrashCompactorQ7T7Behaviour::HandleOnWinGame() {
  if (myAnimator) myAnimator->SetTrigger("Very Happy");
}

Routine TrashCompactorQ7T7Behaviour::IdleSounds() {
  while (true) {
    co_await Seconds(3.5);
    const float now = Time::SinceSceneLoad();
    if (now - lastTimeIdleSound > secondsBetweenIdleSounds) lastTimeIdleSound = now;
  }
}

// The lamp.

void Q7T7LightController::Start() {
  // A sprite carries its colour itself, while other renderers take it from their material. The
  // sprite test comes first because a sprite renderer is a renderer as well and would also pass
  // the second test.
  if (const auto sprite = q7Renderer.As<SpriteRenderer>())
    lightColor = sprite->color;
  else if (q7Renderer)
    lightColor = q7Renderer->OwnMaterial()->GetColor();
}

void Q7T7LightController::Update() {
  gradientTime += Time::DeltaTime() * gradientChangeSpeed;
  // Passing the end restarts the gradient at 0 and drops the excess: 0.98 plus 0.05 gives 0, not
  // 0.03. At a speed of 0.5 one cycle takes about two seconds.
  if (gradientTime >= 1) gradientTime = 0;
  lightColor = colorGradient.Evaluate(gradientTime);
  Apply();
}

void Q7T7LightController::SetColor(Color color) {
  // The colour given here holds until the next Update, which replaces it with the gradient's.
  lightColor = color;
  Apply();
}

void Q7T7LightController::Apply() {
  if (!q7Renderer) return;
  if (const auto sprite = q7Renderer.As<SpriteRenderer>())
    sprite->color = lightColor;
  else
    q7Renderer->OwnMaterial()->SetColor("_Color", lightColor);
}

// Render queue.

void InvisibilityMaskAssistant::Start() {
  for (const auto& renderer : GetComponentsInChildren<Renderer>()) {
    // This runs once, for renderers active and enabled at that moment; one that is enabled later
    // keeps the queue of its material.
    if (renderer->IsActiveAndEnabled()) renderer->OwnMaterial()->renderQueue = customRenderQueue;
  }
}

}  // namespace quillmoor
