#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/Game.h"

namespace quillmoor {

class AbstractAction;

/// What a character's runner and a group of actions share: the order they play their actions in.
class ActionSequence {
 public:
  /// Counts the advances of one frame: a pass in which every action is skipped or finishes on
  /// entry goes on next frame, so that it neither recurses without end nor holds the frame.
  struct PassGuard {
    int frame = -1;
    int advances = 0;

    bool Allows(std::size_t actionCount);
  };

  /// Whether the action's turn is skipped: its key is not true on the blackboard, or it waits for
  /// more passes than have been made.
  static bool SkipsOnKey(AbstractAction& action);
  static bool SkipsOnLoops(AbstractAction& action, int executedLoops);
  /// The action at that place, or null.
  static Ref<AbstractAction> At(const std::vector<Ref<AbstractAction>>& actions, int index);
  /// Takes the current action out once it has run, if it goes after running; the place before it
  /// becomes current.
  static void RemoveIfDestroyedAfterExecute(std::vector<Ref<AbstractAction>>& actions,
                                            int& currentIndex);
  /// Waits until the action may run, then calls `enter` after its delay.
  static Routine EnterWhenFree(Ref<AbstractAction> action, Action<> enter);
  /// For each action of that name, while one is current: the current one is left (`leave`),
  /// taken out when it goes after running, and the named one comes next (`advance`).
  static void ChangeState(std::vector<Ref<AbstractAction>>& actions, int& currentIndex,
                          const std::string& stateName,
                          const std::function<void(Ref<AbstractAction>)>& leave,
                          const std::function<void()>& advance);
};

}  // namespace quillmoor
