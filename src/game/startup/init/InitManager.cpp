/*
 * Process validates the pending steps, sorts them and starts Run, which takes them from the front
 * and awaits the routine of each. Completion travels separately, through the step's
 * OnActionComplete event, and may come long after the routine has ended. A completed step leaves a
 * node in _completedActions, so that a later batch can still name it as a dependency. The end of
 * start-up is raised by a completion that finds initActions empty, or by Run when none comes in
 * time.
 */
#include "game/startup/init/InitManager.h"

#include "engine/text/Strings.h"
#include "game/common/logging/TBLogger.h"
#include "platform/diagnostics/CrashReporter.h"

namespace quillmoor {

namespace {

/// What the steps of a later batch can depend on in place of a step that has completed.
class CompletedInitActionNode : public ITopologicalNode {
 public:
  // Copies the names, so the node does not refer to the step.
  explicit CompletedInitActionNode(const InitAction& step)
      : _identifier(step.topologicalIdentifier()), _dependencies(step.topologicalDependencies()) {}

  std::string topologicalIdentifier() const override { return _identifier; }
  std::vector<std::string> topologicalDependencies() const override { return _dependencies; }

 private:
  std::string _identifier;
  std::vector<std::string> _dependencies;
};

template <class Node>
Shared<Node> FindNamed(const std::vector<Shared<Node>>& nodes, const std::string& name) {
  for (const Shared<Node>& node : nodes) {
    if (node->topologicalIdentifier() == name) return node;
  }
  return nullptr;
}

}  // namespace

// An empty batch raises OnAllInitComplete at once. Without `runAsCoroutine` the steps are checked
// and sorted but not started, and the owner is not used.
void InitManager::Process(bool runAsCoroutine, Ref<Component> coroutineOwner) {
  ValidateDependencies();
  SortPendingSteps();
  _allCompleteRaised = false;
  if (CheckAllComplete()) {
    HandleAllInitComplete();
  } else if (runAsCoroutine) {
    coroutineOwner->StartRoutine(Run());
  }
}

void InitManager::ValidateDependencies() const {
  // Names whose whole chain of dependencies has passed, so a shared dependency is walked once.
  std::set<std::string> sound;
  for (const Shared<InitAction>& step : initActions) {
    std::vector<std::string> chain;
    RecursiveValidateAction(*step, chain, sound);
  }
}

void InitManager::RecursiveValidateAction(const InitAction& step, std::vector<std::string>& chain,
                                          std::set<std::string>& sound) const {
  if (sound.contains(step.actionName())) return;
  chain.push_back(step.actionName());
  const std::string breadcrumbs = strings::Join(chain, " -> ");
  const std::vector<std::string> dependencies = step.topologicalDependencies();
  // The step is already in the chain, so a dependency on itself is caught too. If A needs B and B
  // needs A, the check fails at B with "A -> B".
  if (std::ranges::find_first_of(dependencies, chain) != dependencies.end()) {
    Fail("[ValidateDependencies] Found Circular Dependency: " + breadcrumbs);
  }
  for (const std::string& name : dependencies) {
    if (const Shared<InitAction> pending = FindNamed(initActions, name)) {
      RecursiveValidateAction(*pending, chain, sound);
    } else if (!FindNamed(_completedActions, name)) {
      Fail("[ValidateDependencies] Missing Dependency: " + breadcrumbs + " -> " + name);
    }
  }
  // The chain must hold the current path alone. If D stayed in it after B's check, another step
  // that also needs D would look like a cycle.
  chain.pop_back();
  sound.insert(step.actionName());
}

void InitManager::Fail(const std::string& message) const {
  TBLogger::LogFatal(this, message);
  throw std::logic_error(message);
}

void InitManager::SortPendingSteps() {
  TopologicalSort::Nodes nodes(initActions.begin(), initActions.end());
  nodes.insert(nodes.end(), _completedActions.begin(), _completedActions.end());
  const TopologicalSort::Nodes sorted = TopologicalSort::Sort(std::move(nodes));
  initActions.clear();
  for (const auto& node : sorted) {
    // Completed nodes took part in the sort but are no InitAction, so they drop out here.
    if (const auto step = node.As<InitAction>()) initActions.push_back(step);
  }
}

Routine InitManager::Run() {
  while (!initActions.empty()) {
    const Shared<InitAction> step = initActions.front();
    // Removed before it begins, so that the last step finds the list empty even if it completes
    // inside its own Perform.
    initActions.erase(initActions.begin());
    if (!step->CanBegin()) continue;
    co_await Perform(step);
    co_await NextFrame();
  }
  // Passes at once if a completion has come since the list ran empty. The time limit also covers a
  // last step that was skipped because it could not begin.
  const double deadline = Time::PreciseUnscaledNow() + kLastCompletionTimeout;
  while (!_allCompleteRaised && Time::PreciseUnscaledNow() < deadline) co_await NextFrame();
  if (_allCompleteRaised) co_return;
  Log::Error("[InitManager] No step completed after the last one had started; going on");
  HandleAllInitComplete();
}

Routine InitManager::Perform(Shared<InitAction> step) {
  _startedActions.push_back(step);
  // Added before the step begins, as a step may complete before its Perform returns.
  step->OnActionComplete.Add(this, &InitManager::HandleInitActionComplete);
  step->Begin();
  OnSingleInitActionStarted(step);
  try {
    co_await step->Perform();
  } catch (const std::exception& error) {
    // Start-up goes on without the step's service.
    Log::Exception(std::current_exception(), step->actionName());
    platform::CrashReporter::RecordException(step->actionName() + ": " + error.what());
    // Completing the failed step lets later batches depend on it. The test avoids a second
    // completion when the error came after OnComplete.
    if (!step->completed()) step->OnComplete();
  }
}

void InitManager::HandleInitActionComplete(Shared<InitAction> step) {
  step->OnActionComplete.Remove(this, &InitManager::HandleInitActionComplete);
  OnSingleInitActionComplete(step);
  _completedActions.push_back(MakeShared<CompletedInitActionNode>(*step));
  // Steps still at work are not counted. If A completes after B, the last step, has started, A's
  // completion raises the end and B's raises it again.
  if (CheckAllComplete()) HandleAllInitComplete();
}

void InitManager::HandleAllInitComplete() {
  _allCompleteRaised = true;
  OnAllInitComplete();
}

}  // namespace quillmoor
