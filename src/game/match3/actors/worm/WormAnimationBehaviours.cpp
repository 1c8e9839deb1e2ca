/*
 * Plays the worm's and the robot's animations around the tunnelling act, as routines that wait
 * across frames. An act starts in LogicChain, which holds further turns, hides the worm and
 * reports the action finished after a fixed delay. DoActionAfterBehaviour then moves the hidden
 * worm to its new spot, shows it and releases the hold, so it has to follow the act. hasLost is
 * shared by the lose handlers and LogicChain, and keeps a new act waiting while a loss is
 * undecided. The robot's class replaces the act and win routines but reuses the hiding, placing
 * and showing.
 */
#include "game/match3/actors/worm/WormAnimationBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "game/match3/actors/controllers/AbstractActionController.h"
#include "game/match3/actors/worm/TunnelThroughBoardBehaviour.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/counters/UICounterPanel.h"

namespace quillmoor {

ENGINE_DESCRIBE(VornwyrmAloneAnimationBehaviour) {
  ENGINE_FIELDS(vornwyrmObject, wormHideAndShowDelay, upPositionOffsetMultiplier,
                downPositionOffsetMultiplier, sandPopOutParticlesPrefab, wormStopLoopAudioEvent);
  ENGINE_METHODS(SpawnSandPopParticles, HideVornwyrm, ShowVornwyrm, HideVornwyrmOnWin,
                 StopWormLoop);
}
ENGINE_DESCRIBE(KT5ScaresVornwyrmWormAnimationBehaviour) {
  ENGINE_FIELDS(kt5Object, kt5Graphics, KT5StopDistanceFromWorm, kt5RunLoopStopAudioEvent);
  ENGINE_METHODS(OnExitKT5AnimatorState, StopKT5RunLoop, OnRunToIdle);
}

namespace {

/// The camera that shows the worm: the board's when it lives under a board.
Ref<Camera> WormCamera() {
  // The result can still be null, so SetVornwyrmPosition polls this each frame before it places
  // the worm.
  if (Match3Manager::IsInstanceValid() && Match3Manager::Instance()->gameCamera)
    return Match3Manager::Instance()->gameCamera;
  return ZRGame::CurrentWorldCamera();
}

}  // namespace

// The worm alone.

void VornwyrmAloneAnimationBehaviour::Awake() {
  AbstractAnimationBehaviour::Awake();
  if (!vornwyrmAnimator && vornwyrmObject)
    vornwyrmAnimator = vornwyrmObject->GetComponent<Animator>();
  hasLost = false;
  Match3Logic::OnFreeFallStateEnter.Add(
      this, &VornwyrmAloneAnimationBehaviour::HandleOnFreeFallStateEnter);
  Match3Logic::OnLoseGame.Add(this, &VornwyrmAloneAnimationBehaviour::HandleOnLoseGame);
  Match3Logic::OnLoseConditionReachedSolved.Add(
      this, &VornwyrmAloneAnimationBehaviour::HandleOnLoseConditionReachedSolved);
}

void VornwyrmAloneAnimationBehaviour::OnDestroy() {
  // Undoes the three subscriptions made in Awake, so that these events no longer call into a
  // destroyed object.
  RemoveAll(this, Match3Logic::OnFreeFallStateEnter, Match3Logic::OnLoseGame,
            Match3Logic::OnLoseConditionReachedSolved);
  StopAllRoutines();
}

Ref<TunnelThroughBoardBehaviour> VornwyrmAloneAnimationBehaviour::Tunnel() const {
  return GetComponent<TunnelThroughBoardBehaviour>();
}

void VornwyrmAloneAnimationBehaviour::InitComponent() { StartRoutine(SetVornwyrmPosition()); }

// The handle is kept so that HandleOnLoseConditionReachedSolved can stop an act still waiting on
// hasLost.
void VornwyrmAloneAnimationBehaviour::DoAnimationAction() { _act = StartRoutine(LogicChain()); }

void VornwyrmAloneAnimationBehaviour::DoActionAfterBehaviour() {
  StartRoutine(DelayedShowVornwyrm());
}

void VornwyrmAloneAnimationBehaviour::SpawnSandPopParticles() {
  if (!sandPopOutParticlesPrefab || !vornwyrmObject) return;
  const auto sand = Instantiate(sandPopOutParticlesPrefab, vornwyrmObject->transform);
  sand->transform->SetLocalPosition(Vec3(0));
  engine::Destroy(sand, 5);
}

// Without an animator the trigger is skipped, but HideRoutine still waits and finishes the action.
void VornwyrmAloneAnimationBehaviour::HideVornwyrm() {
  if (vornwyrmAnimator) vornwyrmAnimator->SetTrigger("Hide");
}
void VornwyrmAloneAnimationBehaviour::ShowVornwyrm() {
  if (vornwyrmAnimator) vornwyrmAnimator->SetTrigger("Show");
}
void VornwyrmAloneAnimationBehaviour::HideVornwyrmOnWin() {
  if (vornwyrmAnimator) vornwyrmAnimator->SetTrigger("Win");
}

Routine VornwyrmAloneAnimationBehaviour::SetVornwyrmPosition() {
  while (!WormCamera()) co_await NextFrame();
  const auto tunnel = Tunnel();
  const auto pop = tunnel ? tunnel->toPopWormTransform : nullptr;
  if (vornwyrmObject && pop) {
    const auto camera = WormCamera();
    const Vec3 target = pop->Position();
    Vec3 direction = target - camera->transform->Position();
    // Normalizing a zero-length vector would divide by zero, so a spot right at the camera gives a
    // zero direction instead.
    direction = glm::length(direction) <= 0.00001f ? Vec3(0) : glm::normalize(direction);
    const auto hit = Physics::Raycast(Ray{camera->transform->Position(), direction}, kInfinity,
                                      LayerMask::Of({"Foreground"}));
    // The worm goes where the sight line to its spot meets the Foreground layer. With the camera
    // at (0,0,-10), the spot at the origin and a surface at z = -2, it lands on (0,0,-2); with no
    // hit it takes the spot itself.
    vornwyrmObject->transform->SetPosition(hit ? hit->point : target);
  }
  // Set even when the worm or its spot is missing and nothing was moved.
  wormIsInitialized = true;
  co_await NextFrame();
}

Routine VornwyrmAloneAnimationBehaviour::HideRoutine() {
  HideVornwyrm();
  // The wait isn't tied to the clip, so a hide clip longer than this delay is still playing when
  // the action finishes.
  co_await Seconds(wormHideAndShowDelay);
  FinishAction();
}

Routine VornwyrmAloneAnimationBehaviour::LogicChain() {
  while (hasLost) co_await NextFrame();
  if (baseBehaviour) baseBehaviour->HoldTurns(true);
  co_await HideRoutine();
}

Routine VornwyrmAloneAnimationBehaviour::DelayedShowVornwyrm() {
  // Placing comes first, so the worm is moved before its show trigger is set; turns are released
  // last.
  co_await SetVornwyrmPosition();
  ShowVornwyrm();
  if (baseBehaviour) baseBehaviour->HoldTurns(false);
}

void VornwyrmAloneAnimationBehaviour::HandleOnFreeFallStateEnter() {
  StartRoutine(WinLogicChain());
}

Routine VornwyrmAloneAnimationBehaviour::WinLogicChain() {
  if (baseBehaviour) {
    if (baseBehaviour->actionController) baseBehaviour->actionController->Disable();
    if (baseBehaviour->uiCounterPanel) baseBehaviour->uiCounterPanel->BlockUIPanel();
  }
  HideVornwyrmOnWin();
  co_await Seconds(wormHideAndShowDelay);
}

void VornwyrmAloneAnimationBehaviour::HandleOnLoseConditionReachedSolved() {
  const auto lose =
      Match3Manager::IsInstanceValid() ? Match3Manager::Instance()->LoseCondition() : nullptr;
  // With 0 units left the act is stopped and hasLost stays true. With 5 left, or with no lose
  // condition found, hasLost is cleared and a waiting LogicChain goes on.
  if (lose && lose->NumberOfUnitsUntilLoseCondition() <= 0) {
    // No moves were bought: the act that waited for them never comes.
    _act.Stop();
    return;
  }
  hasLost = false;
}

// The robot and the worm.

void KT5ScaresVornwyrmWormAnimationBehaviour::Awake() {
  VornwyrmAloneAnimationBehaviour::Awake();
  if (!kt5Animator && kt5Object) kt5Animator = kt5Object->GetComponentInChildren<Animator>();
  lastEnterLeft = false;
}

Routine KT5ScaresVornwyrmWormAnimationBehaviour::LogicChain() {
  while (hasLost) co_await NextFrame();
  if (baseBehaviour) baseBehaviour->HoldTurns(true);
  // Saved now because the worm is moved after the act, while SetKT5TransformOnRun still needs the
  // old spot.
  cachedWormPosBeforeHiding = vornwyrmObject ? vornwyrmObject->transform->Position() : Vec3(0);
  // Has to be copied before enterLeft is worked out anew, since the comparison below chooses the
  // robot's clip.
  lastEnterLeft = enterLeft;
  const auto hide = StartRoutine(HideRoutine());
  const auto camera = WormCamera();
  const float x = camera ? camera->WorldToScreenPoint(cachedWormPosBeforeHiding).x : 0;
  // On a screen 1080 wide, a worm at x = 700 is past 540, so enterLeft is true: the trigger is
  // "RunLeft" if it was false last time, "TurnAndRunLeft" if it was true already. Without a camera
  // x is 0, which gives false.
  enterLeft = x >= Screen::Width() / 2.f;
  if (kt5Animator) {
    if (lastEnterLeft == enterLeft) {
      kt5Animator->SetTrigger(enterLeft ? "TurnAndRunLeft" : "TurnAndRunRight");
    } else {
      kt5Animator->SetTrigger(enterLeft ? "RunLeft" : "RunRight");
    }
  }
  // Hiding runs alongside the robot's clip; waiting for it here keeps the act going until
  // FinishAction has been called.
  co_await hide;
}

void KT5ScaresVornwyrmWormAnimationBehaviour::SetKT5TransformOnRun() {
  if (!kt5Object) return;
  const auto robot = kt5Object->transform;
  // The robot is turned only when the side changes; its pitch and roll are kept.
  if (enterLeft != lastEnterLeft) {
    const Vec3 angles = glm::degrees(glm::eulerAngles(robot->LocalRotation()));
    robot->SetLocalRotation(Quat(glm::radians(Vec3(angles.x, enterLeft ? 135 : 225, angles.z))));
  }
  const Vec3 worm = cachedWormPosBeforeHiding;
  // With the worm at x = 4 and a distance of 3, the robot stops at 1 when enterLeft is set and at
  // 7 otherwise. It keeps its own height and takes the worm's depth.
  const float x = enterLeft ? worm.x - KT5StopDistanceFromWorm : worm.x + KT5StopDistanceFromWorm;
  robot->SetPosition(Vec3(x, robot->Position().y, worm.z));
}

Routine KT5ScaresVornwyrmWormAnimationBehaviour::WinLogicChain() {
  if (baseBehaviour && baseBehaviour->actionController) baseBehaviour->actionController->Disable();
  // Unlike the base version, this looks the panel up in the HUD when none is set and stores it in
  // baseBehaviour for later use.
  if (baseBehaviour && !baseBehaviour->uiCounterPanel && ZRGame::IsInstanceValid()) {
    if (const auto hud = ZRGame::Instance()->UI())
      baseBehaviour->uiCounterPanel = hud->GetComponentInChildren<UICounterPanel>();
  }
  if (baseBehaviour && baseBehaviour->uiCounterPanel) baseBehaviour->uiCounterPanel->BlockUIPanel();
  HideVornwyrmOnWin();
  co_await Seconds(wormHideAndShowDelay);
}

}  // namespace quillmoor
