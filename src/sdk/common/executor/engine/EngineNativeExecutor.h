#pragma once

#include <map>
#include "engine/scene/Component.h"
#include "sdk/common/executor/NativeExecutor.h"

namespace sdk {

/// Matches the replies that native code sends to the SDK's scene object with their callers.
class EngineNativeExecutor final : public engine::Object, public INativeExecutor {
 public:
  EngineNativeExecutor(ExecutorPtr executor, engine::Ref<engine::SceneObject> sceneObject);

  using INativeExecutor::ExecuteAsync;
  IFuture<std::string> ExecuteAsync(int64_t timeoutMs, const AsyncDelegate& asyncDelegate) override;
  void ReceiveNativeMessage(const std::string& message);

 private:
  bool HasNativeCode() const override { return true; }
  /// Ends the wait for a key; empty when it is not pending.
  ISettableFuture<std::string> TakePending(const std::string& key);

  ExecutorPtr _executor;
  std::mutex _mutex;
  std::map<std::string, ISettableFuture<std::string>> _pendingAsyncRequests;
};

/// Receives native replies on the SDK's scene object.
class ExecutorBehavior final : public engine::Component {
  ENGINE_TYPE(ExecutorBehavior, engine::Component)

 public:
  void ReceiveNativeMessage(std::string message);

  engine::Ref<EngineNativeExecutor> Me;

 protected:
  void Awake() override;
};

}  // namespace sdk
