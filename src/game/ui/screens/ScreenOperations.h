#pragma once

#include "game/Game.h"

namespace quillmoor {

class Window;
class WindowViewConfiguration;

/// Waits for the first window of an id to come on screen. It holds itself while it waits, so the
/// operation that made it may go first.
class OpenScreenAsyncOperationAwaiter : public Object {
 public:
  explicit OpenScreenAsyncOperationAwaiter(std::string windowId) : _windowId(std::move(windowId)) {}

  bool IsCompleted() const { return _completed; }
  /// At once when the window is already there.
  void OnCompleted(Action<> continuation);
  Ref<Window> GetResult() const { return result; }
  void Complete(Ref<Window> window);
  void HandleWindowPreShown(Ref<Window> window, bool forward);
  void HandleWindowShown(Ref<Window> window);

  /// Follows the manager's pre-show, or its shown event, until that window's.
  static void Follow(Shared<OpenScreenAsyncOperationAwaiter> awaiter, bool untilShown);

  Ref<Window> result;

 private:
  void StopFollowing();

  std::string _windowId;
  std::vector<Action<>> _continuation;
  std::function<void()> _unsubscribe;
  bool _completed = false;
};

/// Opens a window when the manager is ready. Awaiting it gives the window once it is on screen; it
/// never ends for a window that never opens.
class OpenScreenAsyncOperation {
 public:
  enum class AwaitConfiguration { OnPreShow, OnShown };

  OpenScreenAsyncOperation(std::string windowId, AwaitConfiguration awaitConfiguration,
                           Shared<WindowViewConfiguration> windowViewConfiguration = nullptr);

  const Shared<OpenScreenAsyncOperationAwaiter>& GetAwaiter() const { return _awaiter; }
  /// Empty until it has ended.
  Ref<Window> GetResult() const { return _awaiter->GetResult(); }
  Task<Ref<Window>> AsTask() const { return _task; }

 private:
  Shared<OpenScreenAsyncOperationAwaiter> _awaiter;
  Task<Ref<Window>> _task;
};

/// Waits for a window to begin closing, or to be hidden. It holds itself while it waits.
class CloseScreenAsyncOperationAwaiter : public Object {
 public:
  explicit CloseScreenAsyncOperationAwaiter(Ref<Window> window) : targetWindow(window) {}

  /// With no window, or one that is not open.
  bool IsCompleted() const;
  void OnCompleted(Action<> continuation);
  /// None once it has ended, as the window is let go then.
  Ref<Window> GetResult() const { return targetWindow; }
  void Complete();
  void HandleWindowPreHide(Ref<Window> window, bool forward);
  void HandleWindowHidden(Ref<Window> window);

  static void Follow(Shared<CloseScreenAsyncOperationAwaiter> awaiter, bool untilHidden);

  Ref<Window> targetWindow;

 private:
  std::vector<Action<>> _continuation;
  std::function<void()> _unsubscribe;
};

/// Ends when a window closes, or at once if it is not open. It closes nothing itself.
class CloseScreenAsyncOperation {
 public:
  enum class AwaitConfiguration { OnPreHide, OnHide };

  CloseScreenAsyncOperation(Ref<Window> window, AwaitConfiguration awaitConfiguration);

  const Shared<CloseScreenAsyncOperationAwaiter>& GetAwaiter() const { return _awaiter; }
  Task<> AsTask() const { return _task; }

 private:
  Shared<CloseScreenAsyncOperationAwaiter> _awaiter;
  Task<> _task;
};

}  // namespace quillmoor
