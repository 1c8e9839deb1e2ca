/*
 * Gives the idle characters around the board their reactions: each controller turns a game event,
 * a timer or a named method into animator triggers, particles or toggled objects. Most of the
 * event-driven ones extend the base InitComponent to subscribe and OnDestroy to unsubscribe, and
 * the timed ones start a looping routine in InitComponent. The methods listed in the describe
 * blocks can also be reached by name. Nearly all optional references are checked before use, so a
 * character lacking a part skips that effect.
 */
#include "game/ui/hud/layout/actors/IdleActors.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/legacy/extender/BoardExtenderController.h"
#include "game/match3/obstacles/connections/ConnectionTiles.h"
#include "game/match3/obstacles/connections/ZRConnectionSpawner.h"
#include "game/startup/utils/LevelExits.h"
#include "game/ui/hud/legacy/GoalFrame.h"

namespace quillmoor {

ENGINE_DESCRIBE(InBoardActorController) { ENGINE_FIELDS(onExpand); }
ENGINE_DESCRIBE(ShipIdleFlyingActorController) { ENGINE_FIELDS(engineObjects); }
ENGINE_DESCRIBE(ActorReactionToPercentage) {
  ENGINE_FIELDS(normalizedPercentage, animationTrigger);
}
ENGINE_DESCRIBE(WinPercentageActorController) { ENGINE_FIELDS(reactions); }
ENGINE_DESCRIBE(KrawloSaelController) { ENGINE_FIELDS(onAlertTrigger); }
ENGINE_DESCRIBE(KT5SparkyActorController) {
  ENGINE_FIELDS(sparkParticle);
  ENGINE_METHODS(PlaySparkParticle);
}
ENGINE_DESCRIBE(IdlePeckersController) {
  ENGINE_FIELDS(sandParticle, sparkParticle, feathersParticle);
  ENGINE_METHODS(PlaySandParticle, StopSandParticle, PlaySparkParticle, StopSparkParticle,
                 PlayFeathersParticle);
}
ENGINE_DESCRIBE(IdleKlarbillController) {
  ENGINE_FIELDS(peckParticle, pluckParticle, breakScrapParticle, scrapAnimator, renderers);
  ENGINE_METHODS(LaunchTriggerEvent, DisableRenderer);
}
ENGINE_DESCRIBE(IdleWormController) { ENGINE_FIELDS(onShow, onHide, idleDownTime, idleUpTime); }
ENGINE_DESCRIBE(DunmerePoltroKT5Controller) {
  ENGINE_FIELDS(speed, maxSpeed, goBackAnim, goFrontAnim, direction, isFront);
  ENGINE_METHODS(DoLookAtCameraHappy);
}
ENGINE_DESCRIBE(VantaroKestrixPoltroActorController) {
  ENGINE_FIELDS(tarpAnimator, glowLooper);
  ENGINE_METHODS(HandleOnWin, ExitKestrixAnimation);
}
ENGINE_DESCRIBE(SaelWreckageController) {
  ENGINE_FIELDS(backgroundSaelAnimator, boardSaelAnimator, backgroundEnterTrigger,
                boardEnterTrigger, offset);
  ENGINE_METHODS(BackgroundSaelDoOut, OnBackgroundSaelExit, OnBoardSaelExit);
}
ENGINE_DESCRIBE(GribbetCoreController) {
  ENGINE_FIELDS(net, mound, timeDelayBetweenYells);
  ENGINE_METHODS(ShowNet, HideNet, HideMound, PlayRandomYell, PlaySandOutSound,
                 PlayIntroGribbetVoice, EmitFootStepFrontRight, EmitFootStepFrontLeft,
                 PlayStepSound);
}
ENGINE_DESCRIBE(GribbetLaunchNetActorController) {
  ENGINE_FIELDS(netObject, launchDelay, loopDelay);
  ENGINE_METHODS(OnStartLaunch, StartWalkSound, StopWalkSound);
}
ENGINE_DESCRIBE(VellarinBarCharacterController) {
  ENGINE_FIELDS(reactToOnCreate, reactToOnDestroy, reactToOnConnected, reactToOnCollected,
                triggerOnCreate, triggerOnDestroy, triggerOnConnected, triggerOnCollected,
                reactionWaitTime);
}

namespace {

// Accepts an empty reference, so the callers below need no check; child systems play along.
void Play(const Ref<ParticleSystem>& particles) {
  if (particles) particles->Play(ParticleSystem::Children::Include);
}

void Stop(const Ref<ParticleSystem>& particles) {
  if (particles) particles->Stop(ParticleSystem::Children::Include);
}

}  // namespace

// In the board.

void InBoardActorController::InitComponent() {
  AbstractIdleActorController::InitComponent();
  // The event belongs to the extender and not to this actor, so OnDestroy has to take the handler
  // off again.
  BoardExtenderController::OnPreAwakeAllExpandableBoardPieces.Add(
      this, &InBoardActorController::HandleOnPreAwakeAllExpandableBoardPieces);
}

void InBoardActorController::OnDestroy() {
  AbstractIdleActorController::OnDestroy();
  BoardExtenderController::OnPreAwakeAllExpandableBoardPieces.RemoveAll(this);
}

void InBoardActorController::HandleOnPreAwakeAllExpandableBoardPieces(
    const std::vector<Ref<Match3BoardPiece>>& /*boardPieces*/) {
  Unsubscribe();
  PlayTrigger(onExpand);
}

// The ship.

void ShipIdleFlyingActorController::Configure(const std::vector<std::string>& configuration) {
  // Only the first entry is read, and only once the check has passed.
  if (!CheckConfigurationValid(configuration) || !myAnimator) return;
  std::string first = configuration.front();
  // Lower-cases the entry so that "ShortFlight" and "shortflight" both match. The character goes
  // through unsigned char because tolower is undefined for negative values.
  std::ranges::transform(first, first.begin(), [](unsigned char c) { return std::tolower(c); });
  if (first == "shortflight") {
    myAnimator->SetBool("ShortFlight", true);
  } else if (first == "still") {
    // A ship that stands still also has its engine objects switched off; any other word changes
    // nothing.
    myAnimator->SetBool("Still", true);
    for (const auto& object : engineObjects) {
      if (object) object->SetActive(false);
    }
  }
}

// By the level's progress.

void WinPercentageActorController::InitComponent() {
  AbstractIdleActorController::InitComponent();
  // Set before the routine starts, and in place of any earlier value: progress is checked twice a
  // second.
  waitSeconds = 0.5f;
  StartRoutine(Evaluate());
}

// Polls the level's progress and plays each reaction whose threshold has been reached, in list
// order. With thresholds of 0.25 and 0.5, a jump to 0.6 plays both in the same pass.
Routine WinPercentageActorController::Evaluate() {
  while (true) {
    const auto progress = LevelProgress();
    for (ActorReactionToPercentage& reaction : reactions) {
      // Skipped when already played, when the level has no progress to give, or when its threshold
      // is still ahead; a threshold exactly met counts.
      if (reaction.consumed || !progress || reaction.normalizedPercentage > *progress) continue;
      // Marks the reaction as spent, so that it plays once even if progress falls and rises again.
      reaction.consumed = true;
      CustomReaction(reaction);
    }
    co_await Seconds(waitSeconds);
  }
}

void WinPercentageActorController::CustomReaction(ActorReactionToPercentage& reaction) {
  PlayTrigger(reaction.animationTrigger);
}

// The concrete characters.

void KrawloSaelController::InitComponent() {
  AbstractIdleActorController::InitComponent();
  GoalFrame::OnGoalCompleted.Add(this, &KrawloSaelController::HandleOnGoalCompleted);
}

void KrawloSaelController::OnDestroy() {
  AbstractIdleActorController::OnDestroy();
  GoalFrame::OnGoalCompleted.RemoveAll(this);
}

void KrawloSaelController::HandleOnGoalCompleted(Ref<GoalFrame> /*frame*/) {
  PlayTrigger(onAlertTrigger);
}

void KT5SparkyActorController::PlaySparkParticle() { Play(sparkParticle); }

void IdlePeckersController::PlaySandParticle() { Play(sandParticle); }
void IdlePeckersController::StopSandParticle() { Stop(sandParticle); }
void IdlePeckersController::PlaySparkParticle() { Play(sparkParticle); }
void IdlePeckersController::StopSparkParticle() { Stop(sparkParticle); }
void IdlePeckersController::PlayFeathersParticle() { Play(feathersParticle); }

// Adds the pluck particles to the shared win reaction.
void IdleKlarbillController::Handle_OnWinGame() {
  InBoardActorController::Handle_OnWinGame();
  Play(pluckParticle);
}

void IdleKlarbillController::HandleOnPreAwakeAllExpandableBoardPieces(
    const std::vector<Ref<Match3BoardPiece>>& boardPieces) {
  // The shared expand reaction runs first; the breaking scrap is added to it.
  InBoardActorController::HandleOnPreAwakeAllExpandableBoardPieces(boardPieces);
  Play(breakScrapParticle);
  if (scrapAnimator) scrapAnimator->SetTrigger("Break");
}

void IdleKlarbillController::LaunchTriggerEvent(int trigger) {
  // Both systems must be present for either to play. A number that matches neither trigger does
  // nothing.
  if (!peckParticle || !pluckParticle) return;
  if (trigger == static_cast<int>(Trigger::Pluck)) Play(pluckParticle);
  if (trigger == static_cast<int>(Trigger::Peck)) Play(peckParticle);
}

void IdleKlarbillController::DisableRenderer() {
  for (const auto& renderer : renderers) {
    if (renderer) renderer->SetEnabled(false);
  }
}

void IdleWormController::InitComponent() {
  AbstractIdleActorController::InitComponent();
  StartRoutine(Loop());
}

// Starts hidden: waits idleDownTime, shows, waits idleUpTime, hides, and begins again.
Routine IdleWormController::Loop() {
  while (true) {
    co_await Seconds(idleDownTime);
    PlayTrigger(onShow);
    co_await Seconds(idleUpTime);
    PlayTrigger(onHide);
  }
}

void DunmerePoltroKT5Controller::InitComponent() {
  AbstractIdleActorController::InitComponent();
  // Normalising a zero vector would divide by zero and spoil the position, so a direction of
  // almost no length becomes zero and the character stays in place.
  direction = glm::length(direction) < 0.00001f ? Vec3(0) : glm::normalize(direction);
  _loop = StartRoutine(Loop());
}

void DunmerePoltroKT5Controller::Handle_OnWinGame() {
  AbstractIdleActorController::Handle_OnWinGame();
  // Ends the walking back and forth, so that no later trigger breaks into the win animation.
  _loop.Stop();
}

// Every ten seconds sends the robot to the other side by trigger alone; the change of position is
// made by Go.
Routine DunmerePoltroKT5Controller::Loop() {
  while (true) {
    co_await Seconds(10);
    PlayTrigger(isFront ? "GoBack" : "GoFront");
    isFront = !isFront;
  }
}

// Going back and going front share one routine and differ in clip length and sign. Without a clip
// the length is 0, so there is no movement and done is called straight away.
void DunmerePoltroKT5Controller::StartGoBack(Action<> done) {
  StartRoutine(Go(goBackAnim ? goBackAnim->length : 0, -1, std::move(done)));
}

void DunmerePoltroKT5Controller::StartGoFront(Action<> done) {
  StartRoutine(Go(goFrontAnim ? goFrontAnim->length : 0, 1, std::move(done)));
}

// Moves along direction for the length of a clip, scaled by the speed curve. The loop condition
// keeps elapsed / length from 0 to below 1 and rules out a division by zero. With a curve value of
// 0.5 and a maxSpeed of 0.02, one frame moves the robot by 0.01.
Routine DunmerePoltroKT5Controller::Go(float length, float sign, Action<> done) {
  float elapsed = 0;
  while (elapsed < length) {
    // A step a frame, as the clip moves the robot, whatever the frame's length.
    transform->SetPosition(transform->Position() +
                           direction * speed.Evaluate(elapsed / length) * maxSpeed * sign);
    // Steps are counted per frame but the end is timed in seconds, so the walk lasts as long as
    // the clip.
    elapsed += Time::DeltaTime();
    co_await NextFrame();
  }
  if (done) done();
}

void VantaroKestrixPoltroActorController::InitComponent() {
  AbstractIdleActorController::InitComponent();
  if (!glowLooper) glowLooper = GetComponent<GlowLooper>();
  // Initialised here because a looper does not do so by itself by default, and FullPower on a win
  // needs its material.
  if (glowLooper) glowLooper->InitComponent();
}

void VantaroKestrixPoltroActorController::HandleOnWin() {
  PlayTrigger("Fly");
  if (tarpAnimator) tarpAnimator->SetTrigger("FlyAway");
  if (glowLooper) glowLooper->FullPower();
}

void VantaroKestrixPoltroActorController::ExitKestrixAnimation() {
  LevelExits::GoToLevelMapFromGameOrEvent(nullptr, true);
}

void SaelWreckageController::InitComponent() {
  AbstractIdleActorController::InitComponent();
  BoardExtenderController::OnPreAwakeAllExpandableBoardPieces.Add(
      this, &SaelWreckageController::HandleOnBoardGrows);
}

void SaelWreckageController::OnDestroy() {
  AbstractIdleActorController::OnDestroy();
  BoardExtenderController::OnPreAwakeAllExpandableBoardPieces.RemoveAll(this);
}

// First step of a swap between two figures: the growing board sends the background one out,
// OnBackgroundSaelExit then brings in the one on the board, and OnBoardSaelExit brings the
// background one back.
void SaelWreckageController::HandleOnBoardGrows(const std::vector<Ref<Match3BoardPiece>>&) {
  BackgroundSaelDoOut();
}

void SaelWreckageController::BackgroundSaelDoOut() {
  if (backgroundSaelAnimator) backgroundSaelAnimator->SetTrigger("Exit");
}

void SaelWreckageController::OnBackgroundSaelExit() {
  // An empty trigger name leaves this half of the swap out.
  if (boardSaelAnimator && !boardEnterTrigger.empty())
    boardSaelAnimator->SetTrigger(boardEnterTrigger);
}

void SaelWreckageController::OnBoardSaelExit() {
  if (backgroundSaelAnimator && !backgroundEnterTrigger.empty())
    backgroundSaelAnimator->SetTrigger(backgroundEnterTrigger);
}

void SaelWreckageController::SetPositionSaelInBoard(Vec2 screenPosition) {
  const auto camera = ZRGame::CurrentWorldCamera();
  if (!camera || !boardSaelAnimator) return;
  // A screen point has no distance of its own, so the figure's present distance from the camera is
  // reused. It moves across the view without coming nearer, and offset is then added in world
  // units.
  const float depth = camera->WorldToScreenPoint(boardSaelAnimator->transform->Position()).z;
  boardSaelAnimator->transform->SetPosition(
      camera->ScreenToWorldPoint(Vec3(screenPosition, depth)) + offset);
}

void GribbetCoreController::ShowNet() {
  if (net) net->SetActive(true);
}
void GribbetCoreController::HideNet() {
  if (net) net->SetActive(false);
}
void GribbetCoreController::HideMound() {
  if (mound) mound->SetActive(false);
}
void GribbetCoreController::PlayRandomYell() {
  if (Time::Now() - _lastYell > timeDelayBetweenYells) _lastYell = Time::Now();
}

// Replaces the base reaction instead of extending it: the win trigger is played by LaunchLater,
// after launchDelay.
void GribbetLaunchNetActorController::Handle_OnWinGame() { StartRoutine(LaunchLater()); }

Routine GribbetLaunchNetActorController::LaunchLater() {
  co_await Seconds(launchDelay);
  PlayTrigger(onWinTrigger);
}

void GribbetLaunchNetActorController::OnStartLaunch() {
  if (netObject) netObject->SetActive(true);
}

void GribbetLaunchNetActorController::StartWalkSound() {
  isWalking = true;
  StartRoutine(WalkLoop());
}

Routine GribbetLaunchNetActorController::WalkLoop() {
  while (isWalking) co_await Seconds(loopDelay);
}

void VellarinBarCharacterController::InitComponent() {
  AbstractIdleActorController::InitComponent();
  // Time is counted from the scene's load, so starting at 0 also keeps the character quiet for the
  // first reactionWaitTime seconds.
  _lastReaction = 0;
  const auto spawners = FindComponents<ZRConnectionSpawner>();
  // Only the first spawner found is listened to; with none, the connected and collected reactions
  // are not set up.
  _spawner = spawners.empty() ? nullptr : spawners.front();
  // The flags are read once, here, so changing them later has no effect. The lambdas hold a plain
  // this, so they must be removed before the object goes; passing this to Add is what lets
  // RemoveAll find them.
  if (reactToOnCreate)
    ZRConnectionTile::OnCreated.Add(this,
                                    [this](Ref<ZRConnectionTile>) { React(triggerOnCreate); });
  if (reactToOnDestroy)
    ZRConnectionTile::OnDestroyed.Add(this,
                                      [this](Ref<ZRConnectionTile>) { React(triggerOnDestroy); });
  if (_spawner && reactToOnConnected)
    _spawner->OnTilesConnected.Add(
        this, [this](const std::vector<Ref<ZRConnectionTile>>&) { React(triggerOnConnected); });
  if (_spawner && reactToOnCollected)
    _spawner->OnTilesCollected.Add(this, [this] { React(triggerOnCollected); });
}

void VellarinBarCharacterController::OnDestroy() {
  AbstractIdleActorController::OnDestroy();
  RemoveAll(this, ZRConnectionTile::OnCreated, ZRConnectionTile::OnDestroyed);
  // The spawner may not have been found, or may be gone before this character.
  if (_spawner) {
    RemoveAll(this, _spawner->OnTilesConnected, _spawner->OnTilesCollected);
  }
}

// One waiting time is shared by all four reactions, so a busy board does not restart the animation
// over and over. With a wait of 3 seconds, an event at 2 is dropped, one at 4 plays, and the next
// can play only after 7.
void VellarinBarCharacterController::React(const std::string& trigger) {
  const float now = Time::SinceSceneLoad();
  if (now <= _lastReaction + reactionWaitTime) return;
  PlayTrigger(trigger);
  // Only a played reaction restarts the wait; dropped ones do not prolong it.
  _lastReaction = now;
}

}  // namespace quillmoor
