#include "game/match3/flow/game/ActionQueue.h"

namespace quillmoor {

bool GameFlowAction::operator()() const {
  bool isFinished = true;
  if (IsAlive()) Guarded("an action of the level's flow", [&] { isFinished = _run(); });
  return isFinished;
}

void ActionQueue::Add(GameFlowAction action) {
  _actions.push_back(std::move(action));
  // One that comes after its moment never runs, and must not be waited for.
  if (!_continuation) ++_pending;
}

void ActionQueue::Run(Action<> continuation) {
  _continuation = std::move(continuation);
  for (const GameFlowAction& action : std::vector(_actions)) {
    if (action()) FinishOne();
  }
  ContinueIfFinished();
}

void ActionQueue::FinishOne() {
  if (_pending > 0) --_pending;
  ContinueIfFinished();
}

void ActionQueue::ContinueIfFinished() {
  if (_pending == 0 && _continuation) std::exchange(_continuation, nullptr)();
}

}  // namespace quillmoor
