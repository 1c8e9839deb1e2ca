/*
 * Turns the window manager's events into tasks that can be awaited. An operation creates an
 * awaiter, registers a continuation that ends its task, then has `Follow` subscribe the awaiter to
 * one manager event. The handler ignores other windows; for the right one it drops the
 * subscription and runs the stored continuations. The subscribed closure shares ownership of the
 * awaiter, which keeps it alive until its event arrives.
 */
#include "game/ui/screens/ScreenOperations.h"

#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

namespace {

// The list is emptied before the first call, so a continuation may register another one without
// disturbing the loop, and none runs twice.
void RunAll(std::vector<Action<>>& continuations) {
  for (const Action<>& continuation : std::exchange(continuations, {})) continuation();
}

/// Subscribes `handler` and gives back what removes it again.
template <class WindowEvent, class Handler>
std::function<void()> Subscribe(WindowEvent& event, Handler handler) {
  const auto handle = event.AddOwnerless(std::move(handler));
  // Holds the event by reference, so the event must outlive the returned function.
  return [&event, handle] { event.Remove(handle); };
}

}  // namespace

void OpenScreenAsyncOperationAwaiter::OnCompleted(Action<> continuation) {
  if (!continuation) return;
  // A late caller is answered immediately, because `Complete` has already run the list and would
  // not reach it.
  if (_completed) return continuation();
  _continuation.push_back(std::move(continuation));
}

void OpenScreenAsyncOperationAwaiter::Complete(Ref<Window> window) {
  // The result and flag are set before the continuations run, as they read the window through
  // `GetResult`.
  result = window;
  _completed = true;
  RunAll(_continuation);
}

void OpenScreenAsyncOperationAwaiter::HandleWindowPreShown(Ref<Window> window, bool) {
  HandleWindowShown(window);
}

void OpenScreenAsyncOperationAwaiter::HandleWindowShown(Ref<Window> window) {
  if (_completed || !window || window->windowId != _windowId) return;
  StopFollowing();
  Complete(window);
}

void OpenScreenAsyncOperationAwaiter::StopFollowing() {
  if (const auto unsubscribe = std::exchange(_unsubscribe, nullptr)) unsubscribe();
}

void OpenScreenAsyncOperationAwaiter::Follow(Shared<OpenScreenAsyncOperationAwaiter> awaiter,
                                             bool untilShown) {
  const auto manager = WindowManager::Instance();
  awaiter->_unsubscribe =
      untilShown ? Subscribe(manager->OnWindowShown,
                             [awaiter](Ref<Window> window) { awaiter->HandleWindowShown(window); })
                 : Subscribe(manager->OnWindowPreShow, [awaiter](Ref<Window> window, bool forward) {
                     awaiter->HandleWindowPreShown(window, forward);
                   });
}

OpenScreenAsyncOperation::OpenScreenAsyncOperation(
    std::string windowId, AwaitConfiguration awaitConfiguration,
    Shared<WindowViewConfiguration> windowViewConfiguration)
    : _awaiter(MakeShared<OpenScreenAsyncOperationAwaiter>(windowId)) {
  const TaskSource<Ref<Window>> opened;
  _task = opened.AsTask();
  _awaiter->OnCompleted([opened, awaiter = _awaiter] { opened.SetResult(awaiter->GetResult()); });
  OpenScreenAsyncOperationAwaiter::Follow(_awaiter,
                                          awaitConfiguration == AwaitConfiguration::OnShown);
  // Navigation comes after `Follow`, so an event raised during this call is not missed.
  WindowManager::Instance()->NavigateTo(windowId, std::move(windowViewConfiguration));
}

bool CloseScreenAsyncOperationAwaiter::IsCompleted() const {
  return !targetWindow || !targetWindow->isActive();
}

void CloseScreenAsyncOperationAwaiter::OnCompleted(Action<> continuation) {
  if (!continuation) return;
  // For a null or inactive window the constructor's continuation runs here, so the task has ended
  // before `Follow` is called.
  if (IsCompleted()) return continuation();
  _continuation.push_back(std::move(continuation));
}

void CloseScreenAsyncOperationAwaiter::Complete() {
  if (const auto unsubscribe = std::exchange(_unsubscribe, nullptr)) unsubscribe();
  // Letting the window go makes `IsCompleted` true, so a continuation registered from within
  // another runs at once instead of being stored.
  targetWindow = nullptr;
  RunAll(_continuation);
}

void CloseScreenAsyncOperationAwaiter::HandleWindowPreHide(Ref<Window> window, bool) {
  HandleWindowHidden(window);
}

void CloseScreenAsyncOperationAwaiter::HandleWindowHidden(Ref<Window> window) {
  // The null check matters after completion: the target is null by then, and a null window would
  // otherwise match it.
  if (window && window == targetWindow) Complete();
}

void CloseScreenAsyncOperationAwaiter::Follow(Shared<CloseScreenAsyncOperationAwaiter> awaiter,
                                              bool untilHidden) {
  // A window that is not open has nothing to wait for, and so nothing to follow.
  if (awaiter->IsCompleted()) return;
  const auto manager = WindowManager::Instance();
  awaiter->_unsubscribe =
      untilHidden
          ? Subscribe(manager->OnWindowHidden,
                      [awaiter](Ref<Window> window) { awaiter->HandleWindowHidden(window); })
          : Subscribe(manager->OnWindowPreHide, [awaiter](Ref<Window> window, bool forward) {
              awaiter->HandleWindowPreHide(window, forward);
            });
}

CloseScreenAsyncOperation::CloseScreenAsyncOperation(Ref<Window> window,
                                                     AwaitConfiguration awaitConfiguration)
    : _awaiter(MakeShared<CloseScreenAsyncOperationAwaiter>(window)) {
  const TaskSource<> closed;
  _task = closed.AsTask();
  _awaiter->OnCompleted([closed] { closed.SetResult(); });
  CloseScreenAsyncOperationAwaiter::Follow(_awaiter,
                                           awaitConfiguration == AwaitConfiguration::OnHide);
}

}  // namespace quillmoor
