/*
 * Plays small scripted scenes beside the match, driven by characters loading, tiles going, buttons
 * and calls that report the end of an animation. A shared base listens to a scene's loaders and
 * hands over each loaded character with its index in that list; the scene keeps its controller or
 * animator and later sets triggers on it. Waits run as routines, which the base stops on
 * destruction. A scene that overrides Awake or OnDestroy must therefore call the base's version
 * too.
 */
#include "game/ui/hud/layout/scenes/LayoutScenes.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/turns/Turn.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/metal/MetalBlockerTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/layout/AbstractIdleActorController.h"
#include "game/ui/hud/layout/ActorLoader.h"

namespace quillmoor {

ENGINE_DESCRIBE(LayoutSceneController) {}
ENGINE_DESCRIBE(KT5AndWormAtNightController) {
  ENGINE_FIELDS(worm1Loader, worm2Loader, actorLoader, actorUpTrigger, actorScareLeftTrigger,
                actorScareRightTrigger, actorAttackTrigger);
  ENGINE_METHODS(HandleOnDirectionalDestroyed, HandleOnBombDestroyed, ShowAction, ShowWorm1,
                 ShowWorm2, AttackWorm2, HandleOnWin, OnWormAnimationStarted, OnWormAnimationEnded,
                 OnGizmetAnimationStarted, OnGizmetAnimationEnded);
}
ENGINE_DESCRIBE(PeckersKT5Controller) {
  ENGINE_FIELDS(downPeckersLoader, upPeckersLoader, downPeckers, upPeckers, delayBetweenAnims);
  ENGINE_METHODS(EndedPeckers);
}
ENGINE_DESCRIBE(ButtonVantaroKestrixBehaviour) {
  ENGINE_FIELDS(clickedEvent);
  ENGINE_METHODS(OnClick);
}
ENGINE_DESCRIBE(TurnOnVantaroKestrixController) {
  ENGINE_FIELDS(saelActorLoader, kt5ActorLoader, saelAnimator, kt5Animator);
  ENGINE_METHODS(OnFirstButtonLoaded, OnSecondButtonLoaded);
}
ENGINE_DESCRIBE(VellarinBarWalkingController) {
  ENGINE_FIELDS(randomWaitTimeRange, daskLoader, tavikLoader, mauvrenLoader, kt5Loader,
                reactionToDask, reactionToTavik, reactionToMauvren);
  ENGINE_METHODS(DaskWalked, TavikWalked, MauvrenWalked, HandleOnWin);
}
ENGINE_DESCRIBE(DunmereCrossingDesertController) {
  ENGINE_FIELDS(saelLoader, gribbetLoader, saelAnimator, displacementOrigin, displacementEnd,
                maxSpeed, speedCurve, walkAnimation, sandStorm);
  ENGINE_METHODS(StopWalking);
}
ENGINE_DESCRIBE(ActorsPatrolingController) {
  ENGINE_FIELDS(actor1Loader, actor2Loader);
  ENGINE_METHODS(StartOtherPatrol);
}

namespace {

bool IsDirectional(Ref<AbstractTile> tile) {
  return tile && (tile->tileType == 3 || tile->tileType == 4);
}
bool IsBomb(Ref<AbstractTile> tile) { return tile && tile->tileType == 1; }

}  // namespace

// What the scenes share.

void LayoutSceneController::Awake() {
  // The index is the place in Loaders(), with unset loaders counted, and HandleOnActorLoaded
  // chooses its field by that number. If the order in Loaders() changes, that method must change
  // with it.
  const auto loaders = Loaders();
  for (int i = 0; i < static_cast<int>(loaders.size()); ++i) {
    if (!loaders[i]) continue;
    loaders[i]->OnLoadedActor.Add(
        this, [this, i](Ref<SceneObject> actor) { HandleOnActorLoaded(i, actor); });
  }
}

void LayoutSceneController::OnDestroy() {
  for (const auto& loader : Loaders()) {
    if (loader) loader->OnLoadedActor.RemoveAll(this);
  }
  // Without this a waiting routine could wake up and work on a destroyed scene.
  StopAllRoutines();
}

Ref<AbstractIdleActorController> LayoutSceneController::ControllerOf(Ref<SceneObject> actor,
                                                                     bool inChildren) {
  if (!actor) return nullptr;
  return inChildren ? actor->GetComponentInChildren<AbstractIdleActorController>(Inactive::Include)
                    : actor->GetComponent<AbstractIdleActorController>();
}

void LayoutSceneController::Play(Ref<AbstractIdleActorController> actor,
                                 const std::string& trigger) {
  if (actor) Play(actor->myAnimator, trigger);
}

void LayoutSceneController::Play(Ref<Animator> animator, const std::string& trigger) {
  if (animator && !trigger.empty()) animator->SetTrigger(trigger);
}

float LayoutSceneController::LevelTime() { return Time::SinceSceneLoad(); }

// The robot and the worms at night.

std::vector<Ref<ActorLoader>> KT5AndWormAtNightController::Loaders() const {
  return {worm1Loader, worm2Loader, actorLoader};
}

void KT5AndWormAtNightController::HandleOnActorLoaded(int loader, Ref<SceneObject> actor) {
  const auto controller = ControllerOf(actor, false);
  (loader == 0 ? worm1Controller : loader == 1 ? worm2Controller : actorController) = controller;
}

// lastTimeWorm starts at 0, so the first ten seconds stay quiet, and a show at 12 seconds blocks
// others until after 22. A counted animation that starts must also report its end, or the scene
// stays busy.
bool KT5AndWormAtNightController::IsFree() const {
  return LevelTime() - lastTimeWorm > 10 && wormOccupied <= 0 && gizmetOccupied <= 0;
}

// Scares and attacks share lastTimeWorm, so each holds back the other. A piece that goes while the
// scene is busy is dropped rather than kept for later.
void KT5AndWormAtNightController::HandleOnDirectionalDestroyed(Ref<AbstractTile> tile) {
  if (!IsDirectional(tile) || !IsFree()) return;
  ShowAction();
  lastTimeWorm = LevelTime();
}

void KT5AndWormAtNightController::HandleOnBombDestroyed(Ref<AbstractTile> tile) {
  if (!IsBomb(tile) || !IsFree()) return;
  AttackWorm2();
  lastTimeWorm = LevelTime();
}

void KT5AndWormAtNightController::ShowAction() {
  if (actionFlag) {
    ShowWorm2();
  } else {
    ShowWorm1();
  }
}

void KT5AndWormAtNightController::ShowWorm1() {
  Play(worm1Controller, actorUpTrigger);
  Play(worm1Controller, actorScareRightTrigger);
  Play(actorController, actorScareRightTrigger);
}

void KT5AndWormAtNightController::ShowWorm2() {
  Play(worm2Controller, actorUpTrigger);
  Play(worm2Controller, actorScareLeftTrigger);
  Play(actorController, actorScareLeftTrigger);
}

void KT5AndWormAtNightController::AttackWorm2() {
  Play(worm2Controller, actorAttackTrigger);
  Play(actorController, actorAttackTrigger);
}

// The birds.

std::vector<Ref<ActorLoader>> PeckersKT5Controller::Loaders() const {
  return {downPeckersLoader, upPeckersLoader};
}

void PeckersKT5Controller::HandleOnActorLoaded(int loader, Ref<SceneObject> actor) {
  const auto animator =
      actor ? actor->GetComponentInChildren<Animator>(Inactive::Include) : nullptr;
  (loader == 0 ? downPeckers : upPeckers) = animator;
}

void PeckersKT5Controller::Start() { EndedPeckers(); }

// Starts the wait for the next bird. An earlier wait is stopped first, so repeated calls put the
// entry off instead of bringing in two birds.
void PeckersKT5Controller::EndedPeckers() {
  _waiting.Stop();
  _waiting = StartRoutine(EnterLater());
}

Routine PeckersKT5Controller::EnterLater() {
  // With the default delay of 4 the wait is between 2 and 4 seconds. The flag starts false, so
  // upPeckers enters first and the two then alternate.
  co_await Seconds(Random::Range(delayBetweenAnims / 2, delayBetweenAnims));
  Play(upPeckersEntered ? downPeckers : upPeckers, "Enter");
  upPeckersEntered = !upPeckersEntered;
}

// The ship's buttons.

std::vector<Ref<ActorLoader>> TurnOnVantaroKestrixController::Loaders() const {
  return {saelActorLoader, kt5ActorLoader};
}

// The click event is static and shared by all buttons of this kind, so the handler tells them
// apart by the text they send.
void TurnOnVantaroKestrixController::Awake() {
  LayoutSceneController::Awake();
  ButtonVantaroKestrixBehaviour::OnButtonKestrixClicked.Add(
      this, &TurnOnVantaroKestrixController::HandleOnButtonClicked);
}

void TurnOnVantaroKestrixController::OnDestroy() {
  ButtonVantaroKestrixBehaviour::OnButtonKestrixClicked.RemoveAll(this);
  LayoutSceneController::OnDestroy();
}

void TurnOnVantaroKestrixController::HandleOnActorLoaded(int loader, Ref<SceneObject> actor) {
  if (!actor) return;
  const auto animator = actor->GetComponentInChildren<Animator>(Inactive::Include);
  (loader == 0 ? saelAnimator : kt5Animator) = animator;
}

void TurnOnVantaroKestrixController::OnFirstButtonLoaded() {
  firstButtonLoaded = true;
  Play(kt5Animator, "Action");
}

// Each stage needs its own button's loaded flag and works once. A click that comes before the flag
// is ignored, not remembered, and one after lightsOn or win is set does nothing. The second stage
// does not wait for the first.
void TurnOnVantaroKestrixController::HandleOnButtonClicked(const std::string& clicked) {
  if (clicked == "OnFirstStageCompleted" && firstButtonLoaded && !lightsOn) {
    lightsOn = true;
    Play(saelAnimator, "LightsOn");
  } else if (clicked == "OnSecondStageCompleted" && secondButtonLoaded && !win) {
    win = true;
    Play(saelAnimator, "Win");
  }
}

// The bar.

std::vector<Ref<ActorLoader>> VellarinBarWalkingController::Loaders() const {
  return {daskLoader, tavikLoader, mauvrenLoader, kt5Loader};
}

// The round starts once, when all four loaders are set and loaded; allLoaded keeps a character
// that loads again from starting a second round beside it. Only the robot's controller is looked
// for below its object.
void VellarinBarWalkingController::HandleOnActorLoaded(int loader, Ref<SceneObject> actor) {
  switch (loader) {
    case 0:
      daskController = ControllerOf(actor, false);
      break;
    case 1:
      tavikController = ControllerOf(actor, false);
      break;
    case 2:
      mauvrenController = ControllerOf(actor, false);
      break;
    default:
      kt5Controller = ControllerOf(actor, true);
      break;
  }
  const bool all = daskLoader && tavikLoader && mauvrenLoader && kt5Loader &&
                   daskLoader->Loaded() && tavikLoader->Loaded() && mauvrenLoader->Loaded() &&
                   kt5Loader->Loaded();
  if (!all || allLoaded) return;
  allLoaded = true;
  Walk(0);
}

// These three calls close the ring: walker 0 hands on to 1, 1 to 2 and 2 back to 0, each after a
// new random wait. Without the call the round stands still.
void VellarinBarWalkingController::DaskWalked() { Walk(1); }
void VellarinBarWalkingController::TavikWalked() { Walk(2); }
void VellarinBarWalkingController::MauvrenWalked() { Walk(0); }

void VellarinBarWalkingController::Walk(int walker) { StartRoutine(WalkRoutine(walker)); }

Routine VellarinBarWalkingController::WalkRoutine(int walker) {
  co_await Seconds(Random::Range(randomWaitTimeRange.x, randomWaitTimeRange.y));
  // Tested after the wait, so a win during it cancels the walk; a walk already begun still gets
  // its dodge.
  if (haveWon) co_return;
  const Ref<AbstractIdleActorController> walkers[] = {daskController, tavikController,
                                                      mauvrenController};
  const float reactions[] = {reactionToDask, reactionToTavik, reactionToMauvren};
  const auto who = walkers[walker];
  Play(who, "Walk");
  co_await Seconds(reactions[walker]);
  if (!who || !kt5Loader) co_return;
  // Positions are read after the reaction time, when the walker may have moved. With the robot's
  // loader at x 2 and the walker at 5 the robot plays DodgeLeft; with the walker at 1, or also at
  // 2, DodgeRight.
  const bool fromLeft = kt5Loader->transform->Position().x < who->transform->Position().x;
  Play(kt5Controller, fromLeft ? "DodgeLeft" : "DodgeRight");
}

// The desert crossing.

std::vector<Ref<ActorLoader>> DunmereCrossingDesertController::Loaders() const {
  return {saelLoader, gribbetLoader};
}

void DunmereCrossingDesertController::Awake() {
  LayoutSceneController::Awake();
  BlockerTile::OnHasBlockerRegenerated.Add(
      this, [this](Ref<BlockerTile> blocker) { HandleOnBlockerRegenerated(blocker); });
  Match3TurnDirector::OnAnyTileDestroyed.Add(
      this, &DunmereCrossingDesertController::HandleOnAnyTileDestroyed);
  Match3Logic::OnWinGame.Add(this, &DunmereCrossingDesertController::HandleOnWinGame);
}

void DunmereCrossingDesertController::OnDestroy() {
  RemoveAll(this, BlockerTile::OnHasBlockerRegenerated, Match3TurnDirector::OnAnyTileDestroyed,
            Match3Logic::OnWinGame);
  LayoutSceneController::OnDestroy();
}

void DunmereCrossingDesertController::HandleOnActorLoaded(int loader, Ref<SceneObject> actor) {
  if (loader == 0 && actor)
    saelAnimator = actor->GetComponentInChildren<Animator>(Inactive::Include);
}

void DunmereCrossingDesertController::HandleOnWinGame() { Play(saelAnimator, "Win"); }

void DunmereCrossingDesertController::HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) {
  if (!Match3Manager::IsInstanceValid() || !Match3Manager::Instance()->match3TurnDirector) return;
  // Worked out now and kept as a bool, so the callback does not depend on the tile still being
  // there.
  const bool metal = tile.Is<MetalBlockerTile>();
  Match3Manager::Instance()->match3TurnDirector->LockDestroyTurn(this, TurnStates::Basic, 0,
                                                                 Bind(this, [this, metal] {
                                                                   if (!metal) return;
                                                                   if (!isWalking) {
                                                                     TakeStep();
                                                                   } else {
                                                                     // Metal cleared during a step is saved up, and
                                                                     // StopWalking spends it when the step ends.
                                                                     ++queuedSteps;
                                                                   }
                                                                 }));
}

float DunmereCrossingDesertController::ClipLength() const {
  return walkAnimation ? walkAnimation->length : 1.f;
}

// Compares the squared distance, so the limit is about 0.71 units: 0.6 apart gives 0.36 and is
// close, 0.8 gives 0.64 and is not. A missing animator or end point counts as close, which keeps a
// walk from starting.
bool DunmereCrossingDesertController::IsClose() const {
  if (!saelAnimator || !displacementEnd) return true;
  const Vec3 apart = saelAnimator->transform->Position() - displacementEnd->Position();
  return glm::dot(apart, apart) < 0.5f;
}

// Starts a walk if none is running and the goal is not yet near, and in either case restarts the
// timer that ends the step. For a queued step in mid-walk it thus only prolongs the walk by one
// clip length.
void DunmereCrossingDesertController::TakeStep() {
  if (!isWalking && !IsClose() && saelAnimator) {
    saelAnimator->SetBool("Walk", true);
    isWalking = true;
    startTime = LevelTime();
    StartRoutine(WalkRoutine());
  }
  _stop.Stop();
  // The scene and the wait are passed as parameters because a coroutine keeps those in its own
  // frame, while captures would be lost with the temporary lambda.
  _stop = StartRoutine([](Ref<DunmereCrossingDesertController> self, float wait) -> Routine {
    co_await Seconds(wait);
    if (self) self->StopWalking();
  }(this, ClipLength()));
}

Routine DunmereCrossingDesertController::WalkRoutine() {
  // Stays zero if a point is missing or the two nearly coincide, as a zero length cannot be
  // normalised; the character then walks on the spot.
  Vec3 direction{};
  if (displacementOrigin && displacementEnd) {
    const Vec3 way = displacementEnd->Position() - displacementOrigin->Position();
    if (glm::length(way) >= 0.00001f) direction = glm::normalize(way);
  }
  co_await NextFrame();
  while (isWalking && saelAnimator) {
    // The place in the clip picks the speed: half a second into a two second clip reads the curve
    // at 0.25, and a value of 1 there gives maxSpeed. Moving startTime on replays the curve when
    // steps follow one another.
    if (LevelTime() - startTime > ClipLength()) startTime = LevelTime();
    speed = speedCurve.Evaluate((LevelTime() - startTime) / ClipLength()) * maxSpeed;
    saelAnimator->transform->SetPosition(saelAnimator->transform->Position() +
                                         direction * speed * Time::DeltaTime());
    if (IsClose()) {
      // StopWalking may spend a queued step here and leave isWalking set, so the loop goes on
      // until the queue is empty.
      StopWalking();
      if (!isWalking) break;
    }
    co_await NextFrame();
  }
}

// Ends a step, not always the walk: with steps queued one is spent and the Walk flag stays on, so
// they join without a pause.
void DunmereCrossingDesertController::StopWalking() {
  if (queuedSteps > 0) {
    --queuedSteps;
    TakeStep();
    return;
  }
  if (!isWalking) return;
  if (saelAnimator) saelAnimator->SetBool("Walk", false);
  isWalking = false;
}

void DunmereCrossingDesertController::HandleOnBlockerRegenerated(Ref<AbstractTile>) {
  Play(saelAnimator, "Hit");
  if (sandStorm) sandStorm->Play();
  // Not listening for the rest of the frame makes several blockers that grow back together count
  // as one hit.
  BlockerTile::OnHasBlockerRegenerated.RemoveAll(this);
  StartRoutine(ListenAgainAtEndOfFrame());
}

Routine DunmereCrossingDesertController::ListenAgainAtEndOfFrame() {
  // The base's OnDestroy stops this wait, so a scene gone by then does not add its handler again.
  co_await EndOfFrame();
  BlockerTile::OnHasBlockerRegenerated.Add(
      this, [this](Ref<BlockerTile> blocker) { HandleOnBlockerRegenerated(blocker); });
}

// The patrol.

std::vector<Ref<ActorLoader>> ActorsPatrolingController::Loaders() const {
  return {actor1Loader, actor2Loader};
}

void ActorsPatrolingController::Awake() {
  LayoutSceneController::Awake();
  Match3Logic::OnWinGame.Add(this, &ActorsPatrolingController::HandleOnWinGame);
}

void ActorsPatrolingController::OnDestroy() {
  Match3Logic::OnWinGame.RemoveAll(this);
  LayoutSceneController::OnDestroy();
}

void ActorsPatrolingController::HandleOnActorLoaded(int loader, Ref<SceneObject> actor) {
  (loader == 0 ? actor1Controller : actor2Controller) = ControllerOf(actor, false);
  // Once both guards have loaded only the first is sent off; the second waits for
  // StartOtherPatrol.
  if (allLoaded || !actor1Loader || !actor2Loader || !actor1Loader->Loaded() ||
      !actor2Loader->Loaded())
    return;
  allLoaded = true;
  Play(actor1Controller, "Patrol");
}

// The sender is compared with the first guard's animator: a match sends the second guard, and a
// sender that does not match sends the first. After a win the next hand-over is refused, while a
// patrol under way is not cut short here.
void ActorsPatrolingController::StartOtherPatrol(Ref<Animator> sender) {
  if (haveWon) return;
  const bool first = actor1Controller && actor1Controller->myAnimator == sender;
  Play(first ? actor2Controller : actor1Controller, "Patrol");
}

}  // namespace quillmoor
