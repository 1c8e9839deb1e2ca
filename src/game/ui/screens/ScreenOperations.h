#pragma once

#include "game/Game.h"

namespace quillmoor {

class Window;
class WindowViewConfiguration;

/// Opens a window when the manager is ready. Awaiting it gives the window once it is on screen; it
/// never ends for a window that never opens.
class OpenScreenAsyncOperation {
 public:
  enum class AwaitConfiguration { OnPreShow, OnShown };

  OpenScreenAsyncOperation(std::string windowId, AwaitConfiguration awaitConfiguration,
                           Shared<WindowViewConfiguration> windowViewConfiguration = nullptr);

  /// Empty until it has ended.
  Ref<Window> GetResult() const { return _task.IsDone() ? _task.Result() : nullptr; }
  Task<Ref<Window>> AsTask() const { return _task; }

 private:
  Task<Ref<Window>> _task;
};

/// Ends when a window closes, or at once if it is not open. It closes nothing itself.
class CloseScreenAsyncOperation {
 public:
  enum class AwaitConfiguration { OnPreHide, OnHide };

  CloseScreenAsyncOperation(Ref<Window> window, AwaitConfiguration awaitConfiguration);

  Task<> AsTask() const { return _task; }

 private:
  Task<> _task;
};

}  // namespace quillmoor
