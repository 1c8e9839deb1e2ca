/*
 * A shared base waits for a stable board and then runs the Step of the concrete character, which
 * usually fires an animator trigger. The act stays open until FinishAction is called, either from
 * a callback method such as OnEndLaunch or from a timer inside Step. Some characters also react
 * outside their acts, to cleared connection tiles or to a win, and those reactions go through the
 * same FireTrigger.
 */
#include "game/match3/actors/veltrin/animations/AnimationBaseBehaviourActor.h"

#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "game/match3/obstacles/connections/ConnectionTiles.h"

namespace quillmoor {

ENGINE_DESCRIBE(AnimationBaseBehaviourActor) { ENGINE_FIELDS(myAnimator); }
ENGINE_DESCRIBE(VantaroKestrixAnimationsBaseBehaviourActor) {
  ENGINE_FIELDS(upsideDownAudioEvent, shotAudioEvent);
  ENGINE_METHODS(OnDoShot, LaunchShootAnim);
}
ENGINE_DESCRIBE(CaptainMauvrenCoinsAnimationsBaseBehaviourActor1) {
  ENGINE_FIELDS(launchTrigger, pickTrigger, dummyCollectPos, pickEffectPrefrab, reactionWaitTime);
  ENGINE_METHODS(OnEndLaunch);
}
ENGINE_DESCRIBE(BolgrumDrinkAnimationsBaseBehaviourActor) {
  ENGINE_FIELDS(launchTrigger, dummyCollectPos, pickEffectPrefrab, reactionWaitTime);
  ENGINE_METHODS(OnEndLaunch);
}
ENGINE_DESCRIBE(GribbetAnimationsBaseBehaviourActor) {
  ENGINE_FIELDS(netObject, launchDelay, stepAudioEvent, loopDelay);
  ENGINE_METHODS(OnStartLaunch, OnEndLaunch, StartWalkSound, StopWalkSound, HandleOnWin);
}
ENGINE_DESCRIBE(VendrikAnimationsBaseBehaviourActor) {
  ENGINE_FIELDS(animationTimeToNextBehavior);
  ENGINE_METHODS(OnThrowingTile, LaunchThrowTilesAnimation);
}

void AnimationBaseBehaviourActor::DoAction() { StartAct(StepAfterStableBoard()); }

Routine AnimationBaseBehaviourActor::StepAfterStableBoard() {
  co_await WaitForStableBoardIfNeeded();
  // Step is awaited only after the board is still, so the timers inside it do not include that
  // wait.
  co_await Step();
}

// A missing animator or an empty name is ignored. A step that ends by timer still finishes then.
void AnimationBaseBehaviourActor::FireTrigger(const std::string& trigger) {
  if (myAnimator && !trigger.empty()) myAnimator->SetTrigger(trigger);
}

// The gunner.

Routine VantaroKestrixAnimationsBaseBehaviourActor::Step() {
  LaunchShootAnim();
  co_return;
}

// The captain.

void CaptainMauvrenCoinsAnimationsBaseBehaviourActor1::Awake() {
  AnimationBaseBehaviourActor::Awake();
  ZRConnectionTile::OnDestroyed.Add(
      this, [this](Ref<ZRConnectionTile> tile) { HandleOnConnectionTileDestroyed(tile); });
}

void CaptainMauvrenCoinsAnimationsBaseBehaviourActor1::OnDestroy() {
  // The event belongs to the tile class and outlives this object, so the handler must be removed
  // here.
  ZRConnectionTile::OnDestroyed.RemoveAll(this);
  AnimationBaseBehaviourActor::OnDestroy();
}

Routine CaptainMauvrenCoinsAnimationsBaseBehaviourActor1::Step() {
  FireTrigger(launchTrigger);
  co_return;
}

void CaptainMauvrenCoinsAnimationsBaseBehaviourActor1::HandleOnConnectionTileDestroyed(
    Ref<AbstractTile>) {
  const float now = Time::SinceSceneLoad();
  // Despite its name, timeSinceLastReaction holds the moment of the last reaction. With a wait of
  // 2 seconds, a reaction at 5.0 mutes a tile destroyed at 6.5 and lets one at 7.1 through. As it
  // starts at 0, the first 2 seconds of the scene are muted too.
  if (now <= timeSinceLastReaction + reactionWaitTime) return;
  FireTrigger(pickTrigger);
  timeSinceLastReaction = now;
}

// The drinker.

Routine BolgrumDrinkAnimationsBaseBehaviourActor::Step() {
  // Each step may finish once, so the flag starts clear every act.
  isFinishedActionCalled = false;
  FireTrigger(launchTrigger);
  co_await Seconds(1.2f);
  // A clip that ends at 0.9 seconds finishes the act through OnEndLaunch and sets the flag, so
  // nothing happens here at 1.2. A clip that ends at 1.5 finds the flag already set.
  if (!isFinishedActionCalled) {
    FinishAction();
    isFinishedActionCalled = true;
  }
}

void BolgrumDrinkAnimationsBaseBehaviourActor::OnEndLaunch() {
  if (isFinishedActionCalled) return;
  FinishAction();
  isFinishedActionCalled = true;
}

// The walker with the net.

Routine GribbetAnimationsBaseBehaviourActor::Step() { co_return; }

void GribbetAnimationsBaseBehaviourActor::OnStartLaunch() {
  if (onWin && netObject) netObject->SetActive(true);
}

void GribbetAnimationsBaseBehaviourActor::OnEndLaunch() {
  if (!onWin) FinishAction();
}

void GribbetAnimationsBaseBehaviourActor::HandleOnWin() {
  // The flag is set before the delayed launch because the same two launch callbacks read it: from
  // now on the start shows the net, and the end no longer finishes an act.
  onWin = true;
  StartRoutine(LaunchNet());
}

Routine GribbetAnimationsBaseBehaviourActor::LaunchNet() {
  co_await Seconds(launchDelay);
  FireTrigger("Launch");
}

void GribbetAnimationsBaseBehaviourActor::StartWalkSound() {
  isWalking = true;
  // Stopping the old routine first keeps repeated starts from running two loops side by side.
  _walking.Stop();
  _walking = StartRoutine(WalkLoop());
}

void GribbetAnimationsBaseBehaviourActor::StopWalkSound() {
  isWalking = false;
  _walking.Stop();
}

// The lower bound of one fixed step keeps a loopDelay of 0, the default, from becoming a wait of
// no length.
Routine GribbetAnimationsBaseBehaviourActor::WalkLoop() {
  // The steps make no sound of their own; the loop only keeps the walk's rhythm.
  while (isWalking) co_await Seconds(std::max(loopDelay, Time::kFixedStep));
}

// The tile thrower.

Routine VendrikAnimationsBaseBehaviourActor::Step() {
  FireTrigger("Action");
  co_await Seconds(animationTimeToNextBehavior);
  FinishAction();
}

// Runs the step directly, without the wait for a stable board, and it still calls FinishAction at
// the end.
void VendrikAnimationsBaseBehaviourActor::LaunchThrowTilesAnimation() { StartRoutine(Step()); }

}  // namespace quillmoor
