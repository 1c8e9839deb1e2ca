/*
 * Tells a level's story as a state machine of three acts, built once four character loaders have
 * delivered. Each end of a board moves the story on until the last act, while destroyed pieces set
 * off worm scenes that depend on the current act. Animation counters and a ten second gap, shared
 * by those scenes, keep them apart. Beside the story stand a ship that answers destroyed tiles and
 * the win, and a relay that passes a character's calls to the objects above it.
 */
#include "game/ui/hud/layout/scenes/DunmereLevel0FSM.h"

#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/startup/states/FSM.h"
#include "game/ui/hud/layout/AbstractIdleActorController.h"
#include "game/ui/hud/layout/ActorLoader.h"
#include "game/ui/hud/layout/scenery/SpeedChangerRunnerLevelsController.h"
#include "game/ui/hud/layout/scenery/TerrainMoverController.h"

namespace quillmoor {

ENGINE_DESCRIBE(DunmereLevel0FSM) {
  ENGINE_FIELDS(worm1Loader, worm2Loader, kt5ActorLoader, kezActorLoader, dawnAnimator,
                terrainMover, speedChanger, dawnTransition1, dawnTransition2, actorUpTrigger,
                actorScareLeftTrigger, actorScareRightTrigger, actorAttackTrigger, actorWinTrigger);
  ENGINE_METHODS(HandleOnEndBoard, HandleOnDirectionalDestroyed, HandleOnBombDestroyed, HandleOnWin,
                 OnWormAnimationStarted, OnWormAnimationEnded, OnGizmetAnimationStarted,
                 OnGizmetAnimationEnded, LeaveKezBehind, Walk, Stop);
}
ENGINE_DESCRIBE(DunmereLevel0FSM::Act) {}
ENGINE_DESCRIBE(DunmereVantaroKestrixChaseBehaviour) {
  ENGINE_FIELDS(myAnimator, tileColor, secondsBetweenIdleSounds);
  ENGINE_METHODS(DoEnter, EndDoEnter);
}
ENGINE_DESCRIBE(LayoutSceneRelay) { ENGINE_METHODS(Tell); }

namespace {

void Play(Ref<AbstractIdleActorController> actor, const std::string& trigger) {
  if (actor && actor->myAnimator && !trigger.empty()) actor->myAnimator->SetTrigger(trigger);
}

void Show(Ref<AbstractIdleActorController> actor, bool shown) {
  if (actor) actor->sceneObject->SetActive(shown);
}

}  // namespace

// The base runs first. Either callback may be empty, as when an act is made with a null exit,
// hence the test before the call.
void DunmereLevel0FSM::Act::Enter(const ValueMap& parameters) {
  FSMState::Enter(parameters);
  if (_enter) _enter();
}

void DunmereLevel0FSM::Act::Exit(Shared<FSMState> nextState) {
  FSMState::Exit(nextState);
  if (_exit) _exit();
}

// The index i ties a loader to its controller, so the order here must match the fields array in
// HandleOnLoaded. An unset loader is skipped but keeps its number.
void DunmereLevel0FSM::Awake() {
  const Ref<ActorLoader> loaders[] = {worm1Loader, worm2Loader, kt5ActorLoader, kezActorLoader};
  for (int i = 0; i < 4; ++i) {
    if (!loaders[i]) continue;
    loaders[i]->OnLoadedActor.Add(this,
                                  [this, i](Ref<SceneObject> actor) { HandleOnLoaded(i, actor); });
  }
}

void DunmereLevel0FSM::OnDestroy() {
  for (const auto& loader : {worm1Loader, worm2Loader, kt5ActorLoader, kezActorLoader}) {
    if (loader) loader->OnLoadedActor.RemoveAll(this);
  }
}

// Stores the controller under the loader's index, then builds the machine when the last of the
// four has loaded. While a loader is unset or still loading there is no fsm, and the board and
// tile handlers do nothing.
void DunmereLevel0FSM::HandleOnLoaded(int loader, Ref<SceneObject> actor) {
  const auto controller =
      actor ? actor->GetComponentInChildren<AbstractIdleActorController>(Inactive::Include)
            : nullptr;
  Ref<AbstractIdleActorController>* fields[] = {&worm1Controller, &worm2Controller,
                                                &kt5ActorController, &kezActorController};
  *fields[loader] = controller;
  for (const auto& each : {worm1Loader, worm2Loader, kt5ActorLoader, kezActorLoader}) {
    if (!each || !each->Loaded()) return;
  }
  // A character that loads again only replaces its controller. The acts read the controllers when
  // they run, so they pick up the new one and the story does not restart.
  if (fsm) return;
  kezKT5State = MakeShared<Act>(
      [this] {
        Play(kt5ActorController, "Enter");
        Play(kezActorController, "Enter");
        Show(worm1Controller, false);
        Show(worm2Controller, false);
      },
      [this] {
        Play(kt5ActorController, "Exit");
        Play(kezActorController, "Exit");
      });
  kt5WormScaresState = MakeShared<Act>(
      [this] {
        if (dawnAnimator) dawnAnimator->SetTrigger(dawnTransition1);
      },
      nullptr);
  kt5WormAttacksState = MakeShared<Act>(
      [this] {
        if (dawnAnimator) dawnAnimator->SetTrigger(dawnTransition2);
      },
      nullptr);
  fsm = FSM::CreateFSM(this);
  fsm->fsmName = "Dunmere Level0 FSM";
  fsm->AddFSMState({kezKT5State, kt5WormScaresState, kt5WormAttacksState});
  fsm->ChangeState(kezKT5State);
}

// Two calls lead from the first act to the third; once there, further calls change nothing.
void DunmereLevel0FSM::HandleOnEndBoard() {
  if (!fsm) return;
  const auto current = fsm->GetCurrentState();
  if (current == kezKT5State) {
    fsm->ChangeState(kt5WormScaresState);
  } else if (current == kt5WormScaresState) {
    fsm->ChangeState(kt5WormAttacksState);
  }
}

// lastTimeWorm starts at 0, so no worm shows in the scene's first ten seconds. After a show at 25
// seconds the next must come later than 35, with no counted animation still running.
bool DunmereLevel0FSM::CanShowWorm() const {
  return Time::SinceSceneLoad() - lastTimeWorm > 10 && wormOccupied <= 0 && gizmetOccupied <= 0;
}

void DunmereLevel0FSM::ShowWorms() {
  Show(worm1Controller, true);
  Show(worm2Controller, true);
}

// The sides alternate: actionFlag starts true, so worm 2 scares with the left triggers first, then
// worm 1 with the right ones. The worms are made active before their triggers are set.
void DunmereLevel0FSM::ShowWorm() {
  ShowWorms();
  if (actionFlag) {
    Play(worm2Controller, actorUpTrigger);
    Play(worm2Controller, actorScareLeftTrigger);
    Play(kt5ActorController, actorScareLeftTrigger);
  } else {
    Play(worm1Controller, actorUpTrigger);
    Play(worm1Controller, actorScareRightTrigger);
    Play(kt5ActorController, actorScareRightTrigger);
  }
  actionFlag = !actionFlag;
}

// Answers only in the second act and only to tile types 3 and 4. A piece that goes while
// CanShowWorm refuses is dropped, not queued.
void DunmereLevel0FSM::HandleOnDirectionalDestroyed(Ref<AbstractTile> tile) {
  if (!fsm || fsm->GetCurrentState() != kt5WormScaresState) return;
  if (!tile || (tile->tileType != 3 && tile->tileType != 4) || !CanShowWorm()) return;
  ShowWorm();
  lastTimeWorm = Time::SinceSceneLoad();
}

// The third act's counterpart, for tile type 1. It shares lastTimeWorm with the scares, so a late
// scare also holds back the first attack.
void DunmereLevel0FSM::HandleOnBombDestroyed(Ref<AbstractTile> tile) {
  if (!fsm || fsm->GetCurrentState() != kt5WormAttacksState) return;
  if (!tile || tile->tileType != 1 || !CanShowWorm()) return;
  ShowWorms();
  Play(worm2Controller, actorAttackTrigger);
  Play(kt5ActorController, actorAttackTrigger);
  lastTimeWorm = Time::SinceSceneLoad();
}

void DunmereLevel0FSM::HandleOnWin() {
  if (fsm && fsm->GetCurrentState() == kt5WormAttacksState)
    Play(kt5ActorController, actorWinTrigger);
}

void DunmereLevel0FSM::LeaveKezBehind() {
  if (terrainMover) {
    for (const char* group : {"Kez", "Village", "FrontRock"})
      terrainMover->TriggerMovingGroup(group);
  }
  Walk();
}

void DunmereLevel0FSM::Walk() {
  if (speedChanger) speedChanger->ChangeMovementState(std::string("Walking"));
}

void DunmereLevel0FSM::Stop() {
  if (speedChanger) speedChanger->ChangeMovementState(std::string("Still"));
}

// The chase's ship.

void DunmereVantaroKestrixChaseBehaviour::Start() {
  if (!myAnimator) myAnimator = GetComponent<Animator>();
  Match3TurnDirector::OnAnyTileDestroyed.Add(
      this, &DunmereVantaroKestrixChaseBehaviour::HandleOnAnyTileDestroyed);
  Match3Logic::OnWinGame.Add(this, &DunmereVantaroKestrixChaseBehaviour::HandleOnWinGame);
  StartRoutine(Idle());
}

// Both events are static and outlive this ship, so its handlers have to be removed here.
void DunmereVantaroKestrixChaseBehaviour::OnDestroy() {
  StopAllRoutines();
  RemoveAll(this, Match3TurnDirector::OnAnyTileDestroyed, Match3Logic::OnWinGame);
}

Routine DunmereVantaroKestrixChaseBehaviour::Idle() { co_await Seconds(3.5f); }

void DunmereVantaroKestrixChaseBehaviour::HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) {
  if (tile && tile->tileColor == tileColor && myAnimator) myAnimator->SetTrigger("Barrel Roll");
}

void DunmereVantaroKestrixChaseBehaviour::HandleOnWinGame() {
  if (myAnimator) myAnimator->SetTrigger("Very Happy");
}

bool DunmereVantaroKestrixChaseBehaviour::DoEnter() {
  if (myAnimator) myAnimator->SetTrigger("Enter");
  return false;
}

void DunmereVantaroKestrixChaseBehaviour::EndDoEnter() {
  if (ZRGame::IsInstanceValid() && ZRGame::Instance()->Logic)
    ZRGame::Instance()->Logic->FinishOneActionBeforeObjectivePanel();
}

// The message starts at the parent, so this object's own methods are passed over, and without a
// parent nothing is sent. The animator lets the receiver tell who called, as
// ActorsPatrolingController::StartOtherPatrol does.
void LayoutSceneRelay::Tell(const std::string& method) {
  const auto animator = GetComponent<Animator>();
  if (const auto parent = transform->Parent()) parent->SendMessageUpwards(method, Value(animator));
}

}  // namespace quillmoor
