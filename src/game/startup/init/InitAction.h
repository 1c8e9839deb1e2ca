#pragma once

#include "game/Game.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/TopologicalSort.h"

namespace quillmoor {

enum class InitActionState { WAITING, RUNNING, COMPLETE };

/// One step of start-up. A step describes itself, names the steps that must come before it in its
/// constructor, and is listed in StartUpSteps.cpp. A dependency only orders the steps: the next one
/// starts a frame after this one's routine has ended, whether it has completed or not.
class InitAction : public Object, public ITopologicalNode {
  ENGINE_TYPE(InitAction, Object)

 public:
  /// By class name. Ignored once the step has begun.
  void AddDependency(std::string_view type);
  /// The full name of the step's class.
  std::string topologicalIdentifier() const override;
  std::string actionName() const { return topologicalIdentifier(); }
  std::vector<std::string> topologicalDependencies() const override;

  virtual void Begin();
  virtual bool CanBegin() const { return state == InitActionState::WAITING; }
  virtual bool completed() const { return state == InitActionState::COMPLETE; }
  /// The step's work. It calls `OnComplete` when that is done, which may be after it has ended.
  virtual Routine Perform() = 0;
  virtual void OnComplete();
  Routine WaitTillComplete();

  InitActionState state = InitActionState::WAITING;
  Event<Shared<InitAction>> OnActionStarted;
  Event<Shared<InitAction>> OnActionComplete;

 protected:
  explicit InitAction(std::initializer_list<std::string_view> dependencies = {});

  /// Waits until `condition` holds. After `seconds` of real time it reports that `what` never came
  /// and goes on.
  Routine WaitAtMost(float seconds, std::string what, std::function<bool()> condition);

 private:
  std::vector<std::string> m_dependencies;
};

}  // namespace quillmoor
