/*
 * Gives the flow's states their shared lifetime rules. Event subscriptions and deferred steps both
 * hang on the owning GameFlowLogic, and Exit drops them together, so a step still waiting for the
 * end of the frame never runs after its state is left.
 */
#include "game/match3/flow/game/GameFlowStates.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/GameFlowLogic.h"

namespace quillmoor {
namespace {

Routine AtEndOfFrame(Action<> step) {
  co_await EndOfFrame();
  step();
}

}  // namespace

ENGINE_DESCRIBE(GameFlowState) {}

void GameFlowState::Init() { _myOwner = owner.As<GameFlowLogic>(); }

void GameFlowState::Exit(Shared<FSMState>) {
  for (const auto& [event, handler] : std::exchange(_subscriptions, {})) event->Remove(handler);
  _myOwner->StopAllRoutines();
}

void GameFlowState::Defer(Action<> step) { _myOwner->StartRoutine(AtEndOfFrame(std::move(step))); }

}  // namespace quillmoor
