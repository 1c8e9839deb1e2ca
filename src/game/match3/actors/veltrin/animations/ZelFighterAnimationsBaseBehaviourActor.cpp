/*
 * A fighter alternates between entering and leaving, one change per act, and reacts to graphics
 * thrown at it. Step flips currentState and fires the matching trigger, and the act ends when the
 * callback for that same state arrives. Hits and evasions come from the static event of the
 * graphic thrower, independent of acts. A small listener passes four callbacks on to the fighter.
 */
#include "game/match3/actors/veltrin/animations/ZelFighterAnimationsBaseBehaviourActor.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "game/match3/actors/veltrin/VeltrinBaseBehaviour.h"
#include "game/match3/actors/veltrin/actors/ThrowFakeTileAtBaseBehaviourActor.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZelFighterAnimationsBaseBehaviourActor) {
  ENGINE_FIELDS(hitPosition, hitParticle, smokeParticle, dieOnHit, evadeAudioEvent, flyAudioEvent,
                hitAudioEvent, shotAudioEvent, destroyAudioEvent, destroyTileAudioEvent,
                explosionLayoutAudioEvent);
  ENGINE_METHODS(OnExitEnded, OnEnterEnded, OnHit, OnDie, HandleOnWin, LaunchExitAnim,
                 LaunchEnterAnim, LaunchHitAnim, LaunchEvadeAnim, LaunchDieAnim);
}
ENGINE_DESCRIBE(ZelFighterEventListener) {
  ENGINE_FIELDS(animationBaseActor);
  ENGINE_METHODS(OnExitEnded, OnEnterEnded, OnHit, OnDie);
}

void ZelFighterAnimationsBaseBehaviourActor::InitComponent(
    Shared<AbstractCharacterSerializer> record, int boardNumber) {
  AnimationBaseBehaviourActor::InitComponent(record, boardNumber);
  // Removing first keeps a second InitComponent from subscribing twice, which would answer one
  // throw with two reactions.
  ThrowGraphicAtCharacterBaseBehaviourActor::OnGraphicEndedMoving.RemoveAll(this);
  ThrowGraphicAtCharacterBaseBehaviourActor::OnGraphicEndedMoving.Add(
      this, &ZelFighterAnimationsBaseBehaviourActor::HandleOnGraphicEndedMoving);
  // Fighters at even positions use the alternative flag: 0 and 2 set it, 1 and 3 clear it.
  if (myAnimator && baseBehaviour)
    myAnimator->SetBool("Anim Alt", baseBehaviour->position % 2 == 0);
}

void ZelFighterAnimationsBaseBehaviourActor::OnDestroy() {
  ThrowGraphicAtCharacterBaseBehaviourActor::OnGraphicEndedMoving.RemoveAll(this);
  AnimationBaseBehaviourActor::OnDestroy();
}

Routine ZelFighterAnimationsBaseBehaviourActor::Step() {
  if (currentState == AnimationState::Enter) {
    // The state changes before the trigger fires, because OnExitEnded and OnEnterEnded finish the
    // act only if it matches.
    currentState = AnimationState::Exit;
    LaunchExitAnim();
  } else {
    currentState = AnimationState::Enter;
    LaunchEnterAnim();
  }
  co_return;
}

void ZelFighterAnimationsBaseBehaviourActor::OnExitEnded() {
  // HandleOnWin plays the exit without changing the state, so an exit clip that ends while the
  // state is Enter finishes no act.
  if (currentState == AnimationState::Exit) FinishAction();
}

void ZelFighterAnimationsBaseBehaviourActor::OnEnterEnded() {
  if (currentState == AnimationState::Enter) FinishAction();
}

void ZelFighterAnimationsBaseBehaviourActor::HandleOnGraphicEndedMoving(Ref<SceneObject>,
                                                                        Ref<Transform> target,
                                                                        bool noOffset) {
  // The event is shared, so each fighter hears of throws at others too. The throw concerns this
  // one only if its target is the direct parent of this transform.
  if (!target || target != transform->Parent()) return;
  if (noOffset) {
    LaunchHitAnim();
  } else {
    LaunchEvadeAnim();
  }
}

void ZelFighterAnimationsBaseBehaviourActor::HandleOnWin() { LaunchExitAnim(); }
void ZelFighterAnimationsBaseBehaviourActor::LaunchExitAnim() { FireTrigger("Exit"); }
void ZelFighterAnimationsBaseBehaviourActor::LaunchEnterAnim() { FireTrigger("Enter"); }
void ZelFighterAnimationsBaseBehaviourActor::LaunchEvadeAnim() { FireTrigger("Evade"); }
void ZelFighterAnimationsBaseBehaviourActor::LaunchDieAnim() { FireTrigger("Die"); }

void ZelFighterAnimationsBaseBehaviourActor::LaunchHitAnim() {
  if (dieOnHit) {
    LaunchDieAnim();
  } else {
    FireTrigger("Hit");
  }
}

// Plays the particle system of a prefab at hitPosition. The system may sit below the root of the
// prefab, so only its own object is moved over and the rest is discarded.
void ZelFighterAnimationsBaseBehaviourActor::PlayParticle(Ref<SceneObject> prefab,
                                                          Vec3 localPosition) {
  if (!prefab || !hitPosition) return;
  const auto effect = Instantiate(prefab);
  const auto particles = effect->GetComponentInChildren<ParticleSystem>(Inactive::Include);
  // A prefab without a particle system has nothing to play, so its instance is removed at once.
  if (!particles) {
    Destroy(effect);
    return;
  }
  particles->transform->SetParent(hitPosition, false);
  particles->transform->SetLocalPosition(localPosition);
  particles->sceneObject->SetLayerRecursively(hitPosition->sceneObject->Layer());
  particles->Play();
  // This comes after the system has a new parent, or destroying the root would take it along. If
  // the system sits on the root itself, that object has to stay.
  if (particles->sceneObject != effect) Destroy(effect);
}

// The offset is local to hitPosition: 1 along x and 1.2 down. OnHit only shows the particles; the
// animation is started by LaunchHitAnim.
void ZelFighterAnimationsBaseBehaviourActor::OnHit() { PlayParticle(hitParticle, {1, -1.2f, 0}); }
void ZelFighterAnimationsBaseBehaviourActor::OnDie() { PlayParticle(smokeParticle, {}); }

// The listener's callbacks do nothing while no actor is set.
void ZelFighterEventListener::OnExitEnded() {
  if (animationBaseActor) animationBaseActor->OnExitEnded();
}
void ZelFighterEventListener::OnEnterEnded() {
  if (animationBaseActor) animationBaseActor->OnEnterEnded();
}
void ZelFighterEventListener::OnHit() {
  if (animationBaseActor) animationBaseActor->OnHit();
}
void ZelFighterEventListener::OnDie() {
  if (animationBaseActor) animationBaseActor->OnDie();
}

}  // namespace quillmoor
