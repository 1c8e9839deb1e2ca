#pragma once

#include "game/Game.h"
#include "game/meta/world/story/IEventSetProvider.h"

namespace quillmoor {

enum class MetaSystemControllerSource { None = 0, Chapter = 1, Location = 2 };

/// A scene manager that owns a story blackboard: the chapter's or the location's.
class MetaSystemManager : public Component, public IEventSetProvider {
  ENGINE_TYPE(MetaSystemManager, Component)

 public:
  virtual Shared<MetaBlackboard> GetBlackboard() const = 0;
  /// Reports the manager ready; the base does so at once.
  virtual void Initialize(Action<Ref<MetaSystemManager>> onInitialized);
};

}  // namespace quillmoor
