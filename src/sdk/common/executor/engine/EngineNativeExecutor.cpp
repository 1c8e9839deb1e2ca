/*
 * Pairs each native call with the reply that comes back later as text. `ExecuteAsync` files a
 * settable future under a fresh key and gives the key to the delegate; the reply comes in through
 * the component, is split by `FindReplies`, and settles the future that `TakePending` removes. A
 * timeout or a throwing delegate also removes the key before failing the future.
 */
#include "sdk/common/executor/engine/EngineNativeExecutor.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

namespace {

const Logger& Log =
    LoggerManager::GetLogger("Orvane.CommonSdk.Executor.Engine.EngineNativeExecutor");

struct Reply {
  std::string key;
  bool failed;
  std::string payload;
};

/// Every "<key>:<flag>:<rest of the line>" in the text. A regular expression would recurse once for
/// each character of a long payload.
std::vector<Reply> FindReplies(std::string_view text) {
  // For "k1:0:a:b" the first colon is at 2 and the flag is ":0:", so the payload starts at 5: key
  // "k1", payload "a:b", not failed. In "x:k1:0:a" the flag at the first colon reads ":k1", so
  // "x:" is dropped and the search goes on.
  std::vector<Reply> replies;
  for (size_t colon; (colon = text.find(':')) != std::string_view::npos;) {
    const std::string_view flag = text.substr(colon, 3);
    if (colon == 0 || (flag != ":0:" && flag != ":1:")) {
      text.remove_prefix(colon + 1);
      continue;
    }
    const size_t payload = colon + flag.size();
    const size_t end = std::min(text.size(), text.find('\n', payload));
    replies.push_back({std::string(text.substr(0, colon)),
                       flag == ":1:", std::string(text.substr(payload, end - payload))});
    text.remove_prefix(end);
  }
  return replies;
}

}  // namespace

EngineNativeExecutor::EngineNativeExecutor(ExecutorPtr executor,
                                           engine::Ref<engine::SceneObject> sceneObject)
    : _executor(std::move(executor)) {
  sceneObject->AddComponent<ExecutorBehavior>()->Me = this;
}

IFuture<std::string> EngineNativeExecutor::ExecuteAsync(int64_t timeoutMs,
                                                        const AsyncDelegate& asyncDelegate) {
  const auto future = _executor->CreateSettableFuture<std::string>();
  const std::string key = engine::Guid::NewGuid().ToString();
  {
    // Registered before the delegate runs, since a reply may arrive within that call. The lock
    // ends with this block because `TakePending` takes the same mutex.
    const std::lock_guard lock(_mutex);
    _pendingAsyncRequests[key] = future;
  }
  const IFuture<> timeout = _executor->Execute(timeoutMs, [self = engine::Ref(this), future, key] {
    if (self) self->TakePending(key);
    future.SetException(NativeExecutorException("The native request timed out!"));
  });
  // The timer's job holds the future, so the future refers to the timer weakly; a strong pointer
  // would close a cycle.
  future.Finally([timer = std::weak_ptr(timeout.State())] {
    if (const FutureState pending = timer.lock()) pending->Cancel();
  });

  try {
    asyncDelegate(key);
  } catch (...) {
    TakePending(key);
    future.SetException(Error::Current());
  }
  return future;
}

ISettableFuture<std::string> EngineNativeExecutor::TakePending(const std::string& key) {
  const std::lock_guard lock(_mutex);
  // Finding and removing are one step under the lock, so a second reply for the same key gets an
  // empty future and is only logged.
  const auto pending = _pendingAsyncRequests.extract(key);
  return pending ? pending.mapped() : ISettableFuture<std::string>();
}

void EngineNativeExecutor::ReceiveNativeMessage(const std::string& message) {
  if (message.empty()) return;
  const std::vector<Reply> replies = FindReplies(message);
  // With no reply or several in one message, no future is settled, and the callers are left to
  // their timeouts.
  if (replies.size() != 1)
    return Log.Error("Improperly formatted message from native code: " + message);

  const Reply& reply = replies.front();
  const ISettableFuture<std::string> future = TakePending(reply.key);
  if (!future) return Log.Warn("Native Function Key " + reply.key + " does not exist!");
  if (reply.failed) return future.SetException(NativeExecutorException(reply.payload));
  future.SetValue(reply.payload);
}

ENGINE_DESCRIBE(ExecutorBehavior) { ENGINE_METHODS(ReceiveNativeMessage); }

void ExecutorBehavior::Awake() { sceneObject->KeepAcrossScenes(); }

void ExecutorBehavior::ReceiveNativeMessage(std::string message) {
  if (const auto me = Me.Lock()) me->ReceiveNativeMessage(message);
}

}  // namespace sdk
