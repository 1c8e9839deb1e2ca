/*
 * Lets scenery and celebration objects react to the level. A reactor polls the goal progress and
 * fires its reactions as their shares are reached; OrbalonArrivingController starts it at once or
 * when the level has loaded. The panel and celebration controllers show a renderer on request and
 * destroy their own object ten seconds after starting. LevelEngineReady is shared with the idle
 * actors, which make the same choice between starting and waiting.
 */
#include "game/ui/hud/layout/WorldReactions.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/startup/utils/LevelExits.h"

namespace quillmoor {

ENGINE_DESCRIBE(ReactionToPercentage) {
  ENGINE_FIELDS(normalizedPercentage, parameterKey, parameterValue);
}
ENGINE_DESCRIBE(WinPercentageReactor) { ENGINE_FIELDS(reactions); }
ENGINE_DESCRIBE(OrbalonArrivingWinPercentageReactor) { ENGINE_FIELDS(myAnimator); }
ENGINE_DESCRIBE(OrbalonArrivingController) {
  ENGINE_FIELDS(myAnimator);
  ENGINE_METHODS(HandleOnWin, ExitKestrixAnimation);
}
ENGINE_DESCRIBE(ObjectivePanelAnimController) {
  ENGINE_FIELDS(kt5Renderer);
  ENGINE_METHODS(EnableRender);
}
ENGINE_DESCRIBE(WinCelebrationController) {
  ENGINE_FIELDS(myAnimator, difficultyParameter, kt5Renderer, fireParticle);
  ENGINE_METHODS(EnableRender, StartFire, StopFire);
}
ENGINE_DESCRIBE(AssetToBePickedUpByController) {}

bool LevelEngineReady() {
  const auto logic = Match3Manager::CurrentLogic();
  return logic && logic->isMatch3EngineInitialized;
}

// An empty result keeps "no level or no goals" apart from a progress of 0; otherwise a reaction
// set at 0 would fire outside a level.
std::optional<float> LevelProgress() {
  if (!Match3Manager::IsInstanceValid()) return std::nullopt;
  const auto goals = Match3Manager::Instance()->WinConditions();
  if (!goals) return std::nullopt;
  return goals->CalculateObjectiveProgress();
}

bool ReactionToPercentage::PercentageIsReached() const {
  const auto progress = LevelProgress();
  return progress && normalizedPercentage <= *progress;
}

void ReactionToPercentage::React(const Action<>& action) {
  // Marked before the action runs, so a reaction that fails or has an unusable value is not tried
  // again at every poll.
  consumed = true;
  if (action) action();
}

void WinPercentageReactor::InitComponent() {
  waitSeconds = 0.5f;
  // Ends an earlier polling loop, so a repeated setup does not leave two running.
  StopAllRoutines();
  StartRoutine(Evaluate());
}

Routine WinPercentageReactor::Evaluate() {
  while (true) {
    // One pass can fire several reactions, in list order: if progress jumps from 0.2 to 0.8, those
    // at 0.5 and 0.75 both fire. When they set the same parameter, the later entry prevails.
    for (ReactionToPercentage& reaction : reactions) {
      if (reaction.IsConsumed() || !reaction.PercentageIsReached()) continue;
      reaction.React([&] { CustomReaction(reaction); });
    }
    co_await Seconds(waitSeconds);
  }
}

void OrbalonArrivingWinPercentageReactor::CustomReaction(ReactionToPercentage& reaction) {
  if (!myAnimator) return;
  int value = 0;
  try {
    // Text that does not begin with a number, or a number too large for an int, makes stoi throw;
    // the animator is then left as it was.
    value = std::stoi(reaction.parameterValue);
  } catch (const std::exception&) {
    Log::Warning("The reaction's value \"{}\" is no whole number", reaction.parameterValue);
    return;
  }
  myAnimator->SetInteger(reaction.parameterKey, value);
}

void OrbalonArrivingController::Awake() {
  try {
    if (LevelEngineReady()) {
      InitComponent();
    } else {
      Match3Logic::OnLevelLoaded.Add(this, &OrbalonArrivingController::HandleOnLevelLoaded);
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("OrbalonArrivingController failed to start: {}", error.what()));
  }
}

void OrbalonArrivingController::OnDestroy() { Match3Logic::OnLevelLoaded.RemoveAll(this); }

void OrbalonArrivingController::HandleOnLevelLoaded() {
  Match3Logic::OnLevelLoaded.RemoveAll(this);
  InitComponent();
}

void OrbalonArrivingController::InitComponent() {
  // Only a reactor on this same object is found; without one, setup does nothing.
  if (const auto reactor = GetComponent<OrbalonArrivingWinPercentageReactor>())
    reactor->InitComponent();
}

void OrbalonArrivingController::HandleOnWin() {
  if (myAnimator) myAnimator->SetTrigger("End");
}

void OrbalonArrivingController::ExitKestrixAnimation() {
  LevelExits::GoToLevelMapFromGameOrEvent(nullptr, true);
}

void ObjectivePanelAnimController::EnableRender() {
  if (kt5Renderer) kt5Renderer->SetEnabled(true);
}

void ObjectivePanelAnimController::Start() {
  CallAfter(this, Seconds(10), [this] { engine::Destroy(sceneObject); });
}

void WinCelebrationController::Awake() {
  if (!myAnimator) myAnimator = GetComponent<Animator>();
  // The difficulty is passed as its enum number, so reordering that enum would change which
  // celebration plays. Without a BlackBoard the parameter keeps the animator's own default.
  if (myAnimator && BlackBoard::IsInstanceValid())
    myAnimator->SetInteger(difficultyParameter,
                           static_cast<int>(BlackBoard::Instance()->difficulty));
}

void WinCelebrationController::Start() {
  CallAfter(this, RealSeconds(10), [this] { engine::Destroy(sceneObject); });
}

void WinCelebrationController::EnableRender() {
  if (kt5Renderer) kt5Renderer->SetEnabled(true);
}

void WinCelebrationController::StartFire() {
  if (fireParticle) fireParticle->Play(ParticleSystem::Children::Include);
}

void WinCelebrationController::StopFire() {
  if (fireParticle) fireParticle->Stop(ParticleSystem::Children::Include);
}

void AssetToBePickedUpByController::Start() {
  // The object is offered once, at start, so a listener that subscribes later does not receive it.
  if (OnSendAssetForController) OnSendAssetForController(sceneObject);
}

}  // namespace quillmoor
