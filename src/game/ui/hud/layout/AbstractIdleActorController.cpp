/*
 * Plays animator triggers on a layout character in answer to level events. Awake runs the setup at
 * once if the level engine is ready and otherwise waits for the level to load; the default setup
 * subscribes to the win event. The loading-screen trigger follows its own path, at once or after
 * the outro. Each handler unsubscribes before it acts, and OnDestroy drops whatever is still
 * pending.
 */
#include "game/ui/hud/layout/AbstractIdleActorController.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/ui/hud/layout/WorldReactions.h"
#include "game/ui/screens/loading/LoadingScreen.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractIdleActorController) {
  ENGINE_FIELDS(onWinTrigger, onEndedLoadingScreenTrigger, myAnimator, myParticle);
  ENGINE_METHODS(PlayParticle, StopParticle, Handle_OnWinGame);
}

void AbstractIdleActorController::Awake() {
  if (!myAnimator) myAnimator = GetComponent<Animator>();
  try {
    if (LevelEngineReady()) {
      InitComponent();
    } else {
      Match3Logic::OnLevelLoaded.Add(this, &Self::HandleOnLevelLoaded);
    }
  } catch (const std::exception& error) {
    // InitComponent is virtual, so the rethrown error names the concrete type whose setup failed.
    throw std::runtime_error(
        fmt::format("The layout actor {} failed to start: {}", GetType().Name(), error.what()));
  }
  if (onEndedLoadingScreenTrigger.empty()) return;
  // With no loading screen active there is no outro to wait for, so the trigger plays now.
  if (!LoadingScreen::GetActiveLoadingScreen()) {
    PlayTrigger(onEndedLoadingScreenTrigger);
  } else {
    LoadingScreen::OutroFinished.Add(this, &Self::HandleOnLoadingOutroComplete);
  }
}

void AbstractIdleActorController::OnDestroy() {
  RemoveAll(this, Match3Logic::OnLevelLoaded, LoadingScreen::OutroFinished);
  Unsubscribe();
}

void AbstractIdleActorController::HandleOnLevelLoaded() {
  Match3Logic::OnLevelLoaded.RemoveAll(this);
  InitComponent();
}

void AbstractIdleActorController::HandleOnLoadingOutroComplete() {
  LoadingScreen::OutroFinished.RemoveAll(this);
  PlayTrigger(onEndedLoadingScreenTrigger);
}

void AbstractIdleActorController::Subscribe() {
  // Removing first keeps a single registration when setup runs twice; otherwise one win would call
  // the handler twice.
  Match3Logic::OnWinGame.Remove(this, &AbstractIdleActorController::Handle_OnWinGame);
  Match3Logic::OnWinGame.Add(this, &AbstractIdleActorController::Handle_OnWinGame);
}

void AbstractIdleActorController::Unsubscribe() {
  Match3Logic::OnWinGame.Remove(this, &AbstractIdleActorController::Handle_OnWinGame);
}

void AbstractIdleActorController::Handle_OnWinGame() {
  Unsubscribe();
  PlayTrigger(onWinTrigger);
}

void AbstractIdleActorController::PlayTrigger(const std::string& trigger) {
  if (myAnimator && !trigger.empty()) myAnimator->SetTrigger(trigger);
}

void AbstractIdleActorController::PlayParticle() {
  if (myParticle) myParticle->Play(ParticleSystem::Children::Include);
}

void AbstractIdleActorController::StopParticle() {
  if (myParticle) myParticle->Stop(ParticleSystem::Children::Include);
}

}  // namespace quillmoor
