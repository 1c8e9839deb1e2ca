/*
 * Holds the stepping rules for a list of actions as static functions that work on the caller's
 * list and index. The caller owns both and advances by raising the index by one, so the functions
 * that remove or jump leave the index one place before the action that should come next.
 */
#include "game/match3/characters/ActionSequence.h"

#include "engine/loop/Time.h"
#include "game/match3/characters/actions/AbstractAction.h"
#include "game/startup/utils/KelvaneUtils.h"

namespace quillmoor {

bool ActionSequence::PassGuard::Allows(std::size_t actionCount) {
  if (Time::FrameCount() != frame) {
    frame = Time::FrameCount();
    advances = 0;
  }
  // One advance more than there are actions is allowed per frame: with 3 actions, the fifth call
  // in the same frame is refused.
  return ++advances <= static_cast<int>(actionCount) + 1;
}

bool ActionSequence::SkipsOnKey(AbstractAction& action) {
  const std::string& key = action.data->executeOnKey;
  return !key.empty() && !action.GetTemporalData(key).As<bool>(false);
}

bool ActionSequence::SkipsOnLoops(AbstractAction& action, int executedLoops) {
  const int wanted = action.data->executeAfterLoops;
  // A negative value turns the condition off; a value of 2 skips the action while executedLoops is
  // 0 or 1.
  return wanted >= 0 && executedLoops < wanted;
}

Ref<AbstractAction> ActionSequence::At(const std::vector<Ref<AbstractAction>>& actions, int index) {
  return index >= 0 && index < static_cast<int>(actions.size()) ? actions[index] : nullptr;
}

void ActionSequence::RemoveIfDestroyedAfterExecute(std::vector<Ref<AbstractAction>>& actions,
                                                   int& currentIndex) {
  const auto action = At(actions, currentIndex);
  if (!action || !action->data->destroyAfterExecute) return;
  action->DestroyComponent();
  actions.erase(actions.begin() + currentIndex);
  // With A, B, C and B current at 1, removing B leaves 0, and the next advance reaches C, now at
  // 1.
  --currentIndex;
}

Routine ActionSequence::EnterWhenFree(Ref<AbstractAction> action, Action<> enter) {
  while (action && !action->CanExecute()) co_await NextFrame();
  // The reference is tested again because the action can disappear while the routine waits.
  if (!action) co_return;
  if (action->data->enterAfterDelay > 0) {
    KelvaneUtils::DoAfterSeconds(action->data->enterAfterDelay, enter);
  } else if (enter) {
    enter();
  }
}

void ActionSequence::ChangeState(std::vector<Ref<AbstractAction>>& actions, int& currentIndex,
                                 const std::string& stateName,
                                 const std::function<void(Ref<AbstractAction>)>& leave,
                                 const std::function<void()>& advance) {
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const auto named = actions[i];
    // Worked out anew for each place, since leave and advance can change both the list and the
    // index.
    const bool hasCurrent = currentIndex >= 0 && currentIndex < static_cast<int>(actions.size());
    if (!named || named->data->actionName != stateName || !hasCurrent) continue;
    const auto current = actions[currentIndex];
    leave(current);
    std::size_t target = i;
    if (current && current->data->destroyAfterExecute) {
      // Taking out an earlier action moves the named one a place forward.
      if (currentIndex < static_cast<int>(i)) --target;
      current->DestroyComponent();
      actions.erase(actions.begin() + currentIndex);
    }
    // With A, B, C, A current and removed, and C named, target goes from 2 to 1 and the index
    // becomes 0, so advance lands on C.
    currentIndex = static_cast<int>(target) - 1;
    advance();
    i = target;
  }
}

}  // namespace quillmoor
