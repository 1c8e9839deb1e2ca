#include "game/ui/screens/ScreenOperations.h"

#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

namespace {

/// Ends at the event's first raise for a window that `matches`.
template <class WindowEvent>
Task<Ref<Window>> NextRaise(WindowEvent* event, std::function<bool(Ref<Window>)> matches) {
  const TaskSource<Ref<Window>> raised;
  const auto handler = event->AddOwnerless([raised, matches](Ref<Window> window, auto...) {
    if (matches(window)) raised.SetResult(window);
  });
  const Ref<Window> window = co_await raised;
  event->Remove(handler);
  co_return window;
}

Task<> WaitForClose(Ref<Window> window, bool untilHidden) {
  if (!window || !window->isActive()) co_return;
  const auto manager = WindowManager::Instance();
  const auto isIt = [window](Ref<Window> other) { return other == window; };
  co_await (untilHidden ? NextRaise(&manager->OnWindowHidden, isIt)
                        : NextRaise(&manager->OnWindowPreHide, isIt));
}

}  // namespace

OpenScreenAsyncOperation::OpenScreenAsyncOperation(
    std::string windowId, AwaitConfiguration awaitConfiguration,
    Shared<WindowViewConfiguration> windowViewConfiguration) {
  const auto manager = WindowManager::Instance();
  const auto hasId = [windowId](Ref<Window> window) { return window->windowId == windowId; };
  _task = awaitConfiguration == AwaitConfiguration::OnShown
              ? NextRaise(&manager->OnWindowShown, hasId)
              : NextRaise(&manager->OnWindowPreShow, hasId);
  manager->NavigateTo(windowId, std::move(windowViewConfiguration));
}

CloseScreenAsyncOperation::CloseScreenAsyncOperation(Ref<Window> window,
                                                     AwaitConfiguration awaitConfiguration)
    : _task(WaitForClose(window, awaitConfiguration == AwaitConfiguration::OnHide)) {}

}  // namespace quillmoor
