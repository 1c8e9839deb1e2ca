#pragma once

#include "game/Game.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Checks and orders start-up steps by their dependencies, and runs them one at a time.
class InitManager : public Object {
 public:
  /// How long, in real seconds, the end of start-up waits for a completion that does not come.
  static constexpr float kLastCompletionTimeout = 10;

  void AddInitAction(Shared<InitAction> step) { initActions.push_back(std::move(step)); }
  /// Throws for a missing dependency or a cycle, before any step has started.
  void Process(bool runAsCoroutine, Ref<Component> coroutineOwner);
  void ValidateDependencies() const;
  bool CheckAllComplete() const { return initActions.empty(); }
  void Clear() { initActions.clear(); }

  std::vector<Shared<InitAction>> initActions;  ///< The steps that have not started yet.
  Event<Shared<InitAction>> OnSingleInitActionStarted;
  Event<Shared<InitAction>> OnSingleInitActionComplete;
  /// Raised by every completion from the moment the last step has started.
  Event<> OnAllInitComplete;

 private:
  /// `chain` holds the names from the checked step down to `step`.
  void RecursiveValidateAction(const InitAction& step, std::vector<std::string>& chain,
                               std::set<std::string>& sound) const;
  [[noreturn]] void Fail(const std::string& message) const;
  void SortPendingSteps();

  Routine Run();
  Routine Perform(Shared<InitAction> step);
  void HandleInitActionComplete(Shared<InitAction> step);
  void HandleAllInitComplete();

  TopologicalSort::Nodes _completedActions;
  std::vector<Shared<InitAction>> _startedActions;  ///< Kept for the callbacks they have set up.
  bool _allCompleteRaised = false;
};

}  // namespace quillmoor
